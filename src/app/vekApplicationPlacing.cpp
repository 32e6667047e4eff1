// The four games that place and pair things: place objects, match two, the jigsaw and the
// sliding blocks. Their loaders, entries, unloads and how-to-play dialogs.
#include "vekApplication.h"
#include "vekMatchTwoGameBoard.h"
#include "vekPlayerProfile.h"

namespace vek {

void vekApplication::rankAfterMatchTwo() {
    if (currentProfile) updateRank();
}

vekMatchTwoGameBoard* vekApplication::matchTwoBoard() const {
    return static_cast<vekMatchTwoGameBoard*>(matchTwoContent.bound);
}

void vekApplication::rankAfterJigSaw() {
    if (currentProfile) updateRank();
}

// ---- How to play ----

namespace {

constexpr float kDialogOpenSeconds = 0.2f;

}  // namespace

void vekApplication::showHowToPlayOnce(bool vekPlayerProfile::*flag, int dialogId) {
    if (!currentProfile || !(currentProfile->*flag)) {
        enableActivity(true);
        return;
    }
    currentProfile->*flag = false;
    enableActivity(false);
    openDialog(dialogId, 1, kDialogOpenSeconds);
}

void vekApplication::showMatchTwoHowToPlay() {
    showHowToPlayOnce(&vekPlayerProfile::isfirsttimematchtwogame, kDlgHowToPlayMatchTwoGame);
}

void vekApplication::showJigSawHowToPlay() { showHowToPlayOnce(&vekPlayerProfile::isfirsttimejigsaw, kDlgHowToPlayJigSaw); }

void vekApplication::showBlockPuzzleHowToPlay() {
    showHowToPlayOnce(&vekPlayerProfile::isfirsttimeblockpuzzlegame, kDlgHowToPlayBlockPuzzleGame);
}

// Nothing clears the place game's flag, so its dialog opens at every start.
void vekApplication::showPlaceGameHowToPlay() {
    if (!currentProfile || !currentProfile->isfirsttimeplacegame) return;
    enableActivity(false);
    openDialog(kDlgHowToPlayPlaceGame, 1, kDialogOpenSeconds);
}

}  // namespace vek
