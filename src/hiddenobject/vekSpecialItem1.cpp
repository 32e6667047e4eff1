/*
 * Runs a hidden item from the click that finds it to its arrival at the target. A hit calls
 * startFound, which moves the item into the enclosing area, and award, which scores it at once;
 * update then drives two pulses and the flight through the state field, and onCollected reports
 * the end. Positions during the animation are in the area's space, whereas the target stays in
 * screen coordinates. Derived kinds replace award and onCollected and keep the rest.
 */
#include "vekSpecialItem1.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekNodeKind.h"
#include "vekScreenSpace.h"
#include "vekTreeChanges.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr float kStepTime = 0.031f;
constexpr float kStepGrowth = 0.02f;
constexpr float kFirstStep = 1.0f / 48.0f;
constexpr float kMaxFlightScale = 5.0f;

// Starts at the parent, so the node itself is not considered; null when no area encloses it.
vekEyeSpyArea* nearestArea(xuiNode* node) {
    for (xuiNode* up = node ? node->getParent() : nullptr; up; up = up->getParent())
        if (up->isA(vekKindEyeSpyArea)) return static_cast<vekEyeSpyArea*>(up);
    return nullptr;
}

}  // namespace

vekSpecialItem1::vekSpecialItem1() : vekSpecialItem1(vekKindSpecialItem1) {}

vekSpecialItem1::vekSpecialItem1(int kind) : xuiImage(kind) {}

// A deferred move holds a raw pointer to this item, so it must leave the queue before the item is
// gone.
vekSpecialItem1::~vekSpecialItem1() { vekTreeChanges::forget(this); }

bool vekSpecialItem1::isA(int kind) const {
    return answersKind(kind, vekKindSpecialItem1, {xuiKindImage, xuiKindControl});
}

bool vekSpecialItem1::handleEvent(const xuiEvent* ev) {
    if (!ev || ev->type != xuiMouseButtonDown || ev->button != 1 || state != kNotFound) return false;
    xuiRect b = bounds();
    // A fully transparent pixel does not count as a hit, and the click is left for others.
    if (!b.containsPoint(ev->x, ev->y) || !texture || texture->getPixelAlpha(ev->x - b.x, ev->y - b.y) == 0)
        return false;
    xuiPoint screen = parentToScreen(this, {ev->x, ev->y});
    // Leaves kNotFound, so a second click is refused at the top and cannot score again.
    startFound();
    award(screen.x, screen.y);
    return true;
}

void vekSpecialItem1::award(int x, int y) {
    if (application) application->scoreSpecialItem1(this, x, y);
}

void vekSpecialItem1::onCollected() {
    if (application) application->onSpecialItem1Found(this, true);
}

// Where the item stands now becomes the fixed corner foundX, foundY that both pulse and flight
// measure from.
void vekSpecialItem1::startFound() {
    elapsed = 0.0f;
    phaseDuration = kPulseSeconds;
    found = true;
    startScale = 1.0f;
    state = kGrowing;
    targetScale = kPulseScale;
    startAlpha = 1.0f;
    endAlpha = 0.0f;
    pulseCount = 0;
    step = kFirstStep;
    area = nearestArea(this);
    xuiRect onScreen = absoluteBounds();
    xuiRect inArea = area ? toChildSpace(area, onScreen) : bounds();
    foundX = inArea.x;
    foundY = inArea.y;
    if (area && parent && parent->isA(xuiKindContainer)) {
        homeContainer = static_cast<xuiContainer*>(parent);
        homeIndex = homeContainer->indexOfChild(this);
        vekEyeSpyArea* into = area;
        // The click arrives while the tree is being walked, so the change of parent waits for
        // vekTreeChanges::apply. Setting the position in area space keeps the item at the same
        // place on the screen.
        vekTreeChanges::defer(this, [this, into, inArea] {
            vekTreeChanges::removeFromParent(this);
            into->addChild(this);
            setPosition(inArea.x, inArea.y);
        });
    }
    if (area) area->playSuccess(onScreen);
}

