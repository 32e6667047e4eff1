/*
 * Carries one silhouette object from the item box to its target: pickUp puts it in the hand,
 * motion moves it, and the next press either places it, cross-fading it with the target, or starts
 * its flight home. The owner is told of the pick and of a hit.
 */
#include "vekFinalSilhouettePuzzleObject.h"

#include "vekApplication.h"
#include "vekFinalPuzzle.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace vek {

vekFinalSilhouettePuzzleObject::vekFinalSilhouettePuzzleObject()
    : vekFinalPuzzleObject(vekKindFinalSilhouettePuzzleObject) {}

void vekFinalSilhouettePuzzleObject::pickUp() {
    if (owner) owner->onObjectPickedUp(this);
    dragging = true;
    selectTexture(kDraggedLook);
    changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, true);
    state = kObjectDragged;
    setScale(1.0f, 1.0f);
    setAngle(0.0f);
}

void vekFinalSilhouettePuzzleObject::moveCentredTo(int px, int py) {
    const xuiTexture* shown = getTransformed() ? getTransformed() : texture;
    int w = shown ? shown->getWidth() : 0, h = shown ? shown->getHeight() : 0;
    setPosition(px - static_cast<int>(w * 0.5f), py - static_cast<int>(h * 0.5f));
}

bool vekFinalSilhouettePuzzleObject::handleDragEvent(const xuiEvent* ev) {
    if (ev->type == xuiMouseMotion) {
        moveCentredTo(ev->x, ev->y);
        return false;
    }
    if (ev->type != xuiMouseButtonDown || ev->button != 1) return false;
    if (target && !disabled && pressOnTarget(ev)) {
        playPlacedSound();
        fadeTo(0.0f, kFadeSeconds, 0.0f);
        // Set before the owner is called below, because the owner counts the placed flags to see
        // whether this was the last object.
        disabled = placed = true;
        state = kObjectPlaced;
        vekApplication::showNode(target, true);
        // Starting from alpha 0 keeps the picture from flashing up at full strength before its
        // fade; the stage waits for it to reach 1.
        target->setAlpha(0.0f);
        target->fadeTo(1.0f, kFadeSeconds, 0.0f);
        changeFlags(xuiFlagEvents, false);
        if (owner) owner->onObjectPlaced(this);
        return true;
    }
    if (owner) owner->playSound(vekFinalPuzzle::kMissedSound);
    startReturn();
    return true;
}

}  // namespace vek
