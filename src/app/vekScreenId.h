// The screens the game shows one at a time; each names its view and the fade that shows it.
#pragma once

namespace vek {

enum vekScreenId : int {
    kScreenNone = 0,
    kScreenDistributor = 1,
    kScreenPublisher = 2,
    kScreenMaker = 3,
    kScreenTitleBackground = 4,
    kScreenTitle = 5,
    kScreenMainMenu = 6,
    kScreenMap = 7,
    kScreenEyeSpy = 8,
    kScreenSpotDiff = 9,
    kScreenTileGame = 10,
    kScreenTileRotGame = 11,
    kScreenPlaceGame = 12,
    kScreenJigSaw = 13,
    kScreenWordSearch = 14,
    kScreenUnused = 15,
    kScreenWithoutView = 16,
    kScreenMatchTwo = 17,
    kScreenMatchThree = 18,
    kScreenBlockPuzzle = 19,
    kScreenMatchThreeLevelFile = 20,  // a "tam" level: no view of its own
    kScreenFinalJigSaw = 21,
    kScreenMissionSummary = 22,
    kScreenFinalSilhouette = 23,
    kScreenFinalPuzzle = 24,
};

}  // namespace vek
