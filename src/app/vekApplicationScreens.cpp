// The screen state machine: requests, fades through black and cross-fades of one captured view,
// the splash sequence, and the switch between activities.
#include <algorithm>

#include "vekApplication.h"
#include "vekImage.h"
#include "vekMainMenu.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiMusicPlayer.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"

namespace vek {

namespace {

// One splash picture takes 1.25 s in, 0.5 s hold and 1.25 s out, so about 3 s in all.
constexpr float kSplashFadeSeconds = 1.25f;
constexpr float kSplashHoldSeconds = 0.5f;
constexpr float kTitleCrossFadeSeconds = 1.0f;
constexpr float kTitleRequestSeconds = 0.25f;
constexpr float kTitleHoldSeconds = 5.75f;
constexpr float kTitleFadeOutSeconds = 0.6f;
// Longer than the title stays up: the 5.75 s hold plus the 0.6 s fade-out make 6.35 s, so the fog
// is still moving when onTitleFadedOut hides it.
constexpr float kFogDriftSeconds = 7.0f;
constexpr float kMenuFromSceneSeconds = 1.0f;
constexpr float kMenuFadeSeconds = 0.2f;
constexpr float kSceneFadeSeconds = 0.5f;
// In milliseconds, unlike its neighbours, because setScreen hands it straight to startScreenFade;
// fadeInScreen and fadeOutScreen take seconds and multiply by 1000 themselves.
constexpr float kGameFadeMilliseconds = 1000.0f;
constexpr float kTitleMusicFadeSeconds = 0.25f;
constexpr float kDeviceDelaySeconds = 0.1f;

bool hasTexture(xuiImage* image) { return image && image->getTexture(); }

}  // namespace

// Null is a normal answer here: it comes back for ids not listed and for views that do not exist
// at the moment. The fade methods and nextSplashScreen take it to mean that there is nothing to
// show.
xuiNode* vekApplication::screenView(int id) const {
    switch (id) {
    case kScreenDistributor: return distributorSplash;
    case kScreenPublisher: return publisherSplash;
    case kScreenMaker: return makerSplash;
    case kScreenTitleBackground: return titleBackground;
    case kScreenTitle: return title;
    case kScreenMainMenu: return mainMenu;
    case kScreenMap: return activityView(kActivityMap);
    case kScreenEyeSpy: return activityView(kActivityEyeSpy);
    case kScreenSpotDiff: return activityView(kActivitySpotDiff);
    case kScreenTileGame: return activityView(kActivityTileGame);
    case kScreenTileRotGame: return activityView(kActivityTileRotGame);
    case kScreenPlaceGame: return activityView(kActivityPlaceGame);
    case kScreenJigSaw: return activityView(kActivityJigSaw);
    case kScreenWordSearch: return activityView(kActivityWordSearch);
    case kScreenMatchTwo: return activityView(kActivityMatchTwo);
    case kScreenMatchThree: return activityView(kActivityMatchThree);
    case kScreenBlockPuzzle: return activityView(kActivityBlockPuzzle);
    case kScreenFinalJigSaw: return activityView(kActivityFinalJigSaw);
    case kScreenMissionSummary: return missionSummary;
    case kScreenFinalSilhouette: return activityView(kActivityFinalSilhouette);
    case kScreenFinalPuzzle: return activityView(kActivityFinalPuzzle);
    default: return nullptr;
    }
}

// ---- Requests ----

void vekApplication::setScreen(int id, bool crossFade) {
    // Recorded before anything else, because a request may start with a fade-out while screen
    // still names the old screen. onScreenFadeDone reads it later to learn where the fade was
    // leading.
    requestedScreen = id;
    switch (id) {
    case kScreenDistributor:
    case kScreenPublisher:
    case kScreenMaker:
    case kScreenTitleBackground:
        fadeInScreen(id, kSplashFadeSeconds, false);
        return;
    case kScreenTitle:
        fadeInScreen(id, kTitleRequestSeconds, true);
        return;
    case kScreenMainMenu:
        // Leaving a scene for the menu gets a one-second cross-fade; from any other screen the
        // menu comes up from black in 0.2 s.
        if (screen == kScreenEyeSpy)
            fadeInScreen(id, kMenuFromSceneSeconds, true);
        else
            fadeInScreen(id, kMenuFadeSeconds, false);
        return;
    case kScreenEyeSpy:
        fadeOutMusic();
        // A scene with its own track starts it directly, so musicTheme has to be set by hand on
        // that path. The count() test comes first because operator[] would insert an empty entry
        // for an unknown scene.
        if (!sceneName.empty() && sceneMusic.count(sceneName)) {
            playMusicTrack(sceneMusic[sceneName]);
            musicTheme = kThemeEyeSpy;
        } else {
            setMusicTheme(kThemeEyeSpy);
        }
        // Only the fade-out of the present screen starts here, and screen keeps its old value.
        // Coming from the map, onScreenFadeDone(false) then finds requestedScreen set to
        // kScreenEyeSpy and calls onMapFadedOutForScene, provided sceneName is not empty.
        fadeOutScreen(screen, kSceneFadeSeconds);
        return;
    case kScreenWithoutView:
    case kScreenMatchThreeLevelFile:
        // These two screens have no view to fade, so the activity changes at once and no fade
        // callback follows.
        setActivity(id == kScreenWithoutView ? kActivityNoGame12 : kActivityNoGame16);
        xuiUpdateTraversal(frameTime).traverse(&rootDocument);
        previousScreen = screen;
        screen = id;
        return;
    case kScreenMap:
    case kScreenSpotDiff:
    case kScreenTileGame:
    case kScreenTileRotGame:
    case kScreenPlaceGame:
    case kScreenJigSaw:
    case kScreenWordSearch:
    case kScreenMatchTwo:
    case kScreenMatchThree:
    case kScreenBlockPuzzle:
    case kScreenFinalJigSaw:
    case kScreenMissionSummary:
    case kScreenFinalSilhouette:
    case kScreenFinalPuzzle:
        break;
    default:
        return;
    }
    // The silhouette does not start yet: the jigsaw fades out first and screen still names it, so
    // the end of the fade reaches onGameScreenFadeDone with kScreenFinalJigSaw.
    if (id == kScreenFinalSilhouette && screen == kScreenFinalJigSaw) {
        fadeOutScreen(kScreenFinalJigSaw, kSceneFadeSeconds);
        return;
    }
    // The activity is switched before the fade starts, since entering it can set up the view that
    // screenView looks up below. The update pass then runs over the new tree before
    // startScreenFade draws or captures it.
    setActivity(activityOfScreen(id));
    xuiUpdateTraversal(frameTime).traverse(&rootDocument);
    previousScreen = screen;
    screen = id;
    // The caller's choice counts for the map and the final jigsaw only; the other screens that get
    // this far always cross-fade.
    bool cross = (id == kScreenMap || id == kScreenFinalJigSaw) ? crossFade : true;
    if (xuiNode* view = screenView(id))
        startScreenFade(0.0f, 1.0f, kGameFadeMilliseconds, view, vekFadeEvent::kFadeIn, cross, nullptr);
}

// kScreenEyeSpy is left out and gives kActivityNone, as setScreen deals with it before asking. A
// new screen that should reach the common path of setScreen needs an entry here as well as in
// screenView.
int vekApplication::activityOfScreen(int id) {
    switch (id) {
    case kScreenMap: return kActivityMap;
    case kScreenSpotDiff: return kActivitySpotDiff;
    case kScreenTileGame: return kActivityTileGame;
    case kScreenTileRotGame: return kActivityTileRotGame;
    case kScreenPlaceGame: return kActivityPlaceGame;
    case kScreenJigSaw: return kActivityJigSaw;
    case kScreenWordSearch: return kActivityWordSearch;
    case kScreenMatchTwo: return kActivityMatchTwo;
    case kScreenMatchThree: return kActivityMatchThree;
    case kScreenBlockPuzzle: return kActivityBlockPuzzle;
    case kScreenFinalJigSaw: return kActivityFinalJigSaw;
    case kScreenMissionSummary: return kActivityMissionSummary;
    case kScreenFinalSilhouette: return kActivityFinalSilhouette;
    case kScreenFinalPuzzle: return kActivityFinalPuzzle;
    default: return kActivityNone;
    }
}

void vekApplication::fadeInScreen(int id, float seconds, bool crossFade, vekCompletion completion) {
    // Whatever the splash document lacks, the title and the menu come after the game data.
    if (id >= kScreenTitleBackground && id <= kScreenMainMenu) ensureGameData();
    // Both are set before the view is looked up. onScreenFadeDone switches on screen, so even when
    // the view is missing it must already name the new screen for the sequence to go on from
    // there.
    previousScreen = screen;
    screen = id;
    xuiNode* view = screenView(id);
    if (!view) {
        // A splash picture that is missing is passed over as if it had been shown, so that the
        // sequence goes on to the menu.
        if (isSplashScreen(id)) onScreenFadeDone(true);
        return;
    }
    startScreenFade(0.0f, 1.0f, seconds * 1000.0f, view, vekFadeEvent::kFadeIn, crossFade, completion);
}

void vekApplication::fadeOutScreen(int id, float seconds, vekCompletion completion) {
    xuiNode* view = screenView(id);
    if (!view) {
        // A missing splash view counts as already faded out, but only if it is the current screen.
        // Together with the same rule in fadeInScreen this passes over a missing picture within
        // one call, without waiting for a frame.
        if (isSplashScreen(id) && id == screen) onScreenFadeDone(false);
        return;
    }
    startScreenFade(1.0f, 0.0f, seconds * 1000.0f, view, vekFadeEvent::kFadeOut, false, completion);
}

// Starts a fade on the one shared screenFade and installs the hook that draws it. The values run
// from 0 to 1 for a fade-in and from 1 to 0 for a fade-out. A view inside the root document is
// faded as part of the whole frame, any other is captured by itself.
void vekApplication::startScreenFade(float start, float end, float milliseconds, xuiNode* view, int kind,
                                     bool crossFade, vekCompletion completion) {
    screenFade.begin(start, end, milliseconds, kind, completion);
    if (view->liesWithin(&rootDocument)) {
        // The view is one part of the screen (the device panel and the doors lie outside it):
        // the fade shows the whole frame, with the view frozen where it stands.
        screenFade.holdInPlace(view);
        if (crossFade) {
            // The new scene is drawn once into the picture, after the view has been frozen, and
            // crossFadeHook then only blends that picture. Its alpha is put back to 255 first
            // because the hook changes it on each frame.
            xuiRenderContext context(&screenFade.picture);
            screenFade.picture.setAlpha(255);
            renderScene(context, true);
        }
        // The first frame after the fade draws everything anew.
        rootDocument.invalidateAll();
    } else {
        screenFade.captureView(view, false);
    }
    // Black fades in both directions share one hook, since only the start and end values differ.
    // The hook stays in place until finishScreenFade clears it.
    renderHook = crossFade ? crossFadeHook : blackFadeHook;
    renderHookData = &screenFade;
    hookOwner = this;
    transitionRunning = true;
}

// ---- The fade hooks ----

bool vekApplication::crossFadeHook(xuiRenderContext* ctx, vekApplication* app, vekEvent*, float dt) {
    vekFadeScreenEvent& fade = app->screenFade;
    fade.elapsed += dt;
    float a = fade.alphaAt(fade.elapsed);
    ctx->setClip(kScreenRect);
    fade.picture.setAlpha(std::clamp(static_cast<int>(a * 255.0f), 0, 255));
    ctx->drawTexture(kScreenRect, &fade.picture, 0, 0);
    if (fade.reached(a)) app->finishScreenFade();
    return false;
}

bool vekApplication::blackFadeHook(xuiRenderContext* ctx, vekApplication* app, vekEvent*, float dt) {
    // The hold on a finished picture is spent here: the fade-out has already been started, but its
    // clock stands still until the wait has run out. In the meantime the hook draws nothing and
    // returns true.
    if (app->preFadeWait > 0.0f) {
        app->preFadeWait -= dt;
        return true;
    }
    app->preFadeWait = 0.0f;
    vekFadeScreenEvent& fade = app->screenFade;
    fade.elapsed += dt;
    float a = fade.alphaAt(fade.elapsed);
    // The content is drawn afresh on each frame before the black goes over it. Laying black over
    // the previous frame's result would add up and darken the picture too fast.
    if (fade.holdsInPlace()) {
        app->renderScene(*ctx, true);
    } else {
        fade.privateDocument.invalidateAll();
        xuiInvalidateTraversal().traverse(&fade.privateDocument);
        xuiRenderingTraversal(ctx).traverse(&fade.privateDocument);
        fade.privateDocument.clearInvalidRegion();
    }
    ctx->setClip(kScreenRect);
    ctx->setColor(0, 0, 0);
    // The black is the inverse of the fade value: at a = 0.25 its alpha is 191, at a = 1 it is 0
    // and the view shows in full. The clamp keeps values outside 0 to 1 within the alpha range.
    ctx->setAlpha(std::clamp(static_cast<int>((1.0f - a) * 255.0f), 0, 255));
    ctx->fillRect(kScreenRect);
    if (fade.reached(a)) app->finishScreenFade();
    return false;
}

// Ends the fade in a fixed order: the view goes back and the hook is cleared before
// onScreenFadeDone, which often starts the next fade and installs a hook of its own. Clearing it
// afterwards would stop that new fade.
void vekApplication::finishScreenFade() {
    bool wholeScene = screenFade.holdsInPlace();
    screenFade.restoreView();
    if (wholeScene) rootDocument.invalidateAll();
    transitionRunning = false;
    renderHook = nullptr;
    // Copied beforehand because onScreenFadeDone may begin another fade on the same screenFade,
    // with another completion. The one belonging to the finished fade runs last.
    vekCompletion completion = screenFade.completion;
    onScreenFadeDone(screenFade.kind == vekFadeEvent::kFadeIn);
    if (completion) (this->*completion)();
}

void vekApplication::delayHook(vekApplication* app, vekEvent* data, float dt) {
    auto* wait = static_cast<vekDelayEvent*>(data);
    wait->elapsed += dt;
    if (wait->elapsed < wait->duration) return;
    // Cleared before the call, so that a hook installed by onDeviceDelayDone is not wiped out.
    app->updateHook = nullptr;
    app->onDeviceDelayDone();
}

// ---- What follows the end of a fade ----

void vekApplication::onScreenFadeDone(bool fadedIn) {
    // Drives the whole sequence: each case is entered once when its screen has come in and, if it
    // fades out, again when it has gone. Most splash cases answer the first with a fade-out and
    // the second with the next screen's fade-in.
    switch (screen) {
    case kScreenDistributor:
    case kScreenPublisher:
        if (fadedIn) {
            // The wait is set before the fade-out is started and is used up by blackFadeHook, so
            // the picture stands for half a second at full brightness.
            preFadeWait = kSplashHoldSeconds;
            fadeOutScreen(screen, kSplashFadeSeconds);
        } else {
            fadeInScreen(screen == kScreenDistributor ? nextSplashScreen() : kScreenMaker, kSplashFadeSeconds,
                         false);
        }
        return;
    case kScreenMaker:
        if (fadedIn) {
            // The data is asked for while the maker's picture stands fully visible, before its
            // fade-out begins.
            ensureGameData();
            fadeOutScreen(kScreenMaker, kSplashFadeSeconds);
        } else {
            preFadeWait = 0.0f;
            setMusicTheme(kThemeMainMenu);
            fadeInScreen(kScreenTitleBackground, kSplashFadeSeconds, false);
        }
        return;
    case kScreenTitleBackground:
        if (fadedIn) onTitleBackgroundFadedIn();
        return;
    case kScreenTitle:
        if (fadedIn)
            onTitleFadedIn();
        else
            onTitleFadedOut();
        return;
    case kScreenMainMenu:
        if (fadedIn)
            onMainMenuFadedIn();
        else
            setActivity(kActivityMainMenu);
        return;
    case kScreenMap:
        if (fadedIn)
            onMapScreenFadedIn();
        else if (requestedScreen == kScreenEyeSpy && !sceneName.empty())
            onMapFadedOutForScene();
        return;
    case kScreenEyeSpy:
        if (fadedIn) {
            // The delay object is used again for each scene, so its clock has to start from zero.
            delay.elapsed = 0.0f;
            delay.duration = kDeviceDelaySeconds;
            updateHook = delayHook;
            updateHookData = &delay;
            hookOwner = this;
        }
        return;
    default:
        onGameScreenFadeDone(screen);
        return;
    }
}

void vekApplication::onTitleBackgroundFadedIn() {
    if (titleOverlay) {
        titleOverlay->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        titleOverlay->invalidate();
        lendToRootDocument(titleOverlay);
    }
    playTitleSound();
    // Any remaining wait is dropped: the cross-fade below would not use it up, and it would still
    // be there for a later black fade.
    preFadeWait = 0.0f;
    fadeInScreen(kScreenTitle, kTitleCrossFadeSeconds, true);
}

void vekApplication::onTitleFadedIn() {
    startFogDrift(fogOverlayLeft, {0, 250});
    startFogDrift(fogOverlayRight, {-400, 250});
    // The title holds for 5.75 s while the fog drifts, because the fade-out started below counts
    // this wait down first.
    preFadeWait = kTitleHoldSeconds;
    fadeOutScreen(kScreenTitle, kTitleFadeOutSeconds);
}

void vekApplication::startFogDrift(vekImage* fog, xuiPoint target) {
    if (!fog) return;
    fog->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    lendToRootDocument(fog);
    fog->invalidate();
    fog->startMove(target, kFogDriftSeconds);
}

void vekApplication::onTitleFadedOut() {
    // The overlays lie in the root document until the splash document goes; the menu's fade
    // draws that document whole, and the overlays belong to the title.
    for (xuiNode* overlay : {static_cast<xuiNode*>(titleOverlay), static_cast<xuiNode*>(fogOverlayLeft),
                             static_cast<xuiNode*>(fogOverlayRight)})
        showNode(overlay, false);
    if (musicPlayer) {
        musicPlayer->setFadeInTime(kTitleMusicFadeSeconds);
        musicPlayer->setFadeOutTime(kTitleMusicFadeSeconds);
    }
    // The minimize button is drawn only in fullscreen mode.
    if (minimizeButton) minimizeButton->changeFlags(xuiFlagRender, options.fullscreen);
    showVersionText = false;
    refreshMainMenuButtons();
    fadeInScreen(kScreenMainMenu, kSplashFadeSeconds, false);
}

void vekApplication::onMainMenuFadedIn() {
    // The splash document is let go only now, when the menu's fade-in is complete and the title
    // pictures are no longer needed.
    unloadSplashDocument();
    setActivity(kActivityMainMenu);
    if (currentProfile && profileWantsFirstTimeRestart()) {
        enableActivity(false);
        preFadeWait = 0.0f;
        openDialog(kDlgFirstTimeRestartGame, 2, 0.2f);
    }
}

// Picks the screen after the current one. At the start a splash needs a texture, not just a node,
// to be chosen; after the distributor an existing view is enough. The later steps are fixed, since
// fadeInScreen itself passes over missing splash views.
int vekApplication::nextSplashScreen() const {
    auto exists = [this](int id) { return screenView(id) != nullptr; };
    auto firstOf = [&](std::initializer_list<int> ids) {
        for (int id : ids)
            if (exists(id)) return id;
        return static_cast<int>(kScreenNone);
    };
    switch (screen) {
    case kScreenNone:
        if (hasTexture(distributorSplash)) return kScreenDistributor;
        if (hasTexture(publisherSplash)) return kScreenPublisher;
        if (hasTexture(makerSplash)) return kScreenMaker;
        return firstOf({kScreenTitleBackground, kScreenTitle, kScreenMainMenu});
    case kScreenDistributor:
        return firstOf({kScreenPublisher, kScreenMaker, kScreenTitleBackground, kScreenTitle, kScreenMainMenu});
    case kScreenPublisher: return kScreenMaker;
    case kScreenMaker: return kScreenTitleBackground;
    case kScreenTitleBackground: return kScreenTitle;
    case kScreenTitle: return kScreenMainMenu;
    case kScreenMainMenu: return kScreenMaker;
    default: return kScreenNone;
    }
}

// ---- Activities ----

void vekApplication::setActivity(int id) {
    if (id == activity) return;
    rootDocument.invalidateAll();
    int old = activity;
    leaveActivity(old, id);
    enterActivity(old, id);
    xuiNode* view = activityView(id);
    repaint(view);
    showNode(view, true);
    rootDocument.invalidateAll();
    // Assigned last, so code that runs during leaving and entering still sees the old activity.
    activity = id;
}

void vekApplication::leaveActivity(int old, int next) {
    switch (old) {
    case kActivityMainMenu:
        showNode(mainMenuOverlay, false);
        if (mainMenu) leaveMainMenu();
        break;
    case kActivityEyeSpy:
        stopTimeWarningSound();
        break;
    case kActivitySpotDiff:
        // On the way to the main menu the round is not stored here.
        if (next != kActivityMainMenu) storeSpotDiffRound();
        break;
    default:
        break;
    }
    showNode(activityView(old), false);
}

void vekApplication::enterActivity(int old, int next) {
    switch (next) {
    case kActivityMainMenu:
        // At the first entry after start there is no earlier activity, and so nothing is saved.
        if (old != kActivityNone) savePlayer(true);
        setMusicTheme(kThemeMainMenu);
        unloadGamesExcept(next);
        enterMainMenu();
        return;
    case kActivityMap:
        if (old != kActivityMainMenu) {
            fadeOutMusic();
            setMusicTheme(kThemeMainMenu);
        }
        // The map returns without calling unloadGamesExcept, so a scene just left is not unloaded
        // by this step.
        if (old == kActivityEyeSpy) storeSceneBookkeeping();
        skipSceneBookkeeping = false;
        enterMap();
        return;
    case kActivityMissionSummary:
        savePlayer(false);
        enterMissionSummary();
        return;
    case kActivityEyeSpy:
    case kActivitySpotDiff:
    case kActivityPlaceGame:
        savePlayer(profileInUnlimitedMode());
        break;
    case kActivityNoGame11:
    case kActivityNoGame12:
    case kActivityNoGame16:
        // These activities have no game to enter: nothing is saved or unloaded, though
        // leaveActivity has already hidden the previous view.
        return;
    default:
        savePlayer(false);
        break;
    }
    unloadGamesExcept(next);
    // The limit is set only when a finale is entered straight from the main menu; from any other
    // activity the existing limit stands. It has to come before enterGame.
    if ((next == kActivityFinalSilhouette || next == kActivityFinalPuzzle) && old == kActivityMainMenu)
        setFinaleClockLimit(next == kActivityFinalSilhouette ? 1200.0f : 1800.0f);
    enterGame(next);
}

// Unloads the listed games except the one being entered. The two jigsaw activities keep each
// other: for kActivityJigSaw 11 of the 13 are unloaded, for kActivityMainMenu all 13. The scene
// game also stays when id is the map or the mission summary.
void vekApplication::unloadGamesExcept(int id) {
    static constexpr int kOrder[] = {kActivityEyeSpy,      kActivitySpotDiff,    kActivityTileGame,
                                     kActivityTileRotGame, kActivityPlaceGame,   kActivityWordSearch,
                                     kActivityMatchTwo,    kActivityMatchThree,  kActivityBlockPuzzle,
                                     kActivityJigSaw,      kActivityFinalJigSaw, kActivityFinalSilhouette,
                                     kActivityFinalPuzzle};
    bool keepsJigSaws = id == kActivityJigSaw || id == kActivityFinalJigSaw;
    for (int game : kOrder) {
        if (game == id) continue;
        if (game == kActivityEyeSpy && (id == kActivityMap || id == kActivityMissionSummary)) continue;
        if (keepsJigSaws && (game == kActivityJigSaw || game == kActivityFinalJigSaw)) continue;
        unloadGame(game);
    }
}

}  // namespace vek
