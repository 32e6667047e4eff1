/*
 * Decides which items of an entry are visible and pulses the entry on request. A multistep entry
 * of exactly two items holds its second one back; all others follow the base class. Blinking is a
 * state of the entry: setBlinking enters it only from kWaiting and returns to kWaiting, while
 * update swings alpha between 1 and 0.5.
 */
#include "vekInteractiveSet.h"

#include <algorithm>

#include "vekEyeSpyImage.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveStartItem.h"
#include "vekNodeKind.h"

namespace vek {

namespace {

// Items that are not start items, or have no target, are passed over.
void showTarget(vekEyeSpyImage* item, bool shown) {
    auto* start = dynamic_cast<vekInteractiveStartItem*>(item);
    vekInteractiveEndItem* target = start ? start->getTarget() : nullptr;
    if (!target) return;
    target->invalidate();
    target->changeFlags(xuiFlagUpdate | xuiFlagRender, shown);
}

}  // namespace

vekInteractiveSet::vekInteractiveSet() : vekEyeSpySet(vekKindInteractiveSet) {}

bool vekInteractiveSet::isA(int kind) const { return answersKind(kind, vekKindInteractiveSet, {xuiKindControl}); }

bool vekInteractiveSet::itemIsPicked(int index) const {
    vekEyeSpyImage* item = itemAt(index);
    return item && item->isPicked();
}

void vekInteractiveSet::showImages(bool skipCollected) {
    if (!multistep || items.size() != 2) {
        vekEyeSpySet::showImages(skipCollected);
        return;
    }
    if (!(skipCollected && items[0]->isCollected())) {
        items[0]->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        items[0]->invalidate();
    }
    // Once either item is collected, the second keeps the flags it has; without skipCollected it
    // is hidden regardless.
    if (skipCollected && (items[0]->isCollected() || items[1]->isCollected())) return;
    items[1]->invalidate();
    items[1]->changeFlags(xuiFlagUpdate | xuiFlagRender, false);
}

void vekInteractiveSet::setBlinking(bool on) {
    if (on && state == kWaiting) {
        state = kBlinking;
        duration = kBlinkSeconds;
        elapsed = 0.0f;
        blinkTarget = 0.5f;
        blinkStart = 1.0f;
    } else if (!on && state == kBlinking) {
        setAlpha(1.0f);
        state = kWaiting;
    }
}

void vekInteractiveSet::update(float dt) {
    vekEyeSpySet::update(dt);
    if (state != kBlinking) return;
    elapsed += dt;
    float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    // Halfway through the first swing t is 0.5 and alpha 1 - 0.5 * 0.5 = 0.75.
    setAlpha(std::clamp(blinkStart + (blinkTarget - blinkStart) * t, 0.5f, 1.0f));
    if (elapsed < duration) return;
    elapsed = 0.0f;
    blinkStart = alpha;
    // With t capped at 1 the swing ends exactly on 0.5 or 1, so the exact comparison is enough to
    // turn it round.
    blinkTarget = alpha != 1.0f ? 1.0f : 0.5f;
}

void vekInteractiveSet::hideItemsAndShowTargets() {
    int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        items[i]->invalidate();
        items[i]->changeFlags(xuiFlagUpdate | xuiFlagRender, false);
        // In a multistep set only the last item's target is shown and the earlier one's is hidden.
        showTarget(items[i], i == n - 1 || !multistep);
    }
}

}  // namespace vek
