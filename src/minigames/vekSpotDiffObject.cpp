/*
 * Plays the found animation of one twin as a state machine: two pulses, a flight upwards, then a
 * hidden return. startFound records the resting position and the child index and moves the image
 * into the game; from then on update advances one step per call. The end of the flight reports to
 * the application and calls returnHome, which undoes the lift with what startFound recorded.
 */
#include "vekSpotDiffObject.h"

#include <algorithm>
#include <cmath>

#include "vekApplication.h"
#include "vekFades.h"
#include "vekNodeKind.h"
#include "vekSpotDiffGame.h"
#include "xuiContainer.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr float kPulseScale = 1.1f;
// Only the first growth starts with this step; the second one derives its own from pulseDuration.
constexpr float kFirstStep = 0.0083333f;
constexpr float kStepChange = 0.02f;
// The pulse's steps are per update; this is the frame time they were made for.
constexpr float kStepSeconds = 0.031f;
constexpr float kFlightSpeed = 15.0f;
constexpr float kFlightFadeSeconds = 15.0f;
constexpr int kPulses = 2;

}  // namespace

vekSpotDiffObject::vekSpotDiffObject() : xuiImage(vekKindSpotDiffObject) {}

bool vekSpotDiffObject::isA(int kind) const {
    return answersKind(kind, vekKindSpotDiffObject, {xuiKindImage, xuiKindControl});
}

void vekSpotDiffObject::startFound() {
    elapsed = 0.0f;
    pulseDuration = kPulseSeconds;
    found = true;
    startScale = 1.0f;
    animState = kStdGrowing;
    targetScale = kPulseScale;
    scaleStep = kFirstStep;
    pulseCount = 0;
    xuiRect at = bounds();
    startX = at.x;
    startY = at.y;
    // homeParent is set only when the object is really lifted. Otherwise the animation runs in
    // place and returnHome has no parent to move it back to.
    game = nullptr;
    for (xuiNode* up = parent; up && !game; up = up->getParent())
        if (up->isA(vekKindSpotDiffGame)) game = static_cast<vekSpotDiffGame*>(up);
    // Lifted into the game, so that it is drawn above both pictures while it pulses and flies.
    if (!game || !parent || !parent->isA(xuiKindContainer)) return;
    homeParent = static_cast<xuiContainer*>(parent);
    homeIndex = homeParent->indexOfChild(this);
    homeParent->removeChild(this);
    game->addChild(this);
}

void vekSpotDiffObject::update(float dt) {
    xuiImage::update(dt);
    if (!found) return;
    elapsed += dt;
    switch (animState) {
    case kStdGrowing: grow(); return;
    case kStdShrinking: shrink(); return;
    case kStdFlying: fly(); return;
    default: return;
    }
}

void vekSpotDiffObject::grow() {
    scale = std::min(scale + scaleStep, targetScale);
    scaleStep += kStepChange;
    if (scale >= targetScale) {
        elapsed = 0.0f;
        animState = kStdShrinking;
        startScale = targetScale;
        targetScale = 1.0f;
        // With 0.4 and 0.031 the first step is -0.1 / 12.9, about -0.0078. Each update widens it
        // by 0.02, so the scale runs 1.092, 1.0645, 1.017 and then 1.0, where std::max stops the
        // overshoot.
        scaleStep = (1.0f - startScale) / (pulseDuration / kStepSeconds);
    }
    applyScale();
}

void vekSpotDiffObject::shrink() {
    scale = std::max(scale + scaleStep, targetScale);
    scaleStep -= kStepChange;
    if (scale <= targetScale) {
        if (++pulseCount < kPulses) {
            animState = kStdGrowing;
            startScale = 1.0f;
            targetScale = kPulseScale;
            scaleStep = (kPulseScale - 1.0f) / (pulseDuration / kStepSeconds);
        } else {
            elapsed = 0.0f;
            animState = kStdFlying;
            startFlight();
        }
    }
    applyScale();
}

// The picture grows and shrinks about its own middle.
void vekSpotDiffObject::applyScale() {
    setScale(scale, scale);
    setAngle(0.0f);
    if (scale == 1.0f || !texture) return;
    int scaledW = getTextureWidth(), scaledH = getTextureHeight();
    // At scale 1.1 a picture 100 wide becomes 110, so it moves (100 - 110) / 2 = -5 pixels from
    // startX.
    setPosition((texture->getWidth() - scaledW) / 2 + startX, (texture->getHeight() - scaledH) / 2 + startY);
}

void vekSpotDiffObject::startFlight() {
    // Aims one picture height above the top edge: startY 200 and height 60 give -260, normalised
    // to -1. A zero length cannot be normalised, so that case takes the upward direction directly.
    float dx = 0.0f, dy = static_cast<float>(-(texture ? texture->getHeight() : 0) - startY);
    float length = std::hypot(dx, dy);
    if (length > 0.0f) {
        dx /= length;
        dy /= length;
    } else {
        dy = -1.0f;
    }
    halfAccelerationX = dx * 0.5f;
    halfAccelerationY = dy * 0.5f;
    velocityX = dx * kFlightSpeed;
    velocityY = dy * kFlightSpeed;
    fadeTo(0.0f, kFlightFadeSeconds, 0.0f);
}

void vekSpotDiffObject::fly() {
    const float e = elapsed;
    xuiRect at = bounds();
    // The distance comes from the whole flight time but is added to the current position, so the
    // steps grow. Half a second in, 7.5 + 0.0625 is cut to 7 pixels for that update.
    int newX = at.x + static_cast<int>(velocityX * e + halfAccelerationX * 0.5f * e * e);
    int newY = at.y + static_cast<int>(velocityY * e + halfAccelerationY * 0.5f * e * e);
    setPosition(newX, newY);
    if (newY > kFlightTop) return;
    // Counted here and not in returnHome, so an object sent home before its flight ends leaves the
    // count alone.
    if (game && game->getApplication()) game->getApplication()->decrementObjectsLeft();
    returnHome();
}

void vekSpotDiffObject::returnHome() {
    if (homeParent && parent != homeParent) {
        vekApplication::detachFromParent(this);
        homeParent->insertChild(this, std::max(homeIndex, 0));
    }
    homeParent = nullptr;
    vekApplication::showNode(this, false);
    // A still object may have no recorded start position, so it is hidden but not moved. The found
    // flag is left set.
    if (animState != kStdStill) {
        scale = 1.0f;
        setScale(1.0f, 1.0f);
        setAngle(0.0f);
        setPosition(startX, startY);
        holdAlpha(this, 1.0f);
    }
    animState = kStdStill;
}

void vekSpotDiffObject::render(xuiRenderContext* ctx) {
    if (!found || (animState != kStdGrowing && animState != kStdShrinking)) {
        xuiImage::render(ctx);
        return;
    }
    xuiRect at = bounds();
    ctx->pushClip();
    ctx->intersectClip({at.x, at.y, getTextureWidth(), getTextureHeight()});
    xuiImage::render(ctx);
    ctx->popClip();
}

}  // namespace vek
