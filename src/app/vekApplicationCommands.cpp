// The command dispatcher: every command button sends its id here; each id runs one short
// sequence of calls.
#include <array>
#include <string_view>

#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekJigSawGameScrollBox.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekListBox.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekClock.h"
#include "vekFinalPuzzle.h"
#include "xuiCheckbox.h"
#include "xuiFrame.h"

namespace vek {

namespace {

// Passed to closeDialog where the dialog may take a moment to go. Page turns pass kAtOnce instead,
// for both the close and the open, so that one page directly replaces the other.
constexpr float kShortClose = 0.15f;
constexpr float kAtOnce = 0.0f;
constexpr float kOpenTime = 0.2f;

using Action = void (*)(vekApplication&);

// One row of a command table. Rows are searched from the top and the first equal id wins, so a
// second row with the same id in one table would never run.
struct Command {
    // A view, not a copy: it must point at text that outlives the table, as the string literals in
    // the rows do.
    std::wstring_view id;
    // A plain function pointer, so a row's lambda can't capture anything. Whatever it needs must
    // come from the application passed in.
    Action run;
};

// Closes the dialog at once and lets the game take input again: the common end of a notice.
void dismiss(vekApplication& app, int dialogId) {
    // Passes 0.15, which is the one difference from closeAtOnce. Input is given back right after
    // the call in both.
    app.closeDialog(dialogId, kShortClose);
    app.enableActivity(true);
}

// Closes the dialog with no transition and lets the game take input again.
void closeAtOnce(vekApplication& app, int dialogId) {
    app.closeDialog(dialogId, kAtOnce);
    app.enableActivity(true);
}

// What a place on the map plays next: its hidden objects (0), its objects to place (1) or its
// differences (2).
void chooseLocationKind(vekApplication& app, int kind) {
    app.closeDialog(kDlgMenu, kShortClose);
    // Stored before the activity is resumed, so the place is already set to the chosen kind when
    // it starts running again.
    app.locationKind = kind;
    app.pauseActivity(false);
    app.enableActivity(true);
}

// The map shows the current level's page over its end background.
void revealLevel(vekApplication& app) {
    constexpr float kRevealSeconds = 0.5f;
    // Both pointers are tested before the level's background is read, so with no map or no current
    // level the reveal is simply skipped.
    if (app.map && app.currentLevel) app.map->revealLevel(true, app.currentLevel->mapbg, kRevealSeconds);
}

// The commands tried before the instruction and help pages, in order.
const Command kMenuCommands[] = {
    {L"newPlayerOkBtn", [](vekApplication& a) { a.confirmNewPlayer(); }},
    {L"selectPlayerDeleteBtn", [](vekApplication& a) { a.askDeletePlayer(); }},
    {L"selectPlayerOkBtn", [](vekApplication& a) { a.confirmSelectPlayer(); }},
    {L"selectPlayerCancelBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgSelectPlayer, kShortClose);
         a.refreshMainMenu();
     }},
    {L"deletePlayerYesBtn", [](vekApplication& a) { a.confirmDeletePlayer(); }},
    {L"createPlayerBtn",
     [](vekApplication& a) {
         // Both flags are written each time the new player dialog is opened from here or from
         // optionsBtn, so a value left by the other route can't survive. Here the request comes
         // from player selection; there it comes from the options button.
         a.newPlayerForOptions = false;
         a.newPlayerInSelection = true;
         a.showNewPlayerDialog(false);
     }},
    {L"selectPlayerBtn", [](vekApplication& a) { a.openSelectPlayerDialog(); }},
    {L"deletePlayerNoBtn",
     [](vekApplication& a) {
         // Without an open delete dialog the command does nothing, so a stray id can't enable the
         // selection dialog behind something else. The id still counts as handled.
         if (!a.dialog(kDlgDelete)) return;
         a.enableSelectPlayerDialog(true);
         a.closeDialog(kDlgDelete, kShortClose);
     }},
    {L"newPlayerCancelBtn",
     [](vekApplication& a) {
         // Same guard as for deletePlayerNoBtn: the selection dialog is given back only when there
         // was a new player dialog to cancel.
         if (!a.dialog(kDlgNewPlayer)) return;
         a.closeDialog(kDlgNewPlayer, kShortClose);
         a.enableSelectPlayerDialog(true);
     }},
    {L"listBoxUpArrow", [](vekApplication& a) { a.moveListSelection(vekListBox::kMoveUp); }},
    {L"listBoxDownArrow", [](vekApplication& a) { a.moveListSelection(vekListBox::kMoveDown); }},
    {L"adventureBtn", [](vekApplication& a) { a.startAdventure(); }},
    {L"unlimitedBtn", [](vekApplication& a) { a.openUnlimitedMode(vekPlayerProfile::kSeekAndFind); }},
    {L"unlimitedBonusBtn", [](vekApplication& a) { a.openUnlimitedMode(vekPlayerProfile::kBonusGame); }},
    {L"viewHighScoresBtn", [](vekApplication& a) { a.showHighScores(); }},
    {L"firstTimeRestartGameOkBtn", [](vekApplication& a) { a.dismissFirstTimeRestart(); }},
    {L"restartGameYesBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgRestartGame, kAtOnce);
         // Cleared before startAdventure, so the adventure starts with the restart mark already
         // gone from the profile.
         if (a.currentProfile) a.currentProfile->isgamerestarted = false;
         a.startAdventure();
     }},
    {L"restartGameNoBtn", [](vekApplication& a) { a.closeDialog(kDlgRestartGame, kShortClose); }},
    {L"restartUnlimitedYesBtn", [](vekApplication& a) { a.restartUnlimitedMode(vekPlayerProfile::kSeekAndFind); }},
    {L"restartUnlimitedNoBtn", [](vekApplication& a) { a.closeDialog(kDlgRestartUnlimited, kShortClose); }},
    {L"restartBonusGameYesBtn", [](vekApplication& a) { a.restartUnlimitedMode(vekPlayerProfile::kBonusGame); }},
    {L"restartBonusGameNoBtn", [](vekApplication& a) { a.closeDialog(kDlgRestartUnlimitedBonusGame, kShortClose); }},
    {L"nextBonusGameYesBtn",
     [](vekApplication& a) {
         closeAtOnce(a, kDlgNextBonusGameLevel);
         a.startNextBonusLevel();
     }},
    {L"nextBonusGameNoBtn", [](vekApplication& a) { a.declineNextBonusLevel(); }},
    {L"pdaMenuBtn",
     [](vekApplication& a) {
         // Stops the place and takes its input before the menu opens. Each way out must undo both:
         // Resume and the mode buttons do so themselves, the in-game options do so on OK or
         // Cancel, and the help pages do so on their done buttons.
         a.pauseActivity(true);
         a.closePlayerNotices();
         a.enableActivity(false);
         a.openDialog(kDlgMenu, 2, kOpenTime);
     }},
    {L"optionsBtn",
     [](vekApplication& a) {
         if (a.currentProfile) {
             // The dialog is filled before it opens, so it appears with its values already in
             // place. This route needs a profile.
             a.fillOptionsDialog(kDlgMainOptions);
             a.openDialog(kDlgMainOptions, 8, kOpenTime);
             return;
         }
         // With no profile there is nothing to show options for, so the player is asked for a name
         // first. The flag records that options were the reason.
         a.newPlayerForOptions = true;
         a.newPlayerInSelection = false;
         a.showNewPlayerDialog(false);
     }},
    {L"optionsOkBtn",
     [](vekApplication& a) {
         // Applied while the dialog is still open, before the close is requested.
         a.applyOptionsDialog(kDlgMainOptions);
         a.closeDialog(kDlgMainOptions, kShortClose);
     }},
    {L"optionsCancelBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgMainOptions, kShortClose);
         // Puts music and sound back to the values kept in options, so a volume changed while the
         // dialog was open doesn't outlast Cancel.
         a.restoreStoredVolumes();
     }},
    {L"pdaMapBtn",
     [](vekApplication& a) {
         // Runs before the screen changes, while the eye spy activity is still the current one.
         // Other activities go straight to the map.
         if (a.activity == kActivityEyeSpy) a.sweepFoundItems();
         a.setScreen(kScreenMap, true);
     }},
    {L"pdaSkipBtn",
     [](vekApplication& a) {
         // The question is asked only while the profile's flag is set. Once skipPuzzleYesBtn has
         // cleared it, later presses fall through to skipPuzzle without a dialog.
         if (a.currentProfile && a.currentProfile->isfirsttimeskippuzzle) {
             a.openDialog(kDlgSkipPuzzle, 1, kOpenTime);
             a.enableActivity(false);
             return;
         }
         a.skipPuzzle();
     }},
    {L"skipPuzzleYesBtn",
     [](vekApplication& a) {
         if (a.currentProfile) {
             // Cleared on Yes only. After No the flag stays set, so the next press of pdaSkipBtn
             // asks again.
             a.currentProfile->isfirsttimeskippuzzle = false;
             closeAtOnce(a, kDlgSkipPuzzle);
         }
         a.skipPuzzle();
     }},
    {L"skipPuzzleNoBtn", [](vekApplication& a) { closeAtOnce(a, kDlgSkipPuzzle); }},
    {L"spotDiffGameDoneOkBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgSpotDiffGameDone, kAtOnce);
         a.enableActivity(true);
         a.setScreen(kScreenMap, true);
     }},
    {L"gameLostOkBtn",
     [](vekApplication& a) {
         // retryLevel is handed to closeDialog rather than called here, so the retry is tied to
         // the closing of the dialog.
         a.closeDialog(kDlgGameLost, kShortClose, &vekApplication::retryLevel);
         a.enableActivity(true);
         // The clock hangs off the device panel, and either may be absent, so both are checked
         // before the elapsed time goes back to zero.
         if (vekClock* clock = a.devicePanel ? a.devicePanel->getClock() : nullptr) clock->setElapsed(0.0f);
     }},
    {L"timeWarningOkBtn",
     [](vekApplication& a) {
         dismiss(a, kDlgTimeWarning);
         // This notice needs more than dismiss: the clock has to be set running again as well as
         // the input.
         if (a.devicePanel) a.devicePanel->pauseClock(false);
     }},
    {L"tileGameWonOkBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgTileGameWon, kAtOnce);
         a.showLevelSummary();
     }},
    {L"nextLocationOkBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgNextLocation, kAtOnce);
         // The lookup asks for a node of kind vekKindAllButton, and the cast relies on that kind.
         // If no such button is found, the rest of the command still runs.
         if (auto* button = static_cast<vekAllButton*>(a.findInDialog(kDlgNextLocation, L"nextlocationokbtn", vekKindAllButton))) {
             vekApplication::showNode(button, false);
             // The button is hidden first and then made fully opaque, so it isn't left partly
             // faded for the next time it is shown.
             button->setAlpha(1.0f);
         }
         a.enableActivity(true);
         a.showLevelSummary();
     }},
    {L"jigSawGameWonOkBtn", [](vekApplication& a) { a.showLevelSummary(); }},
    {L"eyeSpyHintOkBtn", [](vekApplication& a) { dismiss(a, kDlgEyeSpyHint); }},
    {L"findHiddenSpecialItemsOkBtn", [](vekApplication& a) { dismiss(a, kDlgFindHiddenSpecialItems); }},
    {L"foundSpecialItem1OkBtn", [](vekApplication& a) { dismiss(a, kDlgSpecialItem1Found); }},
    {L"foundSpecialItem2OkBtn", [](vekApplication& a) { dismiss(a, kDlgSpecialItem2Found); }},
    {L"foundHiddentItemOkBtn", [](vekApplication& a) { dismiss(a, kDlgHiddenItemFound); }},
    {L"unlimitedModesUnlockedOkBtn", [](vekApplication& a) { dismiss(a, kDlgUnlimitedModesUnlocked); }},
    {L"allSpecialItemsFoundOkBtn", [](vekApplication& a) { dismiss(a, kDlgAllSpecialItemsFound); }},
    {L"randomClickingOkBtn", [](vekApplication& a) { dismiss(a, kDlgRandomClicking); }},
    {L"allObjectsPickedOkBtn",
     [](vekApplication& a) {
         a.refreshObjectsDone();
         closeAtOnce(a, kDlgAllObjectsPicked);
         a.setScreen(kScreenMap, true);
     }},
    {L"itemsPickedSolvePuzzleBtn",
     [](vekApplication& a) {
         // This dialog has two answers. Solving closes it and goes on to onSceneFinished, while
         // itemsPickedSolveContinueBtn refreshes the finished objects and leaves the player in the
         // scene.
         closeAtOnce(a, kDlgItemsPickedSolvePuzzle);
         a.onSceneFinished();
     }},
    {L"itemsPickedSolveContinueBtn",
     [](vekApplication& a) {
         a.refreshObjectsDone();
         closeAtOnce(a, kDlgItemsPickedSolvePuzzle);
     }},
    {L"allObjectsPickedUnlimitedOkBtn",
     [](vekApplication& a) {
         closeAtOnce(a, kDlgAllObjectsPickedUnlimited);
         a.onSceneFinished();
     }},
    {L"allObjectsFoundUnlimitedOkBtn",
     [](vekApplication& a) {
         closeAtOnce(a, kDlgAllObjectsFoundUnlimited);
         a.finishUnlimitedScene();
     }},
    {L"pdaSolveBtn", [](vekApplication& a) { a.onSceneFinished(); }},
    {L"placeObjectsFoundOkBtn", [](vekApplication& a) { a.setScreen(kScreenMap, true); }},
    {L"pdaShuffleBtn", [](vekApplication& a) { a.shuffleMatchThree(true); }},
    {L"match3NoMoreMovesOkBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgMatchThreeGameNoMoreMoves, kAtOnce);
         a.enableActivity(true);
         // Passes false, where the player's own pdaShuffleBtn passes true, so shuffleMatchThree
         // can tell a forced shuffle from a requested one.
         a.shuffleMatchThree(false);
     }},
    {L"perfectInvestigationSolveBtn",
     [](vekApplication& a) {
         closeAtOnce(a, kDlgPerfectInvestigation);
         a.onSceneFinished();
     }},
    {L"leaveGameYesBtn", [](vekApplication& a) { a.leaveGameCommand(); }},
    {L"leaveGameNoBtn",
     [](vekApplication& a) {
         a.pauseActivity(false);
         a.closeDialog(kDlgLeaveGame, kAtOnce);
         a.enableActivity(true);
         // Taken on No as well as on Yes (see leaveGameCommand), so the choice about leaving
         // without being asked is picked up whichever answer is given.
         a.takeImmediateExitChoice();
     }},
    {L"menuMainMenuBtn",
     [](vekApplication& a) {
         a.closeDialog(kDlgMenu, kAtOnce);
         // A profile that wants immediate exit skips the question. The warning sound is stopped
         // and input is given back before the change of screen; otherwise the leave dialog opens
         // and its answer decides.
         if (a.profileWantsImmediateExit()) {
             a.stopTimeWarningSound();
             a.enableActivity(true);
             a.setScreen(kScreenMainMenu, true);
             return;
         }
         a.preFadeWait = 0.1f;
         a.openDialog(kDlgLeaveGame, 1, kOpenTime);
     }},
    {L"menuOptionsBtn",
     [](vekApplication& a) {
         a.fillOptionsDialog(kDlgInGameOptions);
         // Nothing is resumed here: the pause and the input lock set by pdaMenuBtn stay in force
         // until OK or Cancel in this dialog lifts them.
         a.openDialog(kDlgInGameOptions, 1, kOpenTime);
     }},
    {L"inGameOptionsOkBtn",
     [](vekApplication& a) {
         a.pauseActivity(false);
         a.applyOptionsDialog(kDlgInGameOptions);
         a.closeDialog(kDlgInGameOptions, kShortClose);
         a.enableActivity(true);
     }},
    {L"inGameOptionsCancelBtn",
     [](vekApplication& a) {
         a.pauseActivity(false);
         a.enableActivity(true);
         a.closeDialog(kDlgInGameOptions, kShortClose);
         a.restoreStoredVolumes();
     }},
    {L"menuIntructionsBtn",
     [](vekApplication& a) {
         // Closes the menu without resuming the place. The helpDoneBtn ids do that in
         // dispatchHelpCommand when the player leaves the help.
         a.closeDialog(kDlgMenu, kAtOnce);
         a.showActivityHelp();
     }},
    // The menu paused the place and took its input: choosing a mode gives both back, as the
    // menu's Resume does.
    {L"menuNormalModeBtn", [](vekApplication& a) { chooseLocationKind(a, 0); }},
    {L"menuPlaceModeBtn", [](vekApplication& a) { chooseLocationKind(a, 1); }},
    {L"menuSpotDifferenceModeBtn", [](vekApplication& a) { chooseLocationKind(a, 2); }},
    {L"menuResumeGameBtn",
     [](vekApplication& a) {
         a.pauseActivity(false);
         a.enableActivity(true);
         a.closeDialog(kDlgMenu, kShortClose);
     }},
};

