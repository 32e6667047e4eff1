// Entering and leaving the games' screens: each activity's view, its enter operation, the
// unloading of the levels of the others, the skip and the pause.
#include "Random.h"
#include "gf.h"
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekMainMenu.h"
#include "vekMiniGameDoors.h"
#include "vekPauseButton.h"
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

void vekApplication::enterMiniGame(const vekMiniGameEntry& entry, const std::function<void()>& setup) {
    seedRandom(gfSDLGetTicks());
    if (musicTheme != entry.theme) {
        fadeOutMusic();
        setMusicTheme(entry.theme);
    }
    if (setup) setup();
    if (entry.doors && miniGameDoors) miniGameDoors->open(kDoorsSeconds);
    if (devicePanel) {
        preparePanelForMiniGame(entry.panelText, entry.clockPaused);
        showSpecialItemCounters();
        setMiniGamePdaButtons(entry.hintEnabled, entry.hintShown, entry.skip);
        showMiniGameLabels(entry.activity, entry.bonus);
    }
    pointPauseAt(entry.view);
}

void vekApplication::pointPauseAt(xuiNode* view) {
    if (pauseButton) pauseButton->setUnderlay(view);
    pointUnpauseAt(view);
}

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
void vekApplication::preparePanelForMiniGame(int, bool) {}
void vekApplication::pointUnpauseAt(xuiNode*) {}

}  // namespace vek
