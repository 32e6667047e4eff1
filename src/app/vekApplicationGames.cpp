// Entering and leaving the games' screens: each activity's view, its enter operation, the
// unloading of the levels of the others, the skip and the pause.
#include "Random.h"
#include "gf.h"
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekMainMenu.h"
#include "vekMatchThreeGame.h"
#include "vekMiniGameDoors.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekNodeKind.h"
#include "vekScore.h"
#include "xuiContainer.h"
#include "xuiImage.h"

namespace vek {

xuiNode* vekApplication::activityView(int id) const {
    switch (id) {
    case kActivityMainMenu: return mainMenu;
    case kActivityMissionSummary: return missionSummary;
    case kActivityMatchThree: return matchThreeGame;
    default: return nullptr;
    }
}

void vekApplication::enterGame(int id) {
    switch (id) {
    case kActivityMatchThree: enterMatchThreeGame(); break;
    default: break;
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
    case kActivityEyeSpy: unloadEyeSpyScene(); break;
    case kActivityMatchThree: unloadMatchThreeGame(); break;
    default: break;
    }
}

xuiNode* vekApplication::loadMiniGameContent(vekGameContent& content, const std::wstring& file, int contentKind) {
    content.document = file.empty() ? nullptr : loadDocument(file);
    xuiNode* loaded = content.document ? detachNode(content.document, contentKind) : nullptr;
    if (loaded) {
        auto* place = content.bound ? dynamic_cast<xuiContainer*>(content.bound->getParent()) : nullptr;
        if (place) place->replaceChild(content.bound, loaded);
        content.loaded = loaded;
    }
    rootDocument.invalidateAll();
    return loaded;
}

void vekApplication::unloadMiniGame(vekGameContent& content, const std::function<void()>& release) {
    if (release) release();
    delete content.document;
    content.document = nullptr;
    if (!content.loaded) return;
    if (auto* place = dynamic_cast<xuiContainer*>(content.loaded->getParent())) {
        if (content.bound)
            place->replaceChild(content.loaded, content.bound);
        else
            place->removeChild(content.loaded);
    }
    delete content.loaded;
    content.loaded = nullptr;
    rootDocument.invalidateAll();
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
namespace {

constexpr int kSkipButton = 6;

}  // namespace

void vekApplication::skipPuzzle() {
    if (devicePanel) devicePanel->enableButton(kSkipButton, false);
    if (scoreKeeper) scoreKeeper->applySkipPenalty();
    switch (activity) {
    case kActivityMatchThree:
        if (matchThreeGame) matchThreeGame->complete();
        break;
    default: break;
    }
}

void vekApplication::pauseActivity(bool paused) {
    switch (activity) {
    case kActivityMatchThree:
        if (matchThreeGame) matchThreeGame->setPaused(paused);
        break;
    default: break;
    }
}
void vekApplication::storeSpotDiffRound() {}
void vekApplication::setFinaleClockLimit(float) {}
void vekApplication::onGameScreenFadeDone(int) {}
void vekApplication::onDeviceDelayDone() {}
void vekApplication::slideDevicePanelDown() {}
void vekApplication::preparePanelForMiniGame(int, bool) {}
void vekApplication::pointUnpauseAt(xuiNode*) {}

}  // namespace vek
