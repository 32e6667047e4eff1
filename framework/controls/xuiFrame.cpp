/*
 * Fills its bounds with one colour, while update moves the opacity towards the target set by
 * fadeTo.
 */
#include "xuiFrame.h"

#include <algorithm>

#include "SafeCast.h"
#include "xuiRenderContext.h"

namespace vek {

xuiFrame::xuiFrame() : xuiControl(xuiKindFrame) {}

void xuiFrame::setColor(int r, int g, int b) {
    red = r;
    green = g;
    blue = b;
    invalidate();
}

void xuiFrame::setAlpha(int value) {
    alpha = value;
    invalidate();
}

void xuiFrame::fadeTo(int target, float duration) {
    targetAlpha = target;
    fadeDuration = duration;
    fadeElapsed = 0.0f;
}

void xuiFrame::update(float dt) {
    if (fadeDuration <= 0.0f) return;
    fadeElapsed += dt;
    const float t = std::min(fadeElapsed / fadeDuration, 1.0f);
    // Starts from the current alpha, not the first one, so the fade runs ahead of a straight line:
    // 0 to 255 over 1 s in steps of 0.25 s gives about 64, 160, 231, 255.
    alpha = clampedInt((targetAlpha - alpha) * static_cast<double>(t) + alpha, 0, kOpaque);
    invalidate();
    if (fadeElapsed >= fadeDuration) fadeElapsed = fadeDuration = 0.0f;
}

void xuiFrame::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    ctx->setColor(red, green, blue);
    ctx->setAlpha(alpha);
    ctx->fillRect(bounds());
}

}  // namespace vek
