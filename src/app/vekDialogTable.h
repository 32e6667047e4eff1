// The game's named dialogs, bound from the main document by id; a missing one stays null.
#pragma once

#include <array>

namespace vek {

class vekLeaveDialog;

// The dialogs in the order they are bound.
enum vekDialogId : int {
    kDlgMainOverlay1,  // "mainOverlayDlg1"
    kDlgMainOverlay2,  // "mainOverlayDlg2"
    kDlgMainOverlay3,  // "mainOverlayDlg3"
    kDlgMainOverlay4,  // "mainOverlayDlg4"
    kDlgHelp1,  // "helpDlg1"
    kDlgHelp2,  // "helpDlg2"
    kDlgHelp4,  // "helpDlg4"
    kDlgHelp5,  // "helpDlg5"
    kDlgHelp6,  // "helpDlg6"
    kDlgHelp7,  // "helpDlg7"
    kDlgHelp8,  // "helpDlg8"
    kDlgHelp9,  // "helpDlg9"
    kDlgHelp10,  // "helpDlg10"
    kDlgHelp11,  // "helpDlg11"
    kDlgHelp12,  // "helpDlg12"
    kDlgHelp13,  // "helpDlg13"
    kDlgHelp14,  // "helpDlg14"
    kDlgHelp15,  // "helpDlg15"
    kDlgHelp16,  // "helpDlg16"
    kDlgHelp17,  // "helpDlg17"
    kDlgHowToPlayGame,  // "howToPlayGameDlg"
    kDlgContinueMission,  // "continueMissionDlg"
    kDlgBeginLevel,  // "beginLevelDlg"
    kDlgHowToPlayISpy,  // "howToPlayISpyDlg"
    kDlgHowToPlayTileGame,  // "howToPlayTileGameDlg"
    kDlgHowToPlayTileRotGame,  // "howToPlayTileRotGameDlg"
    kDlgHowToPlaySTDGame,  // "howToPlaySTDGameDlg"
    kDlgHowToPlayPlaceGame,  // "howToPlayPlaceGameDlg"
    kDlgHowToPlayFinalSTDGame,  // "howToPlayFinalSTDGameDlg"
    kDlgHowToPlayJigSaw,  // "howToPlayJigSawDlg"
    kDlgHowToPlayMatchTwoGame,  // "howToPlayMatchTwoGameDlg"
    kDlgHowToPlayWordSearchGame,  // "howToPlayWordSearchGameDlg"
    kDlgHowToPlayBlockPuzzleGame,  // "howToPlayBlockPuzzleGameDlg"
    kDlgHowToPlayFinalPuzzle3,  // "howToPlayFinalPuzzleDlg3"
    kDlgHowToPlayFinalPuzzle2,  // "howToPlayFinalPuzzleDlg2"
    kDlgHowToPlayFinalJigSaw,  // "howToPlayFinalJigSawDlg"
    kDlgHowToPlayFinalTileRot,  // "howToPlayFinalTileRotDlg"
    kDlgMainOptions,  // "mainOptionsDlg"
    kDlgInGameOptions,  // "inGameOptionsDlg"
    kDlgNewPlayer,  // "newPlayerDlg"
    kDlgSelectPlayer,  // "selectPlayerDlg"
    kDlgDelete,  // "deleteDlg"
    kDlgLeaveGame,  // "leaveGameDlg"
    kDlgSpotDiffGameDone,  // "spotDiffGameDoneDlg"
    kDlgTileGameWon,  // "tileGameWonDlg"
    kDlgFirstTimeRestartGame,  // "firstTimeRestartGameDlg"
    kDlgRestartGame,  // "restartGameDlg"
    kDlgRestartUnlimited,  // "restartUnlimitedDlg"
    kDlgRestartUnlimitedBonusGame,  // "restartUnlimitedBonusGameDlg"
    kDlgEyeSpyHint,  // "eyeSpyHintDlg"
    kDlgAllObjectsPicked,  // "allObjectsPickedDlg"
    kDlgAllObjectsPickedUnlimited,  // "allObjectsPickedUnlimitedDlg"
    kDlgAllObjectsFoundUnlimited,  // "allObjectsFoundUnlimitedDlg"
    kDlgFindHiddenSpecialItems,  // "findHiddenSpecialItemsDlg"
    kDlgSpecialItem1Found,  // "specialItem1FoundDlg"
    kDlgAllSpecialItemsFound,  // "allSpecialItemsFoundDlg"
    kDlgSpecialItem2Found,  // "specialItem2FoundDlg"
    kDlgHiddenItemFound,  // "hiddenItemFoundDlg"
    kDlgAllHiddenItemsFound,  // "allHiddenItemsFoundDlg"
    kDlgUnlimitedModesUnlocked,  // "unlimitedModesUnlockedDlg"
    kDlgItemsPickedSolvePuzzle,  // "itemsPickedSolvePuzzleDlg"
    kDlgPerfectInvestigation,  // "perfectInvestigationDlg"
    kDlgNextBonusGameLevel,  // "nextBonusGameLevelDlg"
    kDlgMatchThreeGameNoMoreMoves,  // "matchThreeGameNoMoreMovesDlg"
    kDlgRandomClicking,  // "randomClickingDlg"
    kDlgGameLost,  // "gameLostDlg"
    kDlgFinalPuzzleLost,  // "finalPuzzleLostDlg"
    kDlgTimeWarning,  // "timeWarningDlg"
    kDlgSkipPuzzle,  // "skipPuzzleDlg"
    kDlgMenu,  // "menuDialog"
    kDlgNextLocation,  // "nextLocationDlg"
    kDlgPerfectSearchBonus,  // "perfectSearchBonusDlg"
    kDlgFinalJigSawGameComplete,  // "finalJigSawGameCompleteDlg"
    kDlgFinalMineMapComplete,  // "finalMineMapCompleteDlg"
    kDlgFinalPuzzleCompleteStage1,  // "finalPuzzleCompleteStage1Dlg"
    kDlgFinalPuzzleCompleteStage2,  // "finalPuzzleCompleteStage2Dlg"
    kDlgFinalPuzzleTryAgain,  // "finalPuzzleTryAgainDlg"
    kDlgFinalPuzzleOutOfTimeTryAgain,  // "finalPuzzleOutOfTimeTryAgainDlg"
    kDlgFinalPuzzleCorrect,  // "finalPuzzleCorrectDlg"
    kDlgFinalPuzzleLock,  // "finalPuzzleLockDlg"
    kDlgRankUp,  // "rankUpDlg"
    kDlgFinishUnlimited,  // "finishUnlimitedDlg"
    kDlgFinishBonusGame,  // "finishBonusGameDlg"
    kDlgLevelSummary,  // "levelSummaryDlg"
    kDlgClueFound,  // "clueFoundDlg"
    kDlgHighScore,  // "highScoreDlg"
    kDlgStartMission,  // "startMissionDlg"
    kDlgEndMission,  // "endMissionDlg"
    kDialogCount,
};

class vekDialogTable {
public:
    // The id each dialog has in the main document.
    static const wchar_t* idOf(int dialog);

    vekLeaveDialog* get(int dialog) const { return inRange(dialog) ? links[dialog] : nullptr; }
    void set(int dialog, vekLeaveDialog* link) {
        if (inRange(dialog)) links[dialog] = link;
    }
    void clear() { links.fill(nullptr); }

private:
    static bool inRange(int dialog) { return dialog >= 0 && dialog < kDialogCount; }

    std::array<vekLeaveDialog*, kDialogCount> links{};
};

}  // namespace vek
