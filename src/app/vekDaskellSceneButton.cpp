/*
 * Runs a map button through a per-frame update that fades it, drops a stale hover or press,
 * matches pictures and labels to the button state and then calls for click delivery. Pictures are
 * switched only when the state differs from the last one shown, and forgetting that record forces
 * a fresh switch on the next update. Drawing is a separate step that paints the state's texture
 * and marks a pending click as deliverable. An alpha goes to the pictures and labels before it
 * goes to the button itself.
 */
#include "vekDaskellSceneButton.h"

#include <algorithm>

#include "gf.h"
#include "vekApplication.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// The label group of a button state: 0 for states 0 and 4, 1 for rollover, 2 for pressed.
int groupOfState(int state) {
    if (state == xuiButtonHover) return 1;
    if (state == xuiButtonPushed || state == xuiButtonHoverAlternate) return 2;
    return 0;
}

}  // namespace

void vekDaskellSceneButton::update(float dt) {
    stepFade(dt);
    followMouse();
    showState();
    deliverClick();
}

// Each frame adds the share of the elapsed time to the current alpha, so the fade reaches its
// end well before its duration.
void vekDaskellSceneButton::stepFade(float dt) {
    // A duration of zero means that no fade is running; the end of a fade sets it back to zero.
    if (fadeDuration <= 0.0f) return;
    fadeDelay -= dt;
    if (fadeDelay > 0.0f) return;
    fadeDelay = 0.0f;
    fadeElapsed += dt;
    // A fade from 0 to 1 over 1 second in steps of 0.1 takes the alpha through 0.1, 0.3, 0.6 and
    // 1.0, so it arrives after about 0.4 seconds.
    float a = alpha + (fadeEndAlpha - fadeStartAlpha) * std::min(fadeElapsed / fadeDuration, 1.0f);
    a = std::clamp(a, 0.0f, 1.0f);
    if (fadeElapsed >= fadeDuration) {
        a = fadeEndAlpha;
        fadeDuration = 0.0f;
    }
    setAlpha(a);
    invalidate();
}

void vekDaskellSceneButton::followMouse() {
    // The mouse is polled here, so a hovered or pressed button falls back to normal without
    // needing an event for the pointer leaving. A disabled button must not be turned back to
    // normal this way.
    if (state == xuiButtonNormal || state == xuiButtonDisabled) return;
    int mx = 0, my = 0;
    gfSDLGetMouseState(&mx, &my);
    if (!absoluteBounds().containsPoint(mx, my)) setState(xuiButtonNormal);
}

void vekDaskellSceneButton::showState() {
    if (state == shownState) return;
    switch (state) {
    case xuiButtonNormal:
        vekApplication::showDrawn(images[kNormal], true);
        vekApplication::showDrawn(images[kRollover], false);
        vekApplication::showDrawn(images[kPressed], false);
        break;
    case xuiButtonHover:
        vekApplication::showDrawn(images[kRollover], true);
        vekApplication::showDrawn(images[kNormal], false);
        vekApplication::showDrawn(images[kPressed], false);
        break;
    case xuiButtonPushed:
    case xuiButtonHoverAlternate:
        vekApplication::showDrawn(images[kPressed], true);
        vekApplication::showDrawn(images[kNormal], false);
        vekApplication::showDrawn(images[kRollover], false);
        break;
    // A disabled button lands here: its three look pictures stay as they were, while its labels
    // still switch to group 0.
    default:
        break;
    }
    showLabelsOfState();
    shownState = state;
}

void vekDaskellSceneButton::showLabelsOfState() {
    int shown = groupOfState(state);
    for (int group = 0; group < kLabelGroups; ++group) {
        vekApplication::showDrawn(countLabels[group], group == shown);
        vekApplication::showDrawn(captionLabels[group], group == shown);
    }
}

void vekDaskellSceneButton::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    xuiTexture* texture = getStateTexture(state);
    if (texture) {
        xuiRect b = bounds();
        int pressed = (state == xuiButtonPushed || state == xuiButtonHoverAlternate) ? 2 : 0;
        // The cast drops the fraction, so an alpha of 0.5 gives 127.
        texture->setAlpha(std::clamp(static_cast<int>(alpha * 255.0f), 0, 255));
        ctx->drawTexture({0, 0, b.w, b.h}, texture, b.x + drawOffsetX + pressed, b.y + drawOffsetY + pressed);
    }
    // This runs even if the state has no texture, but a null context has already returned, so such
    // a call marks no click.
    if (clickPending) clickDeliverable = true;
}

void vekDaskellSceneButton::showParts(bool) {
    // Makes the next update go through showState in full, even if the state has not changed.
    shownState = kNoStateShown;
    for (int group = 0; group < kLabelGroups; ++group) {
        vekApplication::showDrawn(countLabels[group], group == 0);
        vekApplication::showDrawn(captionLabels[group], group == 0);
    }
}

void vekDaskellSceneButton::showLabels(bool show, bool) {
    vekApplication::showDrawn(images[kNormal], show);
    vekApplication::showDrawn(images[kRollover], false);
    vekApplication::showDrawn(images[kPressed], false);
    vekApplication::showDrawn(images[kLock], show && state == xuiButtonDisabled);
    showLabelsOfState();
    if (show) labelsLaidOut = 0;
}

void vekDaskellSceneButton::setLocked(bool locked) {
    vekSceneButton::setLocked(locked);
    vekApplication::showNode(images[kLock], locked);
}

void vekDaskellSceneButton::setAlpha(float value) {
    setPartsAlpha(value);
    xuiButton::setAlpha(value);
}

void vekDaskellSceneButton::setPartsAlpha(float value) {
    // For a locked place with a count of 0 and a value of 0.5, the lock and the group 0 labels get
    // 0.35, the other labels get 0, and the three look pictures keep 0.5.
    bool emptyLocked = state == xuiButtonDisabled && count < 1;
    float k = emptyLocked ? kEmptyLockedAlpha : 1.0f;
    for (int picture : {kNormal, kRollover, kPressed})
        if (images[picture]) images[picture]->setAlpha(value);
    if (images[kLock]) images[kLock]->setAlpha(k * value);
    for (int group = 0; group < kLabelGroups; ++group) {
        float a = group == 0 ? k * value : (emptyLocked ? 0.0f : value);
        if (countLabels[group]) countLabels[group]->setAlpha(a);
        if (captionLabels[group]) captionLabels[group]->setAlpha(a);
    }
}

xuiImage* vekDaskellSceneButton::image(int index) const { return validPicture(index) ? images[index] : nullptr; }

void vekDaskellSceneButton::setImage(int index, xuiImage* picture) {
    // Only the pointer is stored: the picture it replaces is not deleted, and an index out of
    // range is ignored.
    if (validPicture(index)) images[index] = picture;
}

}  // namespace vek
