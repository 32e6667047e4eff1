/*
 * Runs a found scene item from its lift to its return. onPicked has liftInto record the item's
 * place and queue its move into the area, then starts the states that update drives: two pulses,
 * then a shrink to nothing. finishFound hides the item, queues returnToContainer and tells the
 * entry. Because the moves are queued in vekTreeChanges, places needed later are saved beforehand.
 * resetFound readies a picked item for a new run.
 */
#include "vekEyeSpyImage.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpySet.h"
#include "vekNodeKind.h"
#include "vekScreenSpace.h"
#include "vekTreeChanges.h"
#include "xuiContainer.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr float kStepTime = 0.04f;
constexpr float kStepGrowth = 0.001f;
constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

// The clamp comes after the conversion: 0.5 gives 127, while 1.2 gives 306 and is cut to 255.
int alphaByte(float alpha) { return std::clamp(static_cast<int>(alpha * 255.0f), 0, 255); }

}  // namespace

vekEyeSpyImage::vekEyeSpyImage() : vekEyeSpyImage(vekKindEyeSpyImage) {}

vekEyeSpyImage::vekEyeSpyImage(int kind) : xuiImage(kind) {}

// Queued moves capture this as a plain pointer, so vekTreeChanges has to hear that the item is
// going.
vekEyeSpyImage::~vekEyeSpyImage() { vekTreeChanges::forget(this); }

bool vekEyeSpyImage::isA(int kind) const {
    return answersKind(kind, vekKindEyeSpyImage, {xuiKindImage, xuiKindControl});
}

bool vekEyeSpyImage::handleEvent(const xuiEvent*) { return false; }

void vekEyeSpyImage::setCollected(bool value) { collected = value; }

// A set frame width wins over the texture's. The current bounds would not do, as the animation
// keeps resizing them.
int vekEyeSpyImage::baseWidth() const { return frameWidth > 0 ? frameWidth : (texture ? texture->getWidth() : 0); }

int vekEyeSpyImage::baseHeight() const { return frameHeight > 0 ? frameHeight : (texture ? texture->getHeight() : 0); }

bool vekEyeSpyImage::liftInto(vekEyeSpyArea* area) {
    if (!area || !parent || !parent->isA(xuiKindContainer)) return false;
    homeContainer = static_cast<xuiContainer*>(parent);
    homeIndex = homeContainer->indexOfChild(this);
    xuiRect here = bounds();
    homePosition = {here.x, here.y};
    // Worked out while the item still has its old parent, because its screen place depends on it;
    // the queued move only applies the result.
    xuiRect inArea = toChildSpace(area, absoluteBounds());
    savedX = inArea.x;
    savedY = inArea.y;
    vekTreeChanges::defer(this, [this, area, inArea] {
        vekTreeChanges::removeFromParent(this);
        area->addChild(this);
        setPosition(inArea.x, inArea.y);
        invalidate();
    });
    return true;
}

void vekEyeSpyImage::onPicked(vekEyeSpyArea* area) {
    // If the lift fails, picked stays false and no animation starts.
    if (!liftInto(area)) return;
    xuiRect b = bounds();
    targetX = savedX;
    targetY = -b.h;
    targetW = b.w;
    targetH = b.h;
    elapsed = 0.0f;
    phaseDuration = kPulseSeconds;
    picked = true;
    foundState = kGrowing;
    startScale = 1.0f;
    pulseCount = 0;
    targetScale = kPulseScale;
    // 0.2 / 0.04 is 5, so the first step is 0.4 / 5 = 0.08. It is added once per update and grows
    // by 0.001 each time: 1.08, 1.161, 1.243, 1.326, then 1.4 on the fifth.
    step = (kPulseScale - 1.0f) / (phaseDuration / kStepTime);
    scale = 1.0f;
    drawAlpha = alpha;
    invalidate();
}

void vekEyeSpyImage::returnToContainer() {
    xuiContainer* home = homeContainer;
    if (!home) return;
    // Cleared first, so a second call finds no home and does nothing.
    homeContainer = nullptr;
    vekTreeChanges::removeFromParent(this);
    home->addChild(this);
    setPosition(homePosition);
}