void vekSpecialItem1::update(float dt) {
    xuiImage::update(dt);
    if (!found || state == kNotFound || state == kCollected) return;
    elapsed += dt;
    if (state == kGrowing || state == kShrinking)
        pulse();
    else if (state == kFlying)
        fly();
}

// The step itself grows by 0.02 per update, so the motion speeds up: from 1.0 the first growth
// passes 1.021, 1.062, 1.123 and 1.203 and is capped at 1.25 on the fifth update.
void vekSpecialItem1::pulse() {
    if (state == kGrowing) {
        scale = std::min(scale + step, targetScale);
        step += kStepGrowth;
        if (scale >= targetScale) {
            state = kShrinking;
            elapsed = 0.0f;
            startScale = scale;
            targetScale = 1.0f;
            // Negative, since the scale now has to fall: -0.25 / (0.4 / 0.031) is about -0.019.
            step = (1.0f - startScale) / (phaseDuration / kStepTime);
        }
    } else {
        scale = std::max(scale + step, 1.0f);
        step -= kStepGrowth;
        if (scale <= 1.0f) {
            ++pulseCount;
            elapsed = 0.0f;
            // The count rises at the end of each shrink, so the item pulses twice before it flies.
            if (pulseCount < 2) {
                state = kGrowing;
                targetScale = kPulseScale;
                step = (kPulseScale - 1.0f) / (phaseDuration / kStepTime);
            } else {
                startFlight();
                return;
            }
        }
    }
    int w = texture ? texture->getWidth() : 0, h = texture ? texture->getHeight() : 0;
    int sw = static_cast<int>(static_cast<float>(w) * scale), sh = static_cast<int>(static_cast<float>(h) * scale);
    // Half the size difference keeps the centre still: a picture 100 wide at 1.25 is 125 wide and
    // starts 12 left of foundX.
    placeScaled(foundX + (w - sw) / 2, foundY + (h - sh) / 2, scale, scale);
}

void vekSpecialItem1::startFlight() {
    state = kFlying;
    phaseDuration = kFlightSeconds;
    startScale = 1.0f;
    int w = texture ? texture->getWidth() : 0, h = texture ? texture->getHeight() : 0;
    // A picture without size keeps its scale rather than divide by nothing.
    targetScaleX = w > 0 ? static_cast<float>(target.w) / static_cast<float>(w) : 1.0f;
    targetScaleY = h > 0 ? static_cast<float>(target.h) / static_cast<float>(h) : 1.0f;
}

// Place, size and alpha all follow t: after 0.425 of the 0.85 seconds the item is halfway there
// and half faded.
void vekSpecialItem1::fly() {
    float t = std::min(elapsed / phaseDuration, 1.0f);
    // Worked out on each update, so the flight still ends at the right screen position if the area
    // moves meanwhile.
    xuiRect goal = area ? toChildSpace(area, target) : target;
    int left = foundX + static_cast<int>(static_cast<float>(goal.x - foundX) * t);
    int top = foundY + static_cast<int>(static_cast<float>(goal.y - foundY) * t);
    float sx = std::clamp(startScale + (targetScaleX - startScale) * t, 0.0f, kMaxFlightScale);
    float sy = std::clamp(startScale + (targetScaleY - startScale) * t, 0.0f, kMaxFlightScale);
    setAlpha(std::clamp(startAlpha + (endAlpha - startAlpha) * t, 0.0f, 1.0f));
    placeScaled(left, top, sx, sy);
    // Checked after placing, so the last step is drawn up with t at 1. The state is set before
    // onCollected, which therefore sees a finished item.
    if (elapsed < phaseDuration) return;
    invalidate();
    changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
    state = kCollected;
    onCollected();
}

void vekSpecialItem1::placeScaled(int left, int top, float sx, float sy) {
    int w = texture ? texture->getWidth() : 0, h = texture ? texture->getHeight() : 0;
    // Invalidated before and after the change, so that both the old and the new rectangle are
    // repainted.
    invalidate();
    setScale(sx, sy);
    setAngle(angle);
    setBounds(left, top, static_cast<int>(static_cast<float>(w) * sx), static_cast<int>(static_cast<float>(h) * sy), true);
    invalidate();
}

}  // namespace vek