// The commands tried after the instruction and help pages, before the finale's.
const Command kGameCommands[] = {
    {L"howToPlayMapOkBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.enablePdaButtons(false, true, true);
         // The map icons are revealed through the function handed to closeDialog, not by a direct
         // call, which ties their appearance to the closing of the help.
         a.closeDialog(kDlgHowToPlayGame, kShortClose, &vekApplication::revealMapIcons);
     }},
    {L"howToPlayISpyOkBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.closeDialog(kDlgHowToPlayISpy, kShortClose);
         // The clock and the hint button both belong to the panel, so without one there is nothing
         // left to do. Input and the dialog have already been dealt with.
         if (!a.devicePanel) return;
         a.devicePanel->pauseClock(false);
         a.devicePanel->enableButton(kPdaHintButton, true);
     }},
    {L"howToPlayJigSawGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayJigSaw); }},
    {L"howToPlayMatchTwoGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayMatchTwoGame); }},
    {L"howToPlayPogGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayPlaceGame, true); }},
    {L"howToPlayBlockPuzzleGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayBlockPuzzleGame); }},
    {L"howToPlayTileGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayTileGame); }},
    {L"howToPlayTileRotGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayTileRotGame); }},
    {L"howToPlayWordSearchGameOkBtn", [](vekApplication& a) { a.closeHowToPlay(kDlgHowToPlayWordSearchGame); }},
    {L"howToPlaySTDGameOkBtn", [](vekApplication& a) { a.startSpotDiffPlay(); }},
    {L"levelSummaryBtnOk",
     [](vekApplication& a) {
         closeAtOnce(a, kDlgLevelSummary);
         vekLeaveDialog* clues = a.dialog(kDlgClueFound);
         // Hides the clue dialog's frame before the finale starts, but only if that dialog exists
         // and has content.
         if (clues && clues->getContent()) vekApplication::showNode(clues->getFrame(), false);
         a.startFinale(true);
     }},
    {L"clueFoundBtnOk",
     [](vekApplication& a) {
         a.closeDialog(kDlgClueFound, kAtOnce);
         // Set after the clue dialog is closed and before onClueFoundClosed, so that whatever the
         // latter starts runs with this veil kind in place.
         a.dialogFade.veilKind = 9;
         a.onClueFoundClosed();
     }},
    {L"endMissionMainMenuBtn", [](vekApplication& a) { a.onMissionDialogClicked(); }},
    {L"finalPuzzleLostOkBtn",
     [](vekApplication& a) {
         // Same sequence as gameLostOkBtn, but the function handed over retries the final puzzle
         // instead of the level.
         a.closeDialog(kDlgFinalPuzzleLost, kShortClose, &vekApplication::retryFinalPuzzle);
         a.enableActivity(true);
         if (vekClock* clock = a.devicePanel ? a.devicePanel->getClock() : nullptr) clock->setElapsed(0.0f);
     }},
    {L"howToPlayFinalPuzzle3OkBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.closeDialog(kDlgHowToPlayFinalPuzzle3, kShortClose);
         if (a.devicePanel) a.devicePanel->pauseClock(false);
         // Opened last, once input is back and the clock is running. Both the panel and the puzzle
         // may be absent, and each is checked on its own.
         if (a.finalPuzzle) a.finalPuzzle->openMinefieldMap();
     }},
    {L"howToPlayFinalPuzzle2OkBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.closeDialog(kDlgHowToPlayFinalPuzzle2, kShortClose);
         if (a.devicePanel) a.devicePanel->pauseClock(false);
     }},
    {L"finalPuzzleCompleteStage1Btn", [](vekApplication& a) { a.enterFinalRoomAfterStage1(); }},
    {L"missionSummaryBtnOk", [](vekApplication& a) { a.confirmMissionSummary(); }},
    {L"beginLevelOkBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.closeDialog(kDlgBeginLevel, kAtOnce);
         revealLevel(a);
     }},
    {L"beginMissionOkBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         revealLevel(a);
     }},
    {L"highScoreCloseBtn", [](vekApplication& a) { a.closeDialog(kDlgHighScore, kShortClose); }},
    {L"highScoreArrowUpBtn", [](vekApplication& a) { a.scrollHighScores(-1); }},
    {L"highScoreArrowDownBtn", [](vekApplication& a) { a.scrollHighScores(1); }},
    {L"finishUnlimitedMainMenuBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.closeDialog(kDlgFinishUnlimited, kAtOnce);
         a.setScreen(kScreenMainMenu, true);
     }},
    {L"jigsawArrowUp",
     [](vekApplication& a) {
         if (a.jigSawScrollBox) a.jigSawScrollBox->scrollUp();
     }},
    {L"jigsawArrowDown",
     [](vekApplication& a) {
         if (a.jigSawScrollBox) a.jigSawScrollBox->scrollDown();
     }},
    {L"match3Help2OkBtn", [](vekApplication& a) { a.advanceMatchThreeHelp(); }},
    {L"finishBonusGameMainMenuBtn",
     [](vekApplication& a) {
         a.enableActivity(true);
         a.closeDialog(kDlgFinishBonusGame, kAtOnce);
         // The match-three game is unloaded before the switch to the main menu.
         // finishUnlimitedMainMenuBtn follows the same steps without an unload.
         a.unloadGame(kActivityMatchThree);
         a.setScreen(kScreenMainMenu, true);
     }},
    {L"unlimitedMapArrowLeft",
     [](vekApplication& a) {
         if (a.map) a.map->previousPage();
     }},
    {L"unlimitedMapArrowRight",
     [](vekApplication& a) {
         if (a.map) a.map->nextPage();
     }},
};

