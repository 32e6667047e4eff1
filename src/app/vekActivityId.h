// The game running behind the current screen: it decides which view takes updates and input
// and which game objects stay loaded.
#pragma once

namespace vek {

enum vekActivityId : int {
    kActivityNone = 0,
    kActivityMainMenu = 1,
    kActivityMap = 2,
    kActivityMissionSummary = 3,
    kActivityEyeSpy = 4,
    kActivitySpotDiff = 5,
    kActivityTileGame = 6,
    kActivityTileRotGame = 7,
    kActivityPlaceGame = 8,
    kActivityJigSaw = 9,
    kActivityWordSearch = 10,
    kActivityNoGame11 = 11,
    kActivityNoGame12 = 12,
    kActivityMatchTwo = 13,
    kActivityMatchThree = 14,
    kActivityBlockPuzzle = 15,
    kActivityNoGame16 = 16,
    kActivityFinalJigSaw = 17,
    kActivityFinalSilhouette = 18,
    kActivityFinalPuzzle = 19,
};

}  // namespace vek
