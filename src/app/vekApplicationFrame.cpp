// One frame per timer tick, the routing of input, and the window's activation and mode.
#include <algorithm>

#include "gf.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyPlaylist.h"
#include "vekFloatingPoints.h"
#include "vekEditBox.h"
#include "vekFinalPuzzleObject.h"
#include "vekBlockPuzzleGameBlock.h"
#include "vekJigSawGamePiece.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekMap.h"
#include "vekMatchThreeGame.h"
#include "vekPickingTraversal.h"
#include "vekTreeChanges.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiEventTraversal.h"
#include "xuiFont.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiMusicPlayer.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiTextAnchor.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"

namespace vek {

namespace {

// The right edge falls at 720 + 80 = 800 and the bottom at 580 + 20 = 600. The same rectangle is
// both the clip and the origin of the text, so a longer version string is cut off at the edge.
constexpr xuiRect kVersionTextArea{720, 580, 80, 20};
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int kAllFlags = xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

}  // namespace

// The first call has no earlier tick to measure from, so it takes the present one and runs a frame
// of 0 seconds. setFullscreen also calls this directly; the next timer tick then measures only
// from that extra frame.
void vekApplication::frameTick() {
    uint32_t now = gfSDLGetTicks();
    if (!ticking) previousTicks = now;
    ticking = true;
    // The unsigned difference survives the wrap of the tick counter: from 0xFFFFFFF0 to 0x10 is 32
    // ms, or 0.032 s. The signed cast turns a small step backwards into a negative time, which
    // runFrame raises to 0.
    float seconds = static_cast<float>(static_cast<int32_t>(now - previousTicks)) / 1000.0f;
    previousTicks = now;
    runFrame(seconds);
}

void vekApplication::runFrame(float seconds) {
    // After a long stall the game moves on by kMaxFrameTime at most; the rest of the lost time is
    // dropped and not made up in later frames.
    frameTime = std::clamp(seconds, 0.0f, kMaxFrameTime);
    updateCursorByPicking();
    updateMapCursor();
    updateFinalPuzzleCursor();
    xuiUpdateTraversal(frameTime).traverse(&rootDocument);
    // The hook runs after the tree's own update and before vekTreeChanges::apply, so tree changes
    // it queues still take effect in this frame, and the invalidation after that sees the changed
    // tree.
    if (updateHook) updateHook(hookOwner, updateHookData, frameTime);
    vekTreeChanges::apply();
    xuiInvalidateTraversal().traverse(&rootDocument);

    xuiRenderContext context(screenTexture);
    // A render hook that returns false has taken over the picture, and renderScene is left out.
    // The version text and the flip follow in both cases.
    bool renderNormally = !renderHook || renderHook(&context, hookOwner, renderHookData, frameTime);
    if (renderNormally) renderScene(context, false);
    if (showVersionText) renderVersionText(context);
    gfSDLFlip(display);

    // The flag has to be cleared before the call, because deactivate() puts itself off again while
    // it is set. If a transition is still running, deactivate() sets it anew and the next frame
    // tries again.
    if (deactivationDeferred) {
        deactivationDeferred = false;
        deactivate();
    }
}

// Only the invalid rectangles are drawn again. Where translucent controls lie over nothing
// opaque (the device panel below a mini-game, a veil), a rectangle drawn over what the last frame
// left would add one more coat each time and keep what moved away showing through; from black
// it comes out as the first frame drew it.
void vekApplication::renderScene(xuiRenderContext& context, bool whole) {
    // The caller's invalidation pass has already run by now, so marking everything invalid needs a
    // second pass before the region is read.
    if (whole) {
        rootDocument.invalidateAll();
        xuiInvalidateTraversal().traverse(&rootDocument);
    }
    // With nothing invalid the target is left untouched and the last picture simply stays.
    if (!rootDocument.hasInvalidRegion()) return;
    if (whole || rootHoldsPicture()) {
        context.setClip(kScreenRect);
        for (const xuiRect& r : rootDocument.getInvalidRegion()) context.clearRect(r, kOpaqueBlack);
    }
    xuiRenderingTraversal(&context).traverse(&rootDocument);
    // Emptied only after the drawing; left as it is, the next frame would draw the same rectangles
    // again.
    rootDocument.clearInvalidRegion();
}

// A splash picture is drawn by its fade and stays on the screen; the root document only lays
// the title's overlays over it.
bool vekApplication::rootHoldsPicture() const {
    // A screen without a view counts as held by the root, so its rectangles are cleared to black
    // as well. Only a view that lies outside the root document gives false.
    xuiNode* view = screenView(screen);
    return !view || view->liesWithin(&rootDocument);
}

void vekApplication::renderVersionText(xuiRenderContext& context) {
    if (!debugFont || !screenTexture) return;
    context.setClip(kVersionTextArea);
    context.setFont(debugFont);
    context.setAlignment(xuiAlignLeft);
    context.setTextAnchor(3);
    context.drawTextLine(fileVersionText, kVersionTextArea.x, kVersionTextArea.y);
}

// ---- The cursor ----

void vekApplication::updateCursorByPicking() {
    // During a transition the cursor keeps the shape it had when the transition began.
    if (!cursor || transitionRunning) return;
    xuiPoint mouse = getMousePosition();
    updateCursorAt(mouse.x, mouse.y);
}

// The arrow is the fallback when nothing under the point claims the cursor. In a frame,
// updateMapCursor and updateFinalPuzzleCursor run after this, so a shape they set wins.
void vekApplication::updateCursorAt(int x, int y) {
    if (cursor && !pickCursorAt(&rootDocument, x, y, true)) cursor->setShape(L"arrow");
}

// Asks the node under the point for the cursor; a use node is asked for what it shows.
bool vekApplication::pickCursorAt(xuiNode* root, int x, int y, bool direct) {
    xuiControl* picked = vekPickingTraversal().pickAt(root, x, y, -1);
    if (!picked) return false;
    // The search starts over inside the used control with the same point, and direct becomes false
    // for whatever is found there. A use node that shows nothing claims no cursor.
    if (picked->isA(xuiKindUse)) {
        xuiControl* used = static_cast<xuiUse*>(picked)->getUsed();
        return used && pickCursorAt(used, x, y, false);
    }
    if (picked->isA(xuiKindButton)) {
        // A button hit directly must pass the test for traversal, update, render and events, or
        // the arrow is shown. One reached through a use node skips the test, whatever its own
        // flags are.
        if (direct && !picked->hasFlags(kAllFlags)) return false;
        return static_cast<xuiButton*>(picked)->applyCursor(cursor);
    }
    if (picked->isA(vekKindEditBox)) return static_cast<vekEditBox*>(picked)->applyCursor(cursor);
    if (vekFinalPuzzleObject::isOne(picked))
        return static_cast<vekFinalPuzzleObject*>(picked)->applyCursor(cursor);
    if (picked->isA(vekKindBlockPuzzleGameBlock)) return static_cast<vekBlockPuzzleGameBlock*>(picked)->applyCursor(cursor);
    if (picked->isA(vekKindJigSawGamePiece)) return static_cast<vekJigSawGamePiece*>(picked)->applyCursor(cursor);
    if (picked == minimizeButton) {
        cursor->setShape(L"hand");
        return true;
    }
    return false;
}


void vekApplication::suspendFloatingPoints(bool suspend, bool hide) {
    if (!mainDocument) return;
    // The search goes exactly two levels down: groups directly under the main document, then their
    // direct children. Floating points placed anywhere else are not reached.
    for (xuiNode* child : mainDocument->getChildren()) {
        if (!child->isA(xuiKindGroup)) continue;
        for (xuiNode* popup : static_cast<xuiGroup*>(child)->getChildren())
            if (popup->isA(vekKindFloatingPoints)) static_cast<vekFloatingPoints*>(popup)->suspend(suspend, hide);
    }
}

// ---- Input ----

void vekApplication::routeInput(const xuiEvent& event) {
    // This comes before the transition check, so fullscreen can be left even while a transition
    // drops all other input.
    if (minimizeButton && options.fullscreen) {
        xuiRect area = minimizeButton->absoluteBounds();
        if (area.containsPoint(event.x, event.y)) {
            setFullscreen(false);
            return;
        }
    }
    if (transitionRunning) return;
    xuiEventTraversal(event).traverse(&rootDocument);
    // Tree changes queued by event handlers are applied once the traversal has ended, so the tree
    // does not change under it, and without waiting for the next frame.
    vekTreeChanges::apply();
}

// ---- Window activation ----

void vekApplication::deactivate() {
    // The music stops before any of the early returns, so it pauses even when the rest is put off
    // or a dialog is up.
    if (musicPlayer) musicPlayer->fadeOutAndPause();
    musicPausedByDeactivation = true;
    // While a transition runs, only the wish is recorded; runFrame calls this again at the end of
    // a frame.
    if (transitionRunning || deactivationDeferred) {
        deactivationDeferred = true;
        return;
    }
    if (dialogState != 0) return;
    // A second deactivation with no activation in between must not come through here, or the
    // button states kept for the return would be replaced by the disabled ones.
    if (!pausedByDeactivation) {
        // Match three pauses first: a tutorial step that the pause closes gives the panel back,
        // which is then remembered as it is for the return.
        if (activity == kActivityMatchThree && matchThreeGame) matchThreeGame->setPaused(true);
        suspendFloatingPoints(true, true);
        enablePdaButtons(false, true, true);
    }
    switch (activity) {
    case kActivityNone:
    case kActivityNoGame11:
    case kActivityNoGame12:
    case kActivityNoGame16:
        return;
    case kActivityMainMenu:
        pausedByDeactivation = true;
        return;
    // The panel's clock is left alone here, just as enableActivity leaves it alone on the map.
    case kActivityMap:
        pausedByDeactivation = true;
        if (map) map->dimButtons(true);
        enableNode(activityView(activity), false);
        onMapPauseChanged(true);
        return;
    case kActivityEyeSpy:
        pausedByDeactivation = true;
        if (devicePanel) devicePanel->pauseClock(true);
        if (eyeSpyArea && eyeSpyArea->getFindList()) eyeSpyArea->getFindList()->setHidden(true);
        enableNode(eyeSpyArea, false);
        stopTimeWarningSound();
        return;
    default:
        pausedByDeactivation = true;
        if (devicePanel) devicePanel->pauseClock(true);
        enableNode(activityView(activity), false);
        return;
    }
}

void vekApplication::activate() {
    // The music comes back whenever a deactivation paused it, also one that arrived while a
    // dialog was up (which pauses nothing else); a deactivation still waiting is void now.
    deactivationDeferred = false;
    if (musicPausedByDeactivation && musicPlayer) musicPlayer->resume();
    musicPausedByDeactivation = false;
    if (!pausedByDeactivation) return;
    pausedByDeactivation = false;
    suspendFloatingPoints(false, true);
    restorePdaButtons();
    if (pauseButton) showNode(pauseButton->getOverlay(), false);
    switch (activity) {
    case kActivityMap:
        if (map) map->dimButtons(false);
        enableNode(activityView(activity), true);
        onMapPauseChanged(false);
        break;
    // The summary gets its view back, but the clock that the default case of deactivate() paused
    // is not started again here.
    case kActivityMissionSummary:
        enableNode(missionSummary, true);
        break;
    case kActivityEyeSpy:
        if (eyeSpyArea && eyeSpyArea->getFindList()) eyeSpyArea->getFindList()->setHidden(false);
        enableNode(eyeSpyArea, true);
        if (devicePanel) devicePanel->pauseClock(false);
        break;
    default:
        if (activity == kActivityMatchThree && matchThreeGame) matchThreeGame->setPaused(false);
        // This relies on the order of the activity constants: those above kActivityEyeSpy, apart
        // from the three excluded, are taken to have a view to enable and a clock to run. A new
        // constant has to be placed with that in mind.
        if (activity > kActivityEyeSpy && activity != kActivityNoGame11 && activity != kActivityNoGame12 &&
            activity != kActivityNoGame16) {
            enableNode(activityView(activity), true);
            if (devicePanel) devicePanel->pauseClock(false);
        }
        break;
    }
}

// ---- Display mode ----

void vekApplication::setFullscreen(bool full) {
    // The mode switch replaces the render target, and later frames draw only invalid rectangles.
    // The picture is therefore copied aside, and drawn back afterwards, or the new target would
    // lack all that is not invalid.
    if (screenTexture && display) {
        xuiTexture copy;
        copy.resize(width, height);
        {
            // The inner block ends this context before the display mode changes.
            xuiRenderContext context(&copy);
            context.setClip(kScreenRect);
            context.drawTexture(kScreenRect, screenTexture, 0, 0);
        }
        gfTexture* previous = gfSDLSetRenderTarget(nullptr);
        // This must be asked before wrap() gives screenTexture the new target. If the screen was
        // the target, nullptr selects it again below; another texture is put back as it was.
        bool previousWasScreen = previous == screenTexture->getTexture();
        gfSDLDisplayMode(display, full ? gfFullscreen : gfWindowed);
        screenTexture->wrap(gfSDLGetRenderTarget());
        gfSDLSetRenderTarget(previousWasScreen ? nullptr : previous);
        xuiRenderContext context(screenTexture);
        context.setClip(kScreenRect);
        context.drawTexture(kScreenRect, &copy, 0, 0);
    }
    if (full) gfSDLMoveMouse(width / 2, height / 2);
    // The button is drawn in fullscreen only, which matches the test in routeInput.
    if (minimizeButton) minimizeButton->changeFlags(xuiFlagRender, full);
    options.fullscreen = full;
    saveOptions();
    // Shows the result at once instead of at the next tick. It is a complete frame with update and
    // hooks, so calling setFullscreen from within a frame would nest one frame in another.
    frameTick();
}

}  // namespace vek