// Searches the half-open range from begin to end, one row after another. The result says whether
// the id was found, not whether its action had any effect.
bool runFrom(const Command* begin, const Command* end, vekApplication& app, const std::wstring& id) {
    for (const Command* command = begin; command != end; ++command) {
        if (command->id != id) continue;
        command->run(app);
        // Reported as handled even if the action returned early, for example because its dialog
        // wasn't open, so the id isn't offered to the later tables.
        return true;
    }
    return false;
}

// Takes the row count N from the array's type, so rows can be added to a table without a separate
// count to keep in step.
template <size_t N>
bool runFrom(const Command (&table)[N], vekApplication& app, const std::wstring& id) {
    return runFrom(table, table + N, app, id);
}

// The four instruction pages of the main menu.
constexpr int kInstructionPage[] = {kDlgMainOverlay1, kDlgMainOverlay2, kDlgMainOverlay3, kDlgMainOverlay4};

// The help pages by number; the table has no dialog for a third page.
int helpPage(int number) {
    // Numbers without a case give -1 instead of a dialog id. The turns in kHelpTurns avoid page 3:
    // nextHelpBtn2 goes from 2 straight to 4, and prevHelpBtn4 goes back from 4 to 2.
    switch (number) {
    case 1: return kDlgHelp1;
    case 2: return kDlgHelp2;
    case 4: return kDlgHelp4;
    case 5: return kDlgHelp5;
    case 6: return kDlgHelp6;
    case 7: return kDlgHelp7;
    case 8: return kDlgHelp8;
    case 9: return kDlgHelp9;
    case 10: return kDlgHelp10;
    case 11: return kDlgHelp11;
    case 12: return kDlgHelp12;
    case 13: return kDlgHelp13;
    case 14: return kDlgHelp14;
    case 15: return kDlgHelp15;
    case 16: return kDlgHelp16;
    case 17: return kDlgHelp17;
    default: return -1;
    }
}

