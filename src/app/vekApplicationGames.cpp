// Entering and leaving the games' screens: each activity's view, its enter operation, the
// unloading of the levels of the others, the skip and the pause.
#include "gf.h"
#include "Random.h"
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekBlockPuzzleGame.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekPlayerProfile.h"
#include "vekHint.h"
#include "vekJigSawGame.h"
#include "vekMainMenu.h"
#include "vekMap.h"
#include "vekMatchThreeGame.h"
#include "vekMatchTwoGame.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekPlaceGame.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekTileGame.h"
#include "vekTileRotGame.h"
#include "vekTreeChanges.h"
#include "vekUnpauseHotSpot.h"
#include "vekWordSearchGame.h"
#include "xuiContainer.h"
#include "xuiImage.h"

namespace vek {

namespace {

constexpr int kSkipButton = 6;

}  // namespace

// Maps an activity to the node that deactivate, activate and enableActivity switch off and on. An
// activity without a view gives null, as does a view that has not been set, so callers must expect
// it.
xuiNode* vekApplication::activityView(int id) const {
    switch (id) {
    case kActivityMainMenu: return mainMenu;
    case kActivityMap: return map;
    case kActivityMissionSummary: return missionSummary;
    case kActivityEyeSpy: return eyeSpyArea;
    case kActivityPlaceGame: return placeGame;
    case kActivityJigSaw: return jigSawGame;
    case kActivityMatchTwo: return matchTwoGame;
    case kActivityBlockPuzzle: return blockPuzzleGame;
    case kActivitySpotDiff: return spotDiffGame;
    case kActivityTileGame: return tileGame;
    case kActivityTileRotGame: return tileRotGame;
    case kActivityWordSearch: return wordSearchGame;
    case kActivityMatchThree: return matchThreeGame;
    case kActivityFinalJigSaw: return finalJigSawGame;
    case kActivityFinalSilhouette: return finalSilhouettePuzzle;
    case kActivityFinalPuzzle:
        // The final puzzle has two possible views: selector 1 borrows the jigsaw's, any other
        // value takes finalPuzzle. The result can thus change for the same id when the selector
        // does.
        if (finaleSelector == 1) return finalJigSawGame;
        return finalPuzzle;
    default: return nullptr;
    }
}

// The counterpart of unloadGame, with the same thirteen ids. A new game needs a case in both and
// in activityView, or it is silently ignored there.
void vekApplication::enterGame(int id) {
    // Every visit may offer its game's how-to-play once, whether or not the game starts.
    howToPlayOffered = false;
    switch (id) {
    case kActivityEyeSpy: startEyeSpyScene(); return;
    case kActivityPlaceGame: enterPlaceGame(); return;
    case kActivityJigSaw: enterJigSawGame(); return;
    case kActivityMatchTwo: enterMatchTwoGame(); return;
    case kActivityBlockPuzzle: enterBlockPuzzleGame(); return;
    case kActivitySpotDiff: enterSpotDiffGame(); return;
    case kActivityTileGame: enterTileGame(); return;
    case kActivityTileRotGame: enterTileRotGame(); return;
    case kActivityWordSearch: enterWordSearchGame(); return;
    case kActivityMatchThree: enterMatchThreeGame(); return;
    case kActivityFinalJigSaw: enterFinalJigSaw(); return;
    case kActivityFinalSilhouette: enterFinalSilhouettePuzzle(); return;
    case kActivityFinalPuzzle: enterFinalPuzzle(); return;
    default: return;
    }
}

// The shared part of entering a mini game. The entry holds what differs in music, doors, panel and
// view, while setup does the game's own work, after the music has been chosen and before the doors
// begin to open.
void vekApplication::enterMiniGame(const vekMiniGameEntry& entry, const std::function<void()>& setup) {
    // Seeding comes before setup, so random draws made there start from this visit's tick count.
    seedRandom(gfSDLGetTicks());
    // A game with the theme that is already set lets the music run on without a fade.
    if (musicTheme != entry.theme) {
        fadeOutMusic();
        setMusicTheme(entry.theme);
    }
    // An empty std::function throws when called, so a game without extra work may pass one only
    // because of this test.
    if (setup) setup();
    if (entry.doors && miniGameDoors) miniGameDoors->open(kDoorsSeconds);
    // Without a panel the game still gets its setup, its doors and its pause target.
    if (devicePanel) {
        preparePanelForMiniGame(entry.panelText, entry.clockPaused);
        showSpecialItemCounters();
        setMiniGamePdaButtons(entry.hintEnabled, entry.hintShown, entry.skip);
        showMiniGameLabels(entry.activity, entry.bonus);
    }
    pointPauseAt(entry.view);
}

// The pause button and the unpause hot spot must name the same view, so they are set together
// here.
void vekApplication::pointPauseAt(xuiNode* view) {
    if (pauseButton) pauseButton->setUnderlay(view);
    pointUnpauseAt(view);
}

void vekApplication::unloadGame(int id) {
    switch (id) {
    case kActivityEyeSpy: unloadEyeSpyScene(); return;
    case kActivityPlaceGame: unloadPlaceGame(); return;
    case kActivityJigSaw: unloadJigSawGame(); return;
    case kActivityMatchTwo: unloadMatchTwoGame(); return;
    case kActivityBlockPuzzle: unloadBlockPuzzleGame(); return;
    case kActivitySpotDiff: unloadSpotDiffGame(); return;
    case kActivityTileGame: unloadTileGame(); return;
    case kActivityTileRotGame: unloadTileRotGame(); return;
    case kActivityWordSearch: unloadWordSearchGame(); return;
    case kActivityMatchThree: unloadMatchThreeGame(); return;
    case kActivityFinalJigSaw: unloadFinalJigSaw(); return;
    case kActivityFinalSilhouette: unloadFinalSilhouettePuzzle(); return;
    case kActivityFinalPuzzle: unloadFinalPuzzle(); return;
    default: return;
    }
}

namespace {

// The loaded content node gives its place back to the bound one and goes.
void restoreBound(vekGameContent& content) {
    xuiNode* parent = content.loaded ? content.loaded->getParent() : nullptr;
    // Replacing instead of removing and adding keeps the bound node at the loaded one's place
    // among its siblings. With no container as parent or no bound node, the loaded one is merely
    // detached.
    if (parent && parent->isA(xuiKindContainer) && content.bound)
        static_cast<xuiContainer*>(parent)->replaceChild(content.loaded, content.bound);
    else
        vekApplication::detachFromParent(content.loaded);
    delete content.loaded;
    content.loaded = nullptr;
}

}  // namespace

// Frees the document, then the loaded node. Both pointers end up null, so a second call changes
// nothing and does not ask for a repaint either.
void vekApplication::releaseGameContent(vekGameContent& content) {
    delete content.document;
    content.document = nullptr;
    if (!content.loaded) return;
    restoreBound(content);
    rootDocument.invalidateAll();
}

void vekApplication::unloadEyeSpyScene() {
    // sceneDocument is null after an unload, so calling this again before another scene is loaded
    // returns here.
    if (!eyeSpyArea || !eyeSpyObjects.bound || !eyeSpyPlaylist.bound || !sceneDocument) return;
    // Moves asked for during the last pass land before the scene's nodes go.
    vekTreeChanges::apply();
    sweepFoundItems();
    // A copy of the list is walked because returnToContainer may take nodes out of the area, which
    // would upset a loop over the live list. It runs from the last child to the first.
    const std::vector<xuiNode*> children = eyeSpyArea->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->isA(vekKindEyeSpyImage) || (*it)->isA(vekKindInteractiveStartItem) || (*it)->isA(vekKindInteractiveEndItem))
            static_cast<vekEyeSpyImage*>(*it)->returnToContainer();
    // The document goes only after the found items are swept and the images have been handed back,
    // so that no image is still lying in the area when its scene is deleted.
    delete sceneDocument;
    sceneDocument = nullptr;
    restoreBound(eyeSpyObjects);
    restoreBound(eyeSpyPlaylist);
    // Area and playlist refer to each other, so both links are set. One that still named the
    // loaded playlist would dangle, since restoreBound has just deleted it.
    auto* bound = static_cast<vekEyeSpyPlaylist*>(eyeSpyPlaylist.bound);
    eyeSpyArea->setFindList(bound);
    bound->setArea(eyeSpyArea);
    // Searched again only now, with the bound nodes back in the tree and the scene's own gone.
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
        // Without a profile both extra modes count as locked: the lock pictures and the disabled
        // buttons show, and the working buttons are hidden.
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
        // activate relies on this: it enables the summary again without starting the clock.
        stopClock();
        devicePanel->showLabel(kPdaItemsData, false);
        devicePanel->showLabel(kPdaItemsLeftLabel, false);
    }
    if (map && missionSummary)
        map->placeMiniIcons(static_cast<xuiContainer*>(findNodeByIdAndKind(L"miniicons", xuiKindContainer, missionSummary)));
    pointPauseAt(missionSummary);
}

