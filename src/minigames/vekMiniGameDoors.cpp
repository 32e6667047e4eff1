/*
 * Slides four images apart from fixed closed positions. open puts them there and resets the clock,
 * update turns the elapsed time into a whole-pixel distance, and moveLeaves applies it until
 * finish hides the doors. offset holds the distance already applied, so it must match where the
 * leaves stand.
 */
#include "vekMiniGameDoors.h"

#include <algorithm>
#include <cmath>

#include "vekNodeKind.h"
#include "xuiImage.h"
#include "xuiPlaySound.h"

namespace vek {

namespace {

// Where each leaf stands when the doors are closed.
constexpr xuiPoint kClosed[vekMiniGameDoors::kDoorCount] = {{144, 110}, {137, 110}, {428, 110}, {428, 110}};

}  // namespace

vekMiniGameDoors::vekMiniGameDoors() : xuiContainer(vekKindMiniGameDoors) {}

bool vekMiniGameDoors::isA(int kind) const { return answersKind(kind, vekKindMiniGameDoors, {xuiKindContainer, xuiKindControl}); }

void vekMiniGameDoors::setDoor(int which, xuiImage* image) {
    if (which >= 0 && which < kDoorCount) doors[which] = image;
}

xuiImage* vekMiniGameDoors::getDoor(int which) const { return which >= 0 && which < kDoorCount ? doors[which] : nullptr; }

void vekMiniGameDoors::open(float seconds) {
    for (int i = 0; i < kDoorCount; ++i)
        if (doors[i]) doors[i]->setPosition(kClosed[i]);
    changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    duration = seconds;
    soundPlayed = false;
    elapsed = 0.0f;
    offset = 0;
    state = kOpening;
    // The duration divides the way; a doorway without one is simply open.
    if (!(std::isfinite(duration) && duration > 0.0f)) {
        soundPlayed = true;
        playSound(openSound);
        moveLeaves(kTravel);
        finish();
    }
}

void vekMiniGameDoors::update(float dt) {
    xuiContainer::update(dt);
    elapsed += dt;
    if (state != kOpening) return;
    if (!soundPlayed && elapsed >= kSoundDelay) {
        soundPlayed = true;
        playSound(openSound);
    }
    float t = std::min(elapsed / duration, 1.0f);
    // With a duration of 2 s, 0.5 s elapsed gives t = 0.25 and a distance of 100 px.
    moveLeaves(std::clamp(static_cast<int>(std::floor(t * kTravel)), 0, kTravel));
    if (elapsed >= duration) finish();
}

void vekMiniGameDoors::moveLeaves(int target) {
    for (int i = 0; i < kDoorCount; ++i) {
        if (!doors[i]) continue;
        xuiRect at = doors[i]->bounds();
        bool left = i == kLeft || i == kLeftShadow;
        // The old offset is taken back before the new one is applied, so rounding does not add up.
        // A left leaf at 44 with offset 100 and target 120 goes to 24, which is 144 - 120.
        doors[i]->setPosition(left ? at.x + offset - target : at.x - offset + target, at.y);
    }
    offset = target;
}

void vekMiniGameDoors::finish() {
    // Clearing the flags hides the doors and ends their updates; open sets update and render
    // again.
    changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
    state = kOpen;
}

}  // namespace vek