// One turn between help pages: the button's id, the page to close, the page to open and the veil
// passed to openDialog. Pages are given as numbers for helpPage, not as dialog ids.
struct PageTurn {
    std::wstring_view id;
    int from, to, veil;
};

// The number in an id is the page being left. Going back isn't always the reverse of going
// forward: nextHelpBtn10 leads from 10 to 11, but prevHelpBtn11 leads from 11 to 4. Pages 14 to 16
// only turn forward, and 13 and 17 have no turns.
constexpr PageTurn kHelpTurns[] = {
    {L"nextHelpBtn1", 1, 2, 2},    {L"nextHelpBtn2", 2, 4, 2},    {L"nextHelpBtn4", 4, 11, 2},
    {L"nextHelpBtn5", 5, 6, 1},    {L"nextHelpBtn6", 6, 7, 1},    {L"nextHelpBtn7", 7, 8, 1},
    {L"nextHelpBtn8", 8, 9, 1},    {L"nextHelpBtn9", 9, 10, 1},   {L"nextHelpBtn10", 10, 11, 1},
    {L"nextHelpBtn11", 11, 12, 1}, {L"nextHelpBtn12", 12, 4, 1},  {L"nextHelpBtn14", 14, 15, 1},
    {L"nextHelpBtn15", 15, 16, 1}, {L"prevHelpBtn2", 2, 1, 2},    {L"prevHelpBtn4", 4, 2, 2},
    {L"prevHelpBtn5", 5, 4, 1},    {L"prevHelpBtn6", 6, 5, 1},    {L"prevHelpBtn7", 7, 6, 1},
    {L"prevHelpBtn8", 8, 7, 1},    {L"prevHelpBtn9", 9, 8, 1},    {L"prevHelpBtn10", 10, 9, 1},
    {L"prevHelpBtn11", 11, 4, 2},  {L"prevHelpBtn12", 12, 2, 1},
};

