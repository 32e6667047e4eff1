// Entering and leaving the games' screens: each activity's view, its enter operation, the
// unloading of the levels of the others, the skip and the pause.
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekMainMenu.h"
#include "vekNodeKind.h"
#include "xuiImage.h"

namespace vek {

xuiNode* vekApplication::activityView(int id) const {
    switch (id) {
    case kActivityMainMenu: return mainMenu;
    case kActivityMissionSummary: return missionSummary;
    default: return nullptr;
    }
}

void vekApplication::enterGame(int) {}

void vekApplication::unloadGame(int id) {
    if (id == kActivityEyeSpy) unloadEyeSpyScene();
}

void vekApplication::unloadEyeSpyScene() {}

void vekApplication::enterMainMenu() {
    if (!mainMenu) return;
    showVersionText = false;
    preFadeWait = 0.0f;
    refreshMainMenuButtons();
    if (currentProfile) {
        enterMainMenuForProfile();
    } else {
        for (int lock : {vekMainMenu::kLockUnlimited, vekMainMenu::kLockBonusGame})
            showNode(mainMenu->getLockPicture(lock), true);
        showNode(mainMenu->getModeButton(vekMainMenu::kDisabledUnlimited), true);
        showNode(mainMenu->getModeButton(vekMainMenu::kDisabledBonus), true);
        showNode(mainMenu->getModeButton(vekMainMenu::kUnlimited), false);
        showNode(mainMenu->getModeButton(vekMainMenu::kBonus), false);
    }
    mainMenu->resetSweep();
    slideDevicePanelDown();
}

void vekApplication::leaveMainMenu() { mainMenu->stopSweep(); }

void vekApplication::enterMissionSummary() {}
void vekApplication::skipPuzzle() {}
void vekApplication::pauseActivity(bool) {}
void vekApplication::storeSpotDiffRound() {}
void vekApplication::setFinaleClockLimit(float) {}
void vekApplication::onGameScreenFadeDone(int) {}
void vekApplication::onDeviceDelayDone() {}
void vekApplication::slideDevicePanelDown() {}

}  // namespace vek
