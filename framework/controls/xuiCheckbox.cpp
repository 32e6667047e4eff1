/*
 * Keeps on/off and hover together in one state number, which mouse events change and render uses
 * to pick a picture and its offset. The box toggles on the press, not on the release. Hits are
 * tested against an area stored relative to the position, which follows the size until setHitArea
 * replaces it.
 */
#include "xuiCheckbox.h"

#include "xuiEvent.h"
#include "xuiPlaySound.h"
#include "xuiRenderContext.h"

namespace vek {

namespace {

constexpr uint8_t kLeftButton = 1;

}  // namespace

xuiCheckbox::xuiCheckbox() : xuiControl(xuiKindCheckbox) {}

void xuiCheckbox::setState(int value) {
    state = value;
    invalidate();
}

void xuiCheckbox::setStateTexture(int index, xuiTexture* texture) {
    if (!isValidState(index)) return;
    stateTextures[index] = texture;
    invalidate();
}

xuiTexture* xuiCheckbox::getStateTexture(int index) const {
    return isValidState(index) ? stateTextures[index] : nullptr;
}

void xuiCheckbox::setStateOffset(int index, int dx, int dy) {
    if (!isValidState(index)) return;
    stateOffsets[index] = {dx, dy};
    invalidate();
}

xuiPoint xuiCheckbox::getStateOffset(int index) const {
    return isValidState(index) ? stateOffsets[index] : xuiPoint{};
}

void xuiCheckbox::setHitArea(const xuiRect& area) {
    hitArea = area;
    customHitArea = true;
}

void xuiCheckbox::onBoundsChanged(int, int, int newW, int newH) {
    // Only the size matters here, as the area is moved to the current position at each event.
    if (!customHitArea) hitArea = {0, 0, newW, newH};
}

bool xuiCheckbox::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    const bool inside = hitArea.offsetBy(x, y).containsPoint(ev->x, ev->y);
    if (ev->type == xuiMouseMotion) {
        // Leaving drops the hover look but reports the motion as unhandled, so other controls can
        // still react to it. Motion inside is reported as handled even when the look stays the
        // same.
        if (!inside) {
            if (state == xuiCheckboxOffHover) setState(xuiCheckboxOff);
            if (state == xuiCheckboxOnHover) setState(xuiCheckboxOn);
            return false;
        }
        if (state == xuiCheckboxOff) setState(xuiCheckboxOffHover);
        if (state == xuiCheckboxOn) setState(xuiCheckboxOnHover);
        return true;
    }
    if (ev->type == xuiMouseButtonDown && ev->button == kLeftButton && inside) {
        if (state == xuiCheckboxOff || state == xuiCheckboxOffHover) {
            playSound(switchOnSound);
            // Goes to the plain look although the pointer is inside; the next motion brings the
            // hover look back.
            setState(xuiCheckboxOn);
        } else if (state == xuiCheckboxOnHover || state == xuiCheckboxOn) {
            setState(xuiCheckboxOff);
        }
        playSound(clickSound);
        return true;
    }
    return false;
}

void xuiCheckbox::render(xuiRenderContext* ctx) {
    if (!ctx || !isValidState(state)) return;
    xuiTexture* texture = stateTextures[state];
    if (!texture) return;
    const xuiRect b = bounds();
    const xuiPoint offset = stateOffsets[state];
    ctx->drawTexture({0, 0, b.w, b.h}, texture, b.x + offset.x, b.y + offset.y);
}

}  // namespace vek