// Each number appears once and ids are compared whole, so the order doesn't affect which page is
// closed.
constexpr int kHelpDoneOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 14, 15, 16};

}  // namespace

// Offers the id to each stage in turn and stops at the first that takes it; what remains goes to
// the finale. nextHelpBtn4, for example, isn't in kMenuCommands or among the instruction ids, is
// matched in kHelpTurns, and so never reaches kGameCommands. An id added to an early stage
// therefore hides the same id in a later one.
void vekApplication::onCommand(const std::wstring& id) {
    if (runFrom(kMenuCommands, *this, id)) return;
    if (dispatchInstructionsCommand(id)) return;
    if (dispatchHelpCommand(id)) return;
    if (runFrom(kGameCommands, *this, id)) return;
    dispatchFinaleCommand(id);
}

// Builds the expected ids from page numbers instead of listing them in a table. Returns false when
// none fits, which lets onCommand try the help pages next.
bool vekApplication::dispatchInstructionsCommand(const std::wstring& id) {
    if (id == L"instructionsBtn1") {
        openDialog(kInstructionPage[0], 8, kAtOnce);
        return true;
    }
    // Four pages have three turns between them. Stopping at 3 also keeps kInstructionPage[page]
    // within the array, whose last index is 3.
    for (int page = 1; page <= 3; ++page) {
        std::wstring suffix = std::to_wstring(page);
        if (id == L"nextInstructionsBtn" + suffix) {
            // Page numbers count from 1 and the array from 0: nextInstructionsBtn1 closes entry 0
            // and opens entry 1.
            closeDialog(kInstructionPage[page - 1], kAtOnce);
            openDialog(kInstructionPage[page], 9, kAtOnce);
            return true;
        }
        // Here the number names the page returned to, unlike in the help ids: prevInstructionsBtn1
        // closes entry 1, the second page, and opens entry 0, the first.
        if (id == L"prevInstructionsBtn" + suffix) {
            closeDialog(kInstructionPage[page], kAtOnce);
            openDialog(kInstructionPage[page - 1], 9, kAtOnce);
            return true;
        }
    }
    // Runs to 4, one further than the turns, because each page has its own done button.
    // mainOverlayDoneBtn4 closes entry 3.
    for (int page = 1; page <= 4; ++page) {
        if (id == L"mainOverlayDoneBtn" + std::to_wstring(page)) {
            closeDialog(kInstructionPage[page - 1], kAtOnce);
            return true;
        }
    }
    return false;
}

