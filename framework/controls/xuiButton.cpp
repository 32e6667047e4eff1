/*
 * Turns mouse events into changes of one state number, which then picks the picture, font and
 * caption offset to draw. A click takes three steps across frames: a release inside a pushed
 * button sets clickPending, the next render sets clickDeliverable, and the update after that calls
 * onClick. A button that is not rendered therefore holds its click back. Textures, fonts and
 * sounds are kept as plain pointers that the button does not delete, so they must stay alive while
 * it uses them.
 */
#include "xuiButton.h"

#include <algorithm>

#include "SafeCast.h"
#include "xuiEvent.h"
#include "xuiPlaySound.h"
#include "xuiRenderContext.h"
#include "xuiTextAnchor.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// The number of the button in a press or release event; kLeftHeldBit is a mask for the state field
// of a motion event. They are equal but not interchangeable.
constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kLeftHeldBit = 1;

}  // namespace

xuiButton::xuiButton(int kind) : xuiControl(kind) {}

void xuiButton::setState(int value) {
    state = value;
    // Every state change resets the caption's opacity, so a value from setTextAlpha lasts only
    // until the next one. The value is stored unchecked, and render skips the look if it is out of
    // range.
    textAlpha = state == xuiButtonDisabled ? kDisabledTextAlpha : 1.0f;
    invalidate();
}

bool xuiButton::applyCursor(xuiCursor*) { return false; }

void xuiButton::onClick() {}

void xuiButton::setAlpha(float value) {
    alpha = value;
    // Only the byte given to the textures is clamped: 1.5 sends 255 but getAlpha still answers
    // 1.5. The alpha is set on the texture itself, so other users of the same texture see it too.
    const int byte = clampedInt(value * 255.0, 0, 255);
    for (xuiTexture* texture : stateTextures)
        if (texture) texture->setAlpha(byte);
    invalidate();
}

void xuiButton::setCaption(std::wstring text) {
    caption = std::move(text);
    invalidate();
}

void xuiButton::setCaptionOffset(int dx, int dy) {
    captionOffset = {dx, dy};
    invalidate();
}

void xuiButton::setStateTexture(int index, xuiTexture* texture) {
    if (!isValidState(index)) return;
    stateTextures[index] = texture;
    invalidate();
}

xuiTexture* xuiButton::getStateTexture(int index) const {
    return isValidState(index) ? stateTextures[index] : nullptr;
}

void xuiButton::setStateOffset(int index, int dx, int dy) {
    if (!isValidState(index)) return;
    stateOffsets[index] = {dx, dy};
    invalidate();
}

xuiPoint xuiButton::getStateOffset(int index) const {
    return isValidState(index) ? stateOffsets[index] : xuiPoint{};
}

void xuiButton::setStateFont(int index, xuiFont* font) {
    if (!isValidState(index)) return;
    stateFonts[index] = font;
    invalidate();
}

xuiFont* xuiButton::getStateFont(int index) const {
    return isValidState(index) ? stateFonts[index] : nullptr;
}

void xuiButton::setTextAlpha(float value) {
    textAlpha = value;
    invalidate();
}

void xuiButton::setSound(int index, xuiSFX* sound) {
    if (index == kClickSound) clickSound = sound;
    if (index == kRolloverSound) rolloverSound = sound;
}

xuiSFX* xuiButton::getSound(int index) const {
    if (index == kClickSound) return clickSound;
    if (index == kRolloverSound) return rolloverSound;
    return nullptr;
}

bool xuiButton::handleEvent(const xuiEvent* ev) {
    if (!ev || state == xuiButtonDisabled) return false;
    const bool inside = bounds().containsPoint(ev->x, ev->y);
    switch (ev->type) {
        case xuiMouseMotion: return handleMotion(*ev, inside);
        case xuiMouseButtonDown: return ev->button == kLeftButton && handleButtonDown(inside);
        case xuiMouseButtonUp: return ev->button == kLeftButton && handleButtonUp(inside);
        default: return false;
    }
}

bool xuiButton::handleMotion(const xuiEvent& ev, bool inside) {
    const bool held = (ev.state & kLeftHeldBit) != 0;
    if (!held) {
        if (state == xuiButtonNormal && inside) {
            setState(xuiButtonHover);
            playSound(rolloverSound);
            return true;
        }
        if (state == xuiButtonHover && !inside) {
            setState(xuiButtonNormal);
            return true;
        }
        return false;
    }
    // Dragging out cancels the press for good: the state is now Normal, and no branch for a held
    // button leads from there back to Pushed.
    if (state == xuiButtonPushed && !inside) {
        setState(xuiButtonNormal);
        return true;
    }
    if (state == xuiButtonHoverAlternate && inside) {
        setState(xuiButtonPushed);
        return true;
    }
    return false;
}

bool xuiButton::handleButtonDown(bool inside) {
    // The pointer must already have put the button in Hover, so a press dragged in from elsewhere
    // does not count.
    if (state != xuiButtonHover || !inside) return false;
    setState(xuiButtonPushed);
    playSound(clickSound);
    return true;
}

bool xuiButton::handleButtonUp(bool inside) {
    switch (state) {
        case xuiButtonPushed:
            setState(inside ? xuiButtonHover : xuiButtonNormal);
            if (inside) clickPending = true;
            return true;
        case xuiButtonNormal:
            // Reached when a press was dragged out and back, or began elsewhere: the button lights
            // up under the pointer but no click is queued.
            if (!inside) return false;
            setState(xuiButtonHover);
            return true;
        case xuiButtonHover:
        case xuiButtonHoverAlternate:
            setState(inside ? xuiButtonHover : xuiButtonNormal);
            return true;
        default:
            return false;
    }
}

void xuiButton::update(float) {
    if (!clickDeliverable) return;
    // Both flags are cleared before the call, so a click queued from within onClick is not wiped
    // afterwards.
    clickPending = clickDeliverable = false;
    onClick();
}

void xuiButton::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    const xuiRect b = bounds();
    if (isValidState(state)) {
        if (xuiTexture* texture = stateTextures[state])
            ctx->drawTexture({0, 0, b.w, b.h}, texture, b.x, b.y);
        xuiFont* font = stateFonts[state] ? stateFonts[state] : defaultFont;
        const xuiPoint offset = stateOffsets[state];
        ctx->setFont(font);
        ctx->setAlignment(xuiAlignCentre);
        ctx->setTextAnchor(xuiAnchorMiddle);
        ctx->setTextAlpha(clampedInt(textAlpha * 255.0, 0, 255));
        // The anchor is one pixel up and left of the centre: with b.x = 10 and b.w = 101, x is 50
        // + 10 - 1 = 59 before the two offsets.
        ctx->drawText(caption, b.w / 2 + b.x - 1 + offset.x + captionOffset.x,
                      b.h / 2 + b.y - 1 + offset.y + captionOffset.y);
    }
    // Stands outside the state check, so a click is still released when the state has no look to
    // draw.
    if (clickPending) clickDeliverable = true;
}

}  // namespace vek
