/*
 * Carries one object from the scene or the item box into the hand, and from there onto its target
 * or back home. The state decides which handler gets an event: in the scene a press is only
 * reported to the owner, in the item box it picks the object up, and in the hand it either drops
 * the object or starts the flight home, which update then runs. The owner hears of clicks,
 * pickups, drops and returns and decides what follows.
 */
#include "vekFinalPuzzleObject.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekFinalPuzzle.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiEvent.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

bool leftPress(const xuiEvent* ev) { return ev->type == xuiMouseButtonDown && ev->button == 1; }

}  // namespace

vekFinalPuzzleObject::vekFinalPuzzleObject(int kind) : xuiImage(kind) {}

void vekFinalPuzzleObject::setLookTexture(int n, xuiTexture* texture) {
    if (n >= 0 && n < kLookCount) looks[n] = texture;
}

void vekFinalPuzzleObject::selectTexture(int n) {
    xuiTexture* texture = getLookTexture(n);
    // Without a texture the frame size and bounds stay as they were.
    if (!texture) {
        look = kNoLook;
        setTexture(nullptr);
        return;
    }
    look = n;
    setTexture(texture);
    setFrameSize(texture->getWidth(), texture->getHeight());
    setBounds(x, y, texture->getWidth(), texture->getHeight(), true);
    invalidate();
}

void vekFinalPuzzleObject::playPlacedSound() {
    if (placedSound) placedSound->play();
}

bool vekFinalPuzzleObject::hits(int px, int py) {
    if (!bounds().containsPoint(px, py)) return false;
    return !texture || hitTest(px, py);
}

xuiPoint vekFinalPuzzleObject::onScreen(int px, int py) const {
    xuiPoint offset = containerOffset();
    return {px + offset.x, py + offset.y};
}

// Must run while the object is still under its parent, since the index is its place among the
// siblings there. A parent that is no container leaves null and -1.
void vekFinalPuzzleObject::rememberPlace() {
    xuiNode* parent = getParent();
    savedParent = parent && parent->isA(xuiKindContainer) ? static_cast<xuiContainer*>(parent) : nullptr;
    savedIndex = savedParent ? savedParent->indexOfChild(this) : -1;
}

// ---- Input ----

bool vekFinalPuzzleObject::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    switch (state) {
    case kObjectClickable: return handleSceneEvent(ev);
    case kObjectInItemBoxClickable: return handleItemBoxEvent(ev);
    case kObjectDragged: return handleDragEvent(ev);
    default: return false;
    }
}

bool vekFinalPuzzleObject::handleSceneEvent(const xuiEvent* ev) {
    bool offered = ev->type == xuiMouseMotion || leftPress(ev);
    if (!offered || disabled || placed || !hits(ev->x, ev->y) || !owner) return false;
    if (ev->type == xuiMouseMotion) {
        owner->onObjectHovered(this);
        return false;
    }
    owner->onObjectClicked(this, ev->x, ev->y);
    return true;
}

bool vekFinalPuzzleObject::handleItemBoxEvent(const xuiEvent* ev) {
    if (!leftPress(ev) || disabled || placed || !hits(ev->x, ev->y)) return false;
    if (owner) owner->playSound(vekFinalPuzzle::kPickedSound);
    pickUp();
    return false;
}

bool vekFinalPuzzleObject::handleDragEvent(const xuiEvent* ev) {
    if (ev->type == xuiMouseMotion) {
        moveCentredTo(ev->x, ev->y);
        return false;
    }
    if (!leftPress(ev)) return false;
    // This branch is for objects without a target; the press is consumed even if the owner leaves
    // the object in the hand.
    if (!disabled && !target && hasHitRect() && hitRect.containsPoint(ev->x, ev->y)) {
        // Whether the drop does anything is the owner's decision; until then it stays in hand.
        if (owner) owner->onObjectPlaced(this);
        return true;
    }
    if (!disabled && target && pressOnTarget(ev)) {
        putOnTarget();
        return true;
    }
    if (owner) owner->playSound(vekFinalPuzzle::kMissedSound);
    startReturn();
    return true;
}

// Object and target may sit in different containers, so the test uses screen coordinates: with a
// container offset of 50, a press at 120 is tested as 170.
bool vekFinalPuzzleObject::pressOnTarget(const xuiEvent* ev) const {
    xuiPoint at = onScreen(ev->x, ev->y);
    return target->absoluteBounds().containsPoint(at.x, at.y);
}

void vekFinalPuzzleObject::putOnTarget() {
    playPlacedSound();
    vekApplication::showNode(this, false);
    placed = true;
    state = kObjectPlaced;
    vekApplication::showNode(target, true);
    target->setAlpha(0.0f);
    target->fadeTo(1.0f, kTargetFadeSeconds, 0.0f);
    // Called last, so the owner already sees the object as placed.
    if (owner) owner->onObjectPlaced(this);
}

// Elapsed time must restart here, or a second miss would begin with the first one's time and jump
// home at once.
void vekFinalPuzzleObject::startReturn() {
    moveStart = {x, y};
    dragging = false;
    state = kObjectReturning;
    duration = kReturnSeconds;
    elapsed = 0.0f;
}

void vekFinalPuzzleObject::useUp() {
    vekApplication::showNode(this, false);
    state = kObjectUsedUp;
}

void vekFinalPuzzleObject::pickUp() {
    dragging = true;
    selectTexture(kDraggedLook);
    changeFlags(kShown, true);
    state = kObjectDragged;
    if (owner) owner->onObjectPickedUp(this);
}

// Unlike pickUp, this does not tell the owner, and it restores full alpha.
void vekFinalPuzzleObject::startDrag() {
    dragging = true;
    selectTexture(kDraggedLook);
    changeFlags(kShown, true);
    state = kObjectDragged;
    setAlpha(1.0f);
}

void vekFinalPuzzleObject::moveCentredTo(int px, int py) {
    // Uses the frame size set by selectTexture. Halves are cut to whole pixels: a frame 65 wide
    // with the pointer at 200 lands at 168.
    setPosition(px - static_cast<int>(frameWidth * 0.5f), py - static_cast<int>(frameHeight * 0.5f));
}

bool vekFinalPuzzleObject::applyCursor(xuiCursor* cursor) {
    if (state == kObjectUsedUp || disabled || !owner || !owner->hasFlags(xuiFlagEvents) || !cursor) return false;
    cursor->setShape(L"hand");
    return true;
}

// ---- Update ----

void vekFinalPuzzleObject::update(float dt) {
    xuiImage::update(dt);
    if (state == kObjectReturning) {
        elapsed += dt;
        // A zero duration counts as finished, which avoids the division. From x 100 to home 40, t
        // 0.5 gives 70, and t capped at 1 ends exactly at home.
        float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        setPosition(moveStart.x + static_cast<int>(t * static_cast<float>(home.x - moveStart.x)),
                    moveStart.y + static_cast<int>(t * static_cast<float>(home.y - moveStart.y)));
        // The state is not changed here, so it is up to the owner to end the return.
        if (elapsed >= duration && owner) owner->onObjectReturned(this);
        return;
    }
    if (state == kObjectPlaced && alpha <= 0.0f && placeable) {
        vekApplication::showNode(this, false);
        if (owner) owner->onObjectPlaced(this);
    }
}

}  // namespace vek
