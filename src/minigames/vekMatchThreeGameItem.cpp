/*
 * A piece's whole movement is a state machine: the start methods record a target and a state, and
 * update() then runs one step of that state per call. Falling works in distance per update, while
 * swaps and hints run on elapsed seconds. Looks are chosen beside the moves, and an armed piece
 * holds on to its bomb picture through them. The landing, scale-out and swap steps set the next
 * state themselves, so the owner only polls the state to learn when a move is over.
 */
#include "vekMatchThreeGameItem.h"

#include <algorithm>
#include <cmath>

#include "gf.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameTile.h"
#include "vekMatchThreeTuning.h"
#include "vekNodeKind.h"
#include "vekTextureCopy.h"
#include "xuiTexture.h"

namespace vek {

vekMatchThreeGameItem::vekMatchThreeGameItem(xuiTexture* still, xuiTexture* animated, xuiTexture* bomb)
    : xuiImage(vekKindMatchThreeGameItem),
      staticTexture(copyTexture(still)),
      animatedTexture(copyTexture(animated)),
      bombTexture(copyTexture(bomb)) {
    setTexture(staticTexture);
}

vekMatchThreeGameItem::~vekMatchThreeGameItem() {
    // The image's current picture is one of the three copies deleted below, so the pointer is
    // dropped first and the base destructor is not left with a freed texture.
    texture = nullptr;
    delete staticTexture;
    delete animatedTexture;
    delete bombTexture;
}

bool vekMatchThreeGameItem::isA(int kind) const {
    return answersKind(kind, vekKindMatchThreeGameItem, {xuiKindControl, xuiKindImage});
}

// Without a game the built-in defaults apply, so an item can move before setGame() is called.
float vekMatchThreeGameItem::tuning(int which) const {
    auto k = static_cast<vekMatchThreeTuning::Key>(which);
    return game ? game->getTuning().get(k) : vekMatchThreeTuning::kDefaults[k];
}

float vekMatchThreeGameItem::fallAcceleration() const {
    return game ? game->getFallAcceleration() : vekMatchThreeTuning::kDefaults[vekMatchThreeTuning::kDropVelIncr];
}

// ---- Looks ----

void vekMatchThreeGameItem::showStaticLook() {
    // An armed item keeps the bomb picture; disarm() has to come first if the still one is wanted.
    if (armed) return;
    // Idle items come through here on each update, so one that already shows the still picture
    // leaves without resetting its frame.
    if (texture != animatedTexture && texture != bombTexture) return;
    setTexture(staticTexture);
    setFrame(0);
}

void vekMatchThreeGameItem::showAnimatedLook() {
    // A bomb picture outlasts disarm() until showStaticLook() replaces it, hence the test of the
    // texture as well as the flag.
    if (armed || (bombTexture && texture == bombTexture)) return;
    if (texture != animatedTexture) setTexture(animatedTexture);
}

void vekMatchThreeGameItem::arm() {
    armed = true;
    setTexture(bombTexture);
}

bool vekMatchThreeGameItem::isHovered() const {
    int mx = 0, my = 0;
    gfSDLGetMouseState(&mx, &my);
    // The hover square is centred on the item and smaller differences are cut off: at x 100 and
    // width 70 it starts at 107, from 107.5.
    xuiRect square{static_cast<int>(std::trunc(x + (w - kHoverSize) / 2.0f)),
                   static_cast<int>(std::trunc(y + (h - kHoverSize) / 2.0f)), kHoverSize, kHoverSize};
    return square.containsPoint(mx, my);
}

// ---- Moves ----

xuiPoint vekMatchThreeGameItem::placeIn(const vekMatchThreeGameTile* where) const {
    // The item is centred on the cell and then shifted by its offset: an item 80 wide in a cell 60
    // wide at x 100 goes to x 90. The cast is there because bounds() is called on a non-const
    // cell.
    xuiRect c = const_cast<vekMatchThreeGameTile*>(where)->bounds();
    return {c.x + offsetX - (w - c.w) / 2, c.y + offsetY - (h - c.h) / 2};
}

void vekMatchThreeGameItem::startDropIn() {
    // The present position becomes the landing place, so the item must already be placed in its
    // cell; at y 200 it starts from -333.
    target = {x, y};
    positionX = static_cast<float>(x);
    positionY = static_cast<float>(y - kDropHeight);
    velocityX = 0.0f;
    velocityY = tuning(vekMatchThreeTuning::kDropInVel);
    showStaticLook();
    elapsed = 0.0f;
    state = kDroppingIn;
    moveTo(x, y - kDropHeight);
}

void vekMatchThreeGameItem::startFall(vekMatchThreeGameTile* into) {
    if (!into) return;
    target = placeIn(into);
    positionX = static_cast<float>(x);
    positionY = static_cast<float>(y);
    velocityX = 0.0f;
    velocityY = tuning(vekMatchThreeTuning::kDropDownVel);
    // The power-up travels with its item.
    if (cell) cell->exchangePowerUp(*into);
    // The power-up exchange above still needs the old cell, so cell changes only after it. The old
    // cell is not told that its item has left.
    into->setItem(this);
    cell = into;
    showStaticLook();
    elapsed = 0.0f;
    state = kFalling;
}

// Power-ups are not touched here, unlike in startFall(); the game's startSwap() exchanges them
// once for both items.
void vekMatchThreeGameItem::startSwapMove(vekMatchThreeGameTile* into) {
    if (!into) return;
    start = {x, y};
    target = placeIn(into);
    into->setItem(this);
    cell = into;
    showStaticLook();
    duration = kSwapSeconds;
    elapsed = 0.0f;
    state = kSwapping;
}

void vekMatchThreeGameItem::startScaleOut(bool win) {
    start = {x, y};
    scaleFloor = 0.0f;
    // A win starts with a fixed step, while an ordinary clear takes its first step from the
    // tuning.
    scaleStep = win ? kWinScaleStep : tuning(vekMatchThreeTuning::kClearIconScaleOutStep);
    showStaticLook();
    state = kScaleOutRequested;
}

void vekMatchThreeGameItem::startHint() {
    if (!armed && !(bombTexture && texture == bombTexture)) showAnimatedLook();
    duration = kHintSeconds;
    elapsed = 0.0f;
    state = kHint;
}

void vekMatchThreeGameItem::startTutorialHighlight() {
    if (!armed && !(bombTexture && texture == bombTexture)) showAnimatedLook();
    state = kTutorialHighlight;
}

void vekMatchThreeGameItem::endTutorialHighlight() {
    if (state != kTutorialHighlight) return;
    showStaticLook();
    state = kIdle;
}

// ---- Update ----

void vekMatchThreeGameItem::stepFall() {
    positionX += velocityX;
    positionY += velocityY;
    // The speed grows after the move, so a speed of 2 with an acceleration of 1 gives steps of 2,
    // 3 and 4.
    velocityY += fallAcceleration();
    moveTo(static_cast<int>(positionX), static_cast<int>(positionY));
    // The last step may overshoot, so the item is put exactly on its target.
    if (positionY >= static_cast<float>(target.y)) {
        showStaticLook();
        state = kLanded;
        moveTo(target.x, target.y);
    }
    invalidate();
}

void vekMatchThreeGameItem::stepSwap() {
    // A duration of zero counts as finished. Halfway through, a move from x 100 to 160 stands at
    // 130.
    float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    moveTo(start.x + static_cast<int>(t * static_cast<float>(target.x - start.x)),
           start.y + static_cast<int>(t * static_cast<float>(target.y - start.y)));
    if (elapsed < duration) return;
    showStaticLook();
    state = kIdle;
    moveTo(target.x, target.y);
}

void vekMatchThreeGameItem::stepScaleOut() {
    // The step itself grows on each update: starting at 0.1 and growing by 0.1, the scale goes to
    // about 0.9, 0.7, 0.4 and 0.
    scale = std::max(scale - scaleStep, scaleFloor);
    scaleStep += tuning(vekMatchThreeTuning::kClearIconScaleOutStepIncr);
    if (scale <= scaleFloor) {
        // A cleared item switches off its own updates, drawing and events and stays in kCleared.
        changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        scale = scaleFloor;
        state = kCleared;
    }
    setScale(scale, scale);
    // A picture scaled to nothing is not drawn; the item is hidden by then.
    if (scale <= 0.0f) return;
    setAngle(0.0f);
    if (scale != 1.0f && texture) {
        int frame = frameWidth, frameH = frameHeight;
        // The shrinking picture stays centred on its old place: a frame of 80 at half scale moves
        // in by 20.
        setBounds(start.x + static_cast<int>((frame - frame * scale) / 2.0f),
                  start.y + static_cast<int>((frameH - frameH * scale) / 2.0f), getTextureWidth(), getTextureHeight(), true);
    }
}

void vekMatchThreeGameItem::update(float dt) {
    xuiImage::update(dt);
    elapsed += dt;
    switch (state) {
    case kIdle:
        if (isHovered())
            showAnimatedLook();
        else
            showStaticLook();
        break;
    case kHint:
        if (isHovered()) {
            // The animated look is left alone here; the idle state picks the look on the next
            // update.
            state = kIdle;
        } else if (elapsed >= duration) {
            showStaticLook();
            state = kIdle;
        }
        break;
    case kDroppingIn:
    case kFalling: stepFall(); break;
    case kLanded:
        // Landing takes two more updates: a small hop up, then back to the target and idle.
        moveTo(target.x, target.y - kBounce);
        state = kBackInPlace;
        break;
    case kBackInPlace:
        moveTo(target.x, target.y);
        state = kIdle;
        break;
    case kSwapping: stepSwap(); break;
    // This state only passes one update, so the shrinking starts on the one after it.
    case kScaleOutRequested: state = kScalingOut; break;
    case kScalingOut: stepScaleOut(); break;
    // The tutorial highlight and the cleared state do nothing here; the highlight lasts until
    // endTutorialHighlight() or another start method.
    default: break;
    }
}

}  // namespace vek