// Serves the five games that show a hint by themselves; for other activities the call does
// nothing.
void vekApplication::showActivityHint() {
    switch (activity) {
    case kActivitySpotDiff:
        if (spotDiffGame) spotDiffGame->showHint();
        return;
    case kActivityTileGame:
        if (tileGame) tileGame->showHint();
        return;
    case kActivityPlaceGame:
        if (placeGame) placeGame->showHint();
        return;
    case kActivityWordSearch:
        if (wordSearchGame) wordSearchGame->showHint();
        return;
    case kActivityMatchThree:
        if (matchThreeGame) matchThreeGame->showHint();
        return;
    default:
        return;
    }
}

void vekApplication::skipPuzzle() {
    // The button goes off before the penalty and the completion, so a second press cannot charge
    // the player again.
    if (devicePanel) devicePanel->enableButton(kPdaSkipButton, false);
    // Taken before the game is completed, so whatever the completion does with the score already
    // sees the penalty.
    if (scoreKeeper) scoreKeeper->applySkipPenalty();
    switch (activity) {
    case kActivityTileGame:
        if (tileGame) tileGame->complete();
        return;
    case kActivityTileRotGame:
        if (tileRotGame) tileRotGame->complete();
        return;
    case kActivityJigSaw:
        if (jigSawGame) jigSawGame->solve();
        return;
    case kActivityWordSearch:
        if (wordSearchGame) wordSearchGame->finish();
        return;
    // This game is ended by the application, which hides the board's tiles and reports the
    // completion, not by a call on the game.
    case kActivityMatchTwo: finishMatchTwoGame(); return;
    case kActivityMatchThree:
        if (matchThreeGame) matchThreeGame->complete();
        return;
    case kActivityBlockPuzzle:
        if (blockPuzzleGame) blockPuzzleGame->complete();
        return;
    default: return;
    }
}

