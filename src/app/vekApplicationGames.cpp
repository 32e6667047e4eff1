// Entering and leaving the games' screens: each activity's view, its enter operation, the
// unloading of the levels of the others, the skip and the pause.
#include "Random.h"
#include "gf.h"
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekHint.h"
#include "vekMainMenu.h"
#include "vekMap.h"
#include "vekMiniGameDoors.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekUnpauseHotSpot.h"
#include "vekNodeKind.h"
#include "vekTreeChanges.h"
#include "xuiContainer.h"
#include "xuiImage.h"

namespace vek {

xuiNode* vekApplication::activityView(int id) const {
    switch (id) {
    case kActivityMainMenu: return mainMenu;
    case kActivityMap: return map;
    case kActivityMissionSummary: return missionSummary;
    case kActivityEyeSpy: return eyeSpyArea;
    default: return nullptr;
    }
}

void vekApplication::enterGame(int id) {
    if (id == kActivityEyeSpy) startEyeSpyScene();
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
    if (id == kActivityEyeSpy) unloadEyeSpyScene();
}

namespace {

// The loaded content node gives its place back to the bound one and goes.
void restoreBound(vekGameContent& content) {
    xuiNode* parent = content.loaded ? content.loaded->getParent() : nullptr;
    if (parent && parent->isA(xuiKindContainer) && content.bound)
        static_cast<xuiContainer*>(parent)->replaceChild(content.loaded, content.bound);
    else
        vekApplication::detachFromParent(content.loaded);
    delete content.loaded;
    content.loaded = nullptr;
}

}  // namespace

void vekApplication::releaseGameContent(vekGameContent& content) {
    delete content.document;
    content.document = nullptr;
    if (content.loaded) restoreBound(content);
}

void vekApplication::unloadEyeSpyScene() {
    if (!eyeSpyArea || !eyeSpyObjects.bound || !eyeSpyPlaylist.bound || !sceneDocument) return;
    // Moves asked for during the last pass land before the scene's nodes go.
    vekTreeChanges::apply();
    sweepFoundItems();
    const std::vector<xuiNode*> children = eyeSpyArea->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->isA(vekKindEyeSpyImage) || (*it)->isA(vekKindInteractiveStartItem) || (*it)->isA(vekKindInteractiveEndItem))
            static_cast<vekEyeSpyImage*>(*it)->returnToContainer();
    delete sceneDocument;
    sceneDocument = nullptr;
    restoreBound(eyeSpyObjects);
    restoreBound(eyeSpyPlaylist);
    auto* bound = static_cast<vekEyeSpyPlaylist*>(eyeSpyPlaylist.bound);
    eyeSpyArea->setFindList(bound);
    bound->setArea(eyeSpyArea);
    eyeSpyArea->findAnimationTemplates();
    rootDocument.invalidateAll();
}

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

// The profile never hangs in the summary view (it stays its save document's), so there is
// nothing to take out of it.
void vekApplication::enterMissionSummary() {
    if (hintButton) hintButton->reset();
    if (devicePanel) {
        devicePanel->enableButton(kPdaHintButton, false);
        for (int button : {kPdaPauseButton, kPdaMenuButton, kPdaSkipButton, kPdaShuffleButton, kPdaButton4})
            devicePanel->enableButton(button, false);
        devicePanel->enableButton(kPdaMapButton, false);
        devicePanel->enableButton(kPdaButton2, false);
        stopClock();
        devicePanel->showLabel(kPdaItemsData, false);
        devicePanel->showLabel(kPdaItemsLeftLabel, false);
    }
    if (map && missionSummary)
        map->placeMiniIcons(static_cast<xuiContainer*>(findNodeByIdAndKind(L"miniicons", xuiKindContainer, missionSummary)));
    pointPauseAt(missionSummary);
}

void vekApplication::skipPuzzle() {}
void vekApplication::pauseActivity(bool paused) {
    if (activity == kActivityMap && map) map->setButtonsActive(!paused);
    if (activity == kActivityEyeSpy && eyeSpyArea) eyeSpyArea->setFrozen(paused);
}
void vekApplication::storeSpotDiffRound() {}
void vekApplication::setFinaleClockLimit(float) {}
void vekApplication::onGameScreenFadeDone(int) {}
void vekApplication::onDeviceDelayDone() {
    constexpr float kSlideSeconds = 0.25f;
    if (devicePanel && devicePanel->isSlidDown()) devicePanel->slideUp(kSlideSeconds);
}

void vekApplication::slideDevicePanelDown() {
    if (!devicePanel) return;
    devicePanel->slideDown(0.0f, 0);
    devicePanel->slideDown(0.0f, 1);
}
void vekApplication::pointUnpauseAt(xuiNode* view) {
    if (unpauseHotSpot) unpauseHotSpot->setUnderlay(view);
}

void vekApplication::preparePanelForMiniGame(int panelText, bool clockPaused) {
    if (!devicePanel) return;
    if (devicePanel->getClock()) devicePanel->setRelaxedMode(devicePanel->isRelaxed());
    devicePanel->pauseClock(clockPaused);
    devicePanel->showText(panelText);
    devicePanel->slideDown(0.0f, 0);
}

}  // namespace vek
