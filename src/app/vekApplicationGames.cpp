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
#include "vekPda.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekTileGame.h"
#include "vekTileRotGame.h"
#include "vekWordSearchGame.h"
#include "xuiImage.h"

namespace vek {

xuiNode* vekApplication::activityView(int id) const {
    switch (id) {
    case kActivityMainMenu: return mainMenu;
    case kActivityMissionSummary: return missionSummary;
    case kActivitySpotDiff: return spotDiffGame;
    case kActivityTileGame: return tileGame;
    case kActivityTileRotGame: return tileRotGame;
    case kActivityWordSearch: return wordSearchGame;
    default: return nullptr;
    }
}

void vekApplication::enterGame(int id) {
    // Every visit may offer its game's how-to-play once, whether or not the game starts.
    howToPlayOffered = false;
    switch (id) {
    case kActivitySpotDiff: enterSpotDiffGame(); return;
    case kActivityTileGame: enterTileGame(); return;
    case kActivityTileRotGame: enterTileRotGame(); return;
    case kActivityWordSearch: enterWordSearchGame(); return;
    default: return;
    }
}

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
    switch (id) {
    case kActivityEyeSpy: unloadEyeSpyScene(); return;
    case kActivitySpotDiff: unloadSpotDiffGame(); return;
    case kActivityTileGame: unloadTileGame(); return;
    case kActivityTileRotGame: unloadTileRotGame(); return;
    case kActivityWordSearch: unloadWordSearchGame(); return;
    default: return;
    }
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
void vekApplication::skipPuzzle() {
    if (devicePanel) devicePanel->enableButton(6, false);
    if (scoreKeeper) scoreKeeper->applySkipPenalty();
    switch (activity) {
    case kActivityTileGame:
        if (tileGame) tileGame->complete();
        return;
    case kActivityTileRotGame:
        if (tileRotGame) tileRotGame->complete();
        return;
    case kActivityWordSearch:
        if (wordSearchGame) wordSearchGame->finish();
        return;
    default:
        return;
    }
}

void vekApplication::pauseActivity(bool paused) {
    switch (activity) {
    case kActivityWordSearch:
        if (wordSearchGame) wordSearchGame->setPaused(paused);
        return;
    default:
        return;
    }
}

void vekApplication::setFinaleClockLimit(float) {}
void vekApplication::onGameScreenFadeDone(int id) {
    switch (id) {
    case kScreenSpotDiff: showSpotDiffHowToPlay(); return;
    case kScreenTileGame: showTileGameHowToPlay(); return;
    case kScreenTileRotGame: showTileRotGameHowToPlay(); return;
    case kScreenWordSearch: showWordSearchHowToPlay(); return;
    default: return;
    }
}
void vekApplication::onDeviceDelayDone() {}
void vekApplication::slideDevicePanelDown() {}
void vekApplication::preparePanelForMiniGame(int, bool) {}
void vekApplication::pointUnpauseAt(xuiNode*) {}

}  // namespace vek
