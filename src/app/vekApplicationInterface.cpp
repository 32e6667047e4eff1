// Keeping the shared interface pieces in step with the game: the device panel, the main menu,
// and the current activity's view while a dialog is up.
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekMainMenu.h"
#include "vekMatchTwoGameBoard.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "xuiImage.h"

namespace vek {

void vekApplication::enableActivity(bool enable) {
    if (!devicePanel) return;
    if (xuiNode* view = activityView(activity)) view->changeFlags(xuiFlagUpdate | xuiFlagEvents, enable);
}

void vekApplication::enablePdaButtons(bool enable, bool hint, bool map) {
    if (!devicePanel) return;
    devicePanel->enableButton(0, enable && hint);
    devicePanel->enableButton(7, enable);
    devicePanel->enableButton(1, enable);
    devicePanel->enableButton(5, enable && map);
    devicePanel->enableButton(6, enable);
    devicePanel->enableButton(2, enable && objectsDone);
    devicePanel->enableButton(3, enable);
    devicePanel->enableButton(4, enable);
}
void vekApplication::setMiniGamePdaButtons(bool, bool, bool) {}
void vekApplication::enableMatchThreePdaButtons(bool) {}
void vekApplication::showMiniGameLabels(int, bool) {}
void vekApplication::showSpecialItemCounters() {}
void vekApplication::refreshObjectsDone() {}
void vekApplication::refreshObjectsLeft() {}
void vekApplication::resetGameProgress() {}
void vekApplication::computeLevelTimeBonus() {}
void vekApplication::finishMatchTwoGame() {
    if (vekMatchTwoGameBoard* board = matchTwoBoard()) board->hideTiles();
    onMiniGameComplete();
}
bool vekApplication::allSpecialItemsFound() const { return false; }
// A screen without doors has nothing to wait for: its game would otherwise never start.
bool vekApplication::areMiniGameDoorsOpen() const {
    return !miniGameDoors || miniGameDoors->getState() == vekMiniGameDoors::kOpen;
}
void vekApplication::resumeMatchThree() {}
void vekApplication::showMatchThreeHelp(bool, int, int, int) {}
void vekApplication::applyRelaxedMode() {}
void vekApplication::resetHintRecharge() {}

void vekApplication::refreshMainMenuButtons() {
    if (!mainMenu) return;
    showNode(findNodeByIdAndKind(L"mmcreateplayer", vekKindAllButton, mainMenu), playerList.empty());
    showNode(findNodeByIdAndKind(L"mmselectplayer", vekKindAllButton, mainMenu), !playerList.empty());
}

void vekApplication::refreshMainMenu() {
    if (!mainMenu) return;
    if (currentProfile) {
        refreshMainMenuForProfile();
        return;
    }
    mainMenu->setWelcomeText(L"");
    mainMenu->showFader(vekMainMenu::kLevelsStart, true);
    mainMenu->showFader(vekMainMenu::kLevelsPlayed, false);
    mainMenu->showFader(vekMainMenu::kUnlimitedLocked, true);
    mainMenu->showFader(vekMainMenu::kUnlimitedStart, false);
    mainMenu->showFader(vekMainMenu::kBonusLocked, true);
    mainMenu->showFader(vekMainMenu::kBonusStart, false);
    for (int lock : {vekMainMenu::kLockUnlimited, vekMainMenu::kLockBonusGame})
        if (xuiImage* picture = mainMenu->getLockPicture(lock)) picture->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    showNode(mainMenu->getModeButton(vekMainMenu::kUnlimited), false);
    showNode(mainMenu->getModeButton(vekMainMenu::kDisabledUnlimited), true);
}

}  // namespace vek
