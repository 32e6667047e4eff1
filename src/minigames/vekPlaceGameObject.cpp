/*
 * Moves one tray copy between its slot, the player's hand and its place in the picture. The game
 * calls lift first, to record the target, then takeSlot; after a drop either putInPlace ends the
 * copy's part or flyBack starts a flight that update carries out.
 */
#include "vekPlaceGameObject.h"

#include <algorithm>

#include "xuiContainer.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

}  // namespace

vekPlaceGameObject::vekPlaceGameObject() : xuiImage(vekKindPlaceGameObject) {}

vekPlaceGameObject::vekPlaceGameObject(const vekPlaceGameObject& other)
    : xuiImage(other),
      side(other.side),
      placed(other.placed),
      source(other.source),
      tray(other.tray),
      flying(other.flying),
      flyElapsed(other.flyElapsed),
      flyDuration(other.flyDuration),
      flyStartX(other.flyStartX),
      flyStartY(other.flyStartY),
      scale(other.scale),
      startScale(other.startScale),
      endScale(other.endScale) {
    dropTransformed();
}

vekPlaceGameObject::~vekPlaceGameObject() {
    // putInPlace may have taken the copy out already, so its parent is checked.
    if (tray && parent == tray) tray->removeChild(this);
}

void vekPlaceGameObject::applyScale(float value) {
    scale = value;
    setScale(value, value);
    setAngle(0.0f);
}

void vekPlaceGameObject::moveToFrontOfTray() {
    if (tray && parent == tray) tray->moveChildToFront(this);
}

void vekPlaceGameObject::lift() {
    xuiRect b = bounds();
    targetX = b.x;
    targetY = b.y;
    targetWidth = b.w;
    targetHeight = b.h;
    moveToFrontOfTray();
}

void vekPlaceGameObject::putInPlace() {
    setPosition(targetX, targetY);
    placed = true;
    if (tray && parent == tray) tray->removeChild(this);
    changeFlags(kShown, false);
    if (source) {
        source->changeFlags(kShown, true);
        source->invalidate();
    }
}

void vekPlaceGameObject::takeSlot(int x, int y) {
    setPosition(x, y);
    slotX = x;
    slotY = y;
    slotWidth = getTextureWidth();
    slotHeight = getTextureHeight();
}

bool vekPlaceGameObject::nearTarget(int px, int py, int margin) const {
    // A target at x 100, 50 wide, with margin 5 accepts x 95 to 154.
    return px >= targetX - margin && px < targetX + targetWidth + margin && py >= targetY - margin &&
           py < targetY + targetHeight + margin;
}

void vekPlaceGameObject::flyBack() {
    xuiRect b = bounds();
    flyStartX = b.x;
    flyStartY = b.y;
    // The game's pick brought the copy to full size and saved the tray scale in endScale.
    startScale = 1.0f;
    flying = true;
    flyDuration = kFlySeconds;
    flyElapsed = 0.0f;
}

void vekPlaceGameObject::update(float dt) {
    xuiImage::update(dt);
    if (!flying) return;
    flyElapsed += dt;
    // Halfway, at 0.25 of 0.5 seconds, a flight from x 300 to slot 100 is at 200, and a scale
    // going from 1 to 0.5 is 0.75. Capping t at 1 ends the flight in the slot and not past it.
    float t = std::min(flyElapsed / flyDuration, 1.0f);
    auto along = [t](int from, int to) {
        return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    };
    setPosition(along(flyStartX, slotX), along(flyStartY, slotY));
    applyScale(std::clamp(startScale + (endScale - startScale) * t, 0.0f, 1.0f));
    if (flyElapsed >= flyDuration) flying = false;
}

}  // namespace vek