// The screen-entered step of a game's screen, after its fade in or out alike.
void vekApplication::onGameScreenFadeDone(int id) {
    switch (id) {
    case kScreenSpotDiff: showSpotDiffHowToPlay(); return;
    case kScreenTileGame: showTileGameHowToPlay(); return;
    case kScreenTileRotGame: showTileRotGameHowToPlay(); return;
    case kScreenPlaceGame: showPlaceGameHowToPlay(); return;
    case kScreenJigSaw: showJigSawHowToPlay(); return;
    case kScreenWordSearch: showWordSearchHowToPlay(); return;
    case kScreenMatchTwo: showMatchTwoHowToPlay(); return;
    case kScreenBlockPuzzle: showBlockPuzzleHowToPlay(); return;
    // The exception: play is resumed here, and the buttons depend on whether it is the profile's
    // first visit.
    case kScreenMatchThree: resumeMatchThree(); return;
    case kScreenFinalJigSaw:
        preFadeWait = 0.0f;
        showFinalJigSawHowToPlay();
        return;
    case kScreenFinalSilhouette:
        preFadeWait = 0.0f;
        showFinalPuzzleHowToPlay(0);
        return;
    case kScreenFinalPuzzle:
        preFadeWait = 0.0f;
        // Without a profile the value is 0, the same as the silhouette puzzle passes.
        showFinalPuzzleHowToPlay(currentProfile ? currentProfile->finalpuzzle : 0);
        return;
    default: return;
    }
}

void vekApplication::pauseActivity(bool paused) {
    switch (activity) {
    case kActivityMap:
        // The map is told whether its buttons are active, so the flag is reversed; the other three
        // take the paused state as it is.
        if (map) map->setButtonsActive(!paused);
        return;
    case kActivityEyeSpy:
        if (eyeSpyArea) eyeSpyArea->setFrozen(paused);
        return;
    case kActivityWordSearch:
        if (wordSearchGame) wordSearchGame->setPaused(paused);
        return;
    case kActivityMatchThree:
        if (matchThreeGame) matchThreeGame->setPaused(paused);
        return;
    default:
        return;
    }
}

void vekApplication::onDeviceDelayDone() {
    constexpr float kSlideSeconds = 0.25f;
    if (devicePanel && devicePanel->isSlidDown()) devicePanel->slideUp(kSlideSeconds);
}

// Lowers the panel for the main menu with a time of 0. It passes both 0 and 1 as second value,
// where preparePanelForMiniGame passes just 0.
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
    // Hands the panel its own current mode, so the relaxed setting itself stays as it was. A panel
    // without a clock skips this.
    if (devicePanel->getClock()) devicePanel->setRelaxedMode(devicePanel->isRelaxed());
    devicePanel->pauseClock(clockPaused);
    devicePanel->showText(panelText);
    devicePanel->slideDown(0.0f, 0);
}

}  // namespace vek
