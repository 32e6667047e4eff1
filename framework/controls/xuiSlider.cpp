/*
 * Keeps an integer value and a knob position in step, in both directions. setValue derives the
 * knob position from the value; drag derives the position from the mouse and then the value from
 * the position. handleEvent runs the knob through normal, hover and dragging, and records on the
 * press where the knob was gripped, which drag relies on. render and the hit test both place the
 * knob through knobRect.
 */
#include "xuiSlider.h"

#include <algorithm>

#include "xuiEvent.h"
#include "xuiPlaySound.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr uint8_t kLeftButton = 1;

int widthOf(const xuiTexture* texture) { return texture ? texture->getWidth() : 0; }
int heightOf(const xuiTexture* texture) { return texture ? texture->getHeight() : 0; }

}  // namespace

int xuiSlider::roundHalfUp(double x) {
    const int whole = static_cast<int>(x);
    return x - whole >= 0.5 ? whole + 1 : whole;
}

xuiSlider::xuiSlider(int kind) : xuiControl(kind) {}

void xuiSlider::onValueChanged() {}

// Looks may differ in width, so the travel depends on the look asked for. A missing texture counts
// as width 0, and the result can be negative when the knob is wider than the back.
int xuiSlider::trackLength(int knobLook) const {
    return widthOf(backTexture) - widthOf(getKnobTexture(knobLook));
}

void xuiSlider::setValue(int v) {
    // A slider without a range (both ends 0 unless a document sets them) or without room for its
    // knob has one position only: the minimum, knob at the left end.
    const int range = maximum - minimum;
    const int length = trackLength(knobState);
    value = range > 0 ? std::clamp(v, minimum, maximum) : minimum;
    // The double keeps the product from overflowing int. With a range of 0..3 and 100 pixels of
    // travel, value 2 gives 66.67, so the knob sits at 67.
    knobX = range > 0 && length > 0
                ? roundHalfUp(static_cast<double>(value - minimum) * length / range)
                : 0;
    invalidate();
}

void xuiSlider::drag(int eventX) {
    const int length = trackLength(kKnobDragging);
    const int range = maximum - minimum;
    // The left edge the knob should have, relative to the slider. With bounds at 10 and a grip 5
    // pixels into the knob, a mouse at 60 gives 45.
    const int u = eventX - grabOffset - bounds().x;
    if (length <= 0) {
        knobX = 0;
    } else if (mode == kDiscrete) {
        knobX = 0;
        if (range > 0) {
            const float perStep = static_cast<float>(length) / static_cast<float>(range);
            // Snaps to the nearest step, then back to pixels. With 100 pixels for 3 steps, 60 /
            // 33.3 = 1.8 becomes step 2, which is pixel 67; the value below is then 2.01, rounded
            // to 2.
            const int step = std::clamp(roundHalfUp(u / perStep), 0, range);
            knobX = roundHalfUp(step * perStep);
        }
    } else {
        knobX = std::clamp(u, 0, length);
    }
    value = length > 0 ? roundHalfUp(static_cast<double>(knobX) / length * range + minimum)
                       : minimum;
    // Runs for each drag motion, even when the value came out the same.
    onValueChanged();
    invalidate();
}

xuiRect xuiSlider::knobRect() {
    const xuiRect b = bounds();
    const xuiTexture* knob = getKnobTexture(knobState);
    return {b.x + knobX, b.y, widthOf(knob), heightOf(knob)};
}

bool xuiSlider::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    // Tested before the switch changes knobState, so the size is that of the look shown until now.
    const bool insideKnob = knobRect().containsPoint(ev->x, ev->y);
    switch (ev->type) {
        case xuiMouseMotion:
            // While dragging, motion is consumed even when the mouse has left the knob.
            if (knobState == kKnobDragging) {
                drag(ev->x);
                return true;
            }
            knobState = insideKnob ? kKnobHover : kKnobNormal;
            invalidate();
            return insideKnob;
        case xuiMouseButtonDown:
            if (ev->button != kLeftButton || !insideKnob) return false;
            knobState = kKnobDragging;
            // Kept for the whole drag so that the knob does not jump to put its left edge under
            // the mouse.
            grabOffset = ev->x - knobRect().x;
            playSound(clickSound);
            return true;
        case xuiMouseButtonUp:
            if (ev->button != kLeftButton || knobState != kKnobDragging) return false;
            knobState = insideKnob ? kKnobHover : kKnobNormal;
            invalidate();
            return true;
        default:
            return false;
    }
}

void xuiSlider::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    const xuiRect b = bounds();
    if (backTexture)
        ctx->drawTexture({0, 0, b.w, b.h}, backTexture, b.x + backOffset.x, b.y + backOffset.y);
    xuiTexture* knob = getKnobTexture(knobState);
    if (!knob) return;
    const xuiRect k = knobRect();
    ctx->drawTexture({0, 0, knob->getWidth(), knob->getHeight()}, knob, k.x + knobOffset.x,
                     k.y + knobOffset.y);
}

void xuiSlider::setBackTexture(xuiTexture* texture) {
    backTexture = texture;
    invalidate();
}

void xuiSlider::setKnobTexture(int index, xuiTexture* texture) {
    if (index < 0 || index >= kKnobStateCount) return;
    knobTextures[index] = texture;
    invalidate();
}

xuiTexture* xuiSlider::getKnobTexture(int index) const {
    return index >= 0 && index < kKnobStateCount ? knobTextures[index] : nullptr;
}

void xuiSlider::setKnobOffset(int dx, int dy) {
    knobOffset = {dx, dy};
    invalidate();
}

void xuiSlider::setBackOffset(int dx, int dy) {
    backOffset = {dx, dy};
    invalidate();
}

}  // namespace vek