bool vekApplication::dispatchHelpCommand(const std::wstring& id) {
    for (int page : kHelpDoneOrder) {
        // The whole id must match, so helpDoneBtn1 can't be taken for helpDoneBtn11.
        if (id != L"helpDoneBtn" + std::to_wstring(page)) continue;
        // Leaving the help resumes the place and gives its input back, undoing what pdaMenuBtn
        // did. Turning a page, below, does neither, so the game stays as it was while the player
        // reads on.
        pauseActivity(false);
        enableActivity(true);
        closeDialog(helpPage(page), kAtOnce);
        return true;
    }
    for (const PageTurn& turn : kHelpTurns) {
        if (turn.id != id) continue;
        // The old page is closed before the new one opens. For nextHelpBtn4 that closes page 4 and
        // opens page 11 with veil 2.
        closeDialog(helpPage(turn.from), kAtOnce);
        openDialog(helpPage(turn.to), turn.veil, kAtOnce);
        return true;
    }
    return false;
}

void vekApplication::leaveGameCommand() {
    closeDialog(kDlgLeaveGame, kAtOnce);
    // Taken after the leave dialog is closed but before the screen changes, so the choice is
    // settled by the time the main menu comes up.
    takeImmediateExitChoice();
    setScreen(kScreenMainMenu, true);
}

void vekApplication::restoreStoredVolumes() {
    // Reads options and changes nothing in it. Both cancel commands for the options dialogs end
    // here.
    setMusicVolume(options.musicVolume);
    setSoundVolume(options.soundVolume);
}

}  // namespace vek
