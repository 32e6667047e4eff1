/*
 * Draws a caption in its rectangle and fades its opacity over time. The setters store a value and
 * call invalidate when the look changes. fadeTo only records a fade; update then counts down the
 * delay and moves the opacity through setAlpha. render passes font, alignment, anchor and opacity
 * to the context before it draws the text.
 */
#include "xuiLabel.h"

#include <algorithm>

#include "SafeCast.h"
#include "xuiRenderContext.h"
#include "xuiTextAnchor.h"

namespace vek {

xuiLabel::xuiLabel() : xuiControl(xuiKindLabel) {}

// The font pointer is shared, and a running fade is copied with its progress, so this label
// carries on from the same point.
xuiLabel& xuiLabel::operator=(const xuiLabel& other) {
    if (this == &other) return *this;
    xuiControl::operator=(other);
    caption = other.caption;
    font = other.font;
    hAlign = other.hAlign;
    vAlign = other.vAlign;
    alpha = other.alpha;
    targetAlpha = other.targetAlpha;
    fadeDuration = other.fadeDuration;
    fadeDelay = other.fadeDelay;
    fadeElapsed = other.fadeElapsed;
    fadeDone = other.fadeDone;
    return *this;
}

void xuiLabel::setCaption(std::wstring text) {
    caption = std::move(text);
    invalidate();
}

void xuiLabel::setFont(xuiFont* value) {
    font = value;
    invalidate();
}

void xuiLabel::setHAlign(int value) {
    hAlign = value;
    invalidate();
}

void xuiLabel::setVAlign(int value) {
    vAlign = value;
    invalidate();
}

void xuiLabel::setAlpha(float value) {
    if (value == alpha) return;
    alpha = std::clamp(value, 0.0f, 1.0f);
    invalidate();
}

void xuiLabel::fadeTo(float target, float duration, float delay) {
    if (target == alpha) return;
    targetAlpha = target;
    fadeDuration = duration;
    fadeDelay = delay;
    fadeElapsed = 0.0f;
    fadeDone = false;
    invalidate();
}

void xuiLabel::update(float dt) {
    if (fadeDuration <= 0.0f) return;
    // The step that ends the delay counts in full towards the fade: its overshoot is not split
    // off.
    fadeDelay -= dt;
    if (fadeDelay > 0.0f) return;
    fadeDelay = 0.0f;
    fadeElapsed += dt;
    if (fadeElapsed >= fadeDuration) {
        // setAlpha clamps, so the target is read back from alpha; the zero duration then makes
        // later updates return at once.
        setAlpha(targetAlpha);
        fadeDone = true;
        targetAlpha = alpha;
        fadeDuration = fadeElapsed = 0.0f;
        return;
    }
    // Linear over the time that remained before this step, from wherever the opacity is now;
    // dividing by what remains after the step would overshoot the target near the end.
    const float remaining = fadeDuration - fadeElapsed + dt;
    // From 1 to 0 over 1 second in steps of 0.25, 0.25/1 of the way gives 0.75, then 0.25/0.75 of
    // the rest gives 0.5.
    setAlpha(alpha + (dt / remaining) * (targetAlpha - alpha));
}

void xuiLabel::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    const xuiRect b = bounds();
    ctx->setFont(font);
    ctx->setAlignment(hAlign);
    int textX = b.x;
    if (hAlign == xuiAlignCentre)
        textX = static_cast<int>(b.w * 0.5 + b.x - 1);
    else if (hAlign == xuiAlignRight)
        textX = b.w + b.x - 3;
    // Any vAlign other than top or bottom counts as middle.
    int textY = b.y + b.h / 2 - 1;
    int anchor = xuiAnchorMiddle;
    if (vAlign == xuiVAlignTop) {
        textY = b.y;
        anchor = xuiAnchorTop;
    } else if (vAlign == xuiVAlignBottom) {
        textY = b.y + b.h - 1;
        anchor = xuiAnchorBottom;
    }
    ctx->setTextAnchor(anchor);
    ctx->setTextAlpha(clampedInt(alpha * 255.0, 0, 255));
    ctx->drawText(caption, textX, textY);
}

}  // namespace vek
