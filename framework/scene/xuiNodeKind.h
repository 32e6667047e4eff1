// The framework's node kind ids; the game's own kinds start at 101.
#pragma once

namespace vek {

enum xuiNodeKind : int {
    xuiKindNone = 0,
    xuiKindClock = 1,  // reserved for the game's clock
    xuiKindControl = 2,
    xuiKindButton = 3,
    xuiKindCheckbox = 4,
    xuiKindContainer = 5,
    xuiKindContainerVariant = 6,  // a container kind without a class of its own
    xuiKindFrame = 7,
    xuiKindImage = 8,
    xuiKindLabel = 9,
    xuiKindSlider = 10,
    xuiKindUse = 11,
    xuiKindCursor = 12,
    xuiKindCursorShape = 13,
    xuiKindGroup = 14,
    xuiKindDocument = 15,
    xuiKindKern = 16,
    xuiKindCharInfo = 17,
    xuiKindResource = 18,
    xuiKindAudioStream = 19,
    xuiKindFont = 20,
    xuiKindMusicPlayer = 21,
    xuiKindMusicTrack = 22,
    xuiKindSFX = 23,
    xuiKindTexture = 24,
};

}  // namespace vek
