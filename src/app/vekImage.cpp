/*
 * Adds timed wipes and moves to a plain image. startWipe and startMove record the end points and
 * the duration, update turns elapsed time into a fraction t and hands it to the step for the
 * current mode, and render draws the part of the texture that mode calls for. Both animations
 * share mode, duration and elapsed, so starting one replaces the other.
 */
#include "vekImage.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiRenderContext.h"

namespace vek {

vekImage::vekImage() : xuiImage(vekKindImage) {}

bool vekImage::isA(int kind) const { return answersKind(kind, vekKindImage, {xuiKindImage, xuiKindControl}); }

void vekImage::startWipe(float from, float to, float seconds) {
    mode = kWipe;
    wipeFrom = from;
    // Set at once so that a render before the next update already shows the starting width.
    wipeFraction = from;
    wipeTarget = to;
    duration = seconds;
    elapsed = 0.0f;
}

void vekImage::startMove(xuiPoint target, float seconds) {
    xuiRect here = bounds();
    moveStart = {here.x, here.y};
    moveTarget = target;
    elapsed = 0.0f;
    if (seconds <= 0.0f) {
        setPosition(target);
        return;
    }
    duration = seconds;
    vekApplication::showNode(this, true);
    mode = kMove;
}

void vekImage::update(float dt) {
    xuiImage::update(dt);
    // Both steps reset the duration to 0 when they finish, which makes later updates stop here.
    if (duration <= 0.0f) return;
    elapsed += dt;
    float t = std::min(elapsed / duration, 1.0f);
    if (mode == kWipe) stepWipe(t);
    else if (mode == kMove) stepMove(t);
}

void vekImage::stepWipe(float t) {
    if (elapsed >= duration) {
        wipeFraction = wipeTarget;
        mode = kPlain;
        duration = elapsed = 0.0f;
    } else {
        wipeFraction = std::clamp(wipeFrom + (wipeTarget - wipeFrom) * t, 0.0f, 1.0f);
    }
    invalidate();
}

void vekImage::stepMove(float t) {
    // Invalidated before and after the change of position, so that both the area left and the area
    // entered are redrawn.
    invalidate();
    if (elapsed >= duration) {
        setPosition(moveTarget);
        mode = kPlain;
        duration = elapsed = 0.0f;
    } else {
        // Moving from x 10 to 110, t = 0.5 gives 10 + 50 = 60. Fractions of a pixel are cut off,
        // while the final step sets the exact target.
        setPosition(moveStart.x + static_cast<int>(static_cast<float>(moveTarget.x - moveStart.x) * t),
                    moveStart.y + static_cast<int>(static_cast<float>(moveTarget.y - moveStart.y) * t));
    }
    invalidate();
}

void vekImage::render(xuiRenderContext* ctx) {
    // Plain and moving images need no special drawing, since a move only changes the position.
    if (!ctx || !texture || (mode != kOffset && mode != kWipe)) {
        xuiImage::render(ctx);
        return;
    }
    xuiRect b = bounds();
    if (mode == kOffset) {
        ctx->drawTexture({offsetX, offsetY, b.w, b.h}, texture, b.x, b.y);
        return;
    }
    // A fraction of 0.25 on a width of 200 shows 50 pixels; less than one whole pixel draws
    // nothing.
    int shown = static_cast<int>(wipeFraction * static_cast<float>(b.w));
    if (shown > 0) ctx->drawTexture({offsetX, offsetY, shown, b.h}, texture, b.x + offsetX, b.y);
}

}  // namespace vek