void vekEyeSpyImage::resetFound() {
    if (!picked) return;
    foundState = kNotFound;
    picked = collected = false;
    applyScale(1.0f, 1.0f);
    scale = 1.0f;
    setBounds(homePosition.x, homePosition.y, baseWidth(), baseHeight(), true);
    if (parent && parent->isA(xuiKindContainer)) {
        auto* container = static_cast<xuiContainer*>(parent);
        container->removeChild(this);
        // returnToContainer appended the item as the last child; going back to homeIndex restores
        // its order among its siblings.
        container->insertChild(this, std::max(homeIndex, 0));
    }
    changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    invalidate();
}

void vekEyeSpyImage::applyScale(float sx, float sy) {
    setScale(sx, sy);
    setAngle(angle);
}

void vekEyeSpyImage::update(float dt) {
    xuiImage::update(dt);
    // setPicked(true) alone animates nothing, since foundState must also have left kNotFound.
    if (!picked || collected || foundState == kNotFound) return;
    elapsed += dt;
    updateFound();
}

void vekEyeSpyImage::updateFound() {
    switch (foundState) {
    case kGrowing:
        scale = std::min(scale + step, targetScale);
        step += kStepGrowth;
        if (scale >= targetScale) {
            foundState = kShrinking;
            elapsed = 0.0f;
            startScale = scale = targetScale;
            targetScale = 1.0f;
            step = (1.0f - startScale) / (phaseDuration / kStepTime);
        }
        break;
    case kShrinking:
        scale = std::max(scale + step, targetScale);
        // The step is negative here, so subtracting makes the shrink faster.
        step -= kStepGrowth;
        // max stops the scale at exactly 1.0, so this test is sure to succeed.
        if (scale <= 1.0f) {
            ++pulseCount;
            elapsed = 0.0f;
            if (pulseCount < kPulses) {
                foundState = kGrowing;
                targetScale = kPulseScale;
                step = (kPulseScale - 1.0f) / (phaseDuration / kStepTime);
            } else {
                foundState = kVanishing;
                phaseDuration = kVanishSeconds;
                scale = startScale = 1.0f;
                targetScale = 0.0f;
            }
        }
        break;
    case kVanishing: {
        // Unlike the pulses, this phase follows elapsed time: 0.25 of 0.5 seconds gives a scale of
        // 0.5.
        float t = phaseDuration > 0.0f ? std::min(elapsed / phaseDuration, 1.0f) : 1.0f;
        scale = std::clamp(startScale + (targetScale - startScale) * t, 0.0f, 1.0f);
        if (elapsed >= phaseDuration || scale <= 0.0f) {
            finishFound();
            return;
        }
        break;
    }
    default: return;
    }
    // Centred on the place where it was found.
    int w = baseWidth(), h = baseHeight();
    int sw = static_cast<int>(static_cast<float>(w) * scale), sh = static_cast<int>(static_cast<float>(h) * scale);
    invalidate();
    applyScale(scale, scale);
    // Half the size difference is added to the saved place: a width of 100 at scale 0.5 becomes 50
    // and moves right by 25.
    setBounds((w - sw) / 2 + savedX, (h - sh) / 2 + savedY, sw, sh, true);
    invalidate();
}

void vekEyeSpyImage::finishFound() {
    invalidate();
    changeFlags(kShownFlags, false);
    foundState = kNotFound;
    vekTreeChanges::defer(this, [this] { returnToContainer(); });
    // Set before the entry is told, so that isCollected is already true when the entry reacts.
    setCollected(true);
    if (entry) entry->onItemCollected();
}

void vekEyeSpyImage::render(xuiRenderContext* ctx) {
    int byte = alphaByte(drawAlpha);
    if (texture) texture->setAlpha(byte);
    if (transformed) transformed->setAlpha(byte);
    xuiImage::render(ctx);
}

}  // namespace vek
