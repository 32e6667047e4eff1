// How an image runs through the frames of its sprite sheet.
#pragma once

namespace vek {

enum xuiImagePlayType : int {
    xuiPlayStopped = 0,
    xuiPlayRepeat = 1,
    xuiPlayBounce = 2,
    xuiPlaySingleShot = 4,
};

}  // namespace vek
