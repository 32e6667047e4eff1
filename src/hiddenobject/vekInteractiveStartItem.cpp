/*
 * Takes an item through being carried, used or sent back. onPicked lifts it into the area and sets
 * kCarried, the only state in which handleEvent reacts. A press on the target leads to kUsed,
 * where update waits for the fade to end, and then to kDone. A press elsewhere leads to
 * kReturning, where flyHome moves the item back and then returns it to its container. targetX and
 * targetY serve both as the home corner and as the end of the flight.
 */
#include "vekInteractiveStartItem.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekNodeKind.h"
#include "vekScreenSpace.h"
#include "vekTreeChanges.h"
#include "xuiContainer.h"
#include "xuiEvent.h"

namespace vek {

namespace {

constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

// Inclusive of the right and bottom edges, unlike a hit rectangle.
bool insideInclusive(const xuiRect& r, int px, int py) {
    return px >= r.x && px <= r.right() && py >= r.y && py <= r.bottom();
}

}  // namespace

vekInteractiveStartItem::vekInteractiveStartItem() : vekInteractiveItem(vekKindInteractiveStartItem) {}

bool vekInteractiveStartItem::isA(int kind) const {
    return answersKind(kind, vekKindInteractiveStartItem, {xuiKindImage, xuiKindControl});
}

xuiRect vekInteractiveStartItem::useArea(const xuiRect& t) {
    // The result has twice the size around the same centre: {100, 50, 40, 20} becomes {80, 40, 80,
    // 40}.
    int left = t.x - t.w / 2, top = t.y - t.h / 2;
    return {left, top, t.x + t.w * 3 / 2 - left, t.y + t.h * 3 / 2 - top};
}

void vekInteractiveStartItem::onPicked(vekEyeSpyArea* into) {
    // A failed lift leaves the item's state and its entry untouched here.
    if (!liftInto(into)) return;
    xuiRect b = bounds();
    // The pick-up corner is copied because drop overwrites savedX and savedY with the place of
    // release.
    targetX = savedX;
    targetY = savedY;
    targetW = b.w;
    targetH = b.h;
    if (auto* set = dynamic_cast<vekInteractiveSet*>(entry); set && set->getState() == vekEyeSpySet::kWaiting)
        set->setBlinking(true);
    vekApplication::showNode(this, true);
    elapsed = 0.0f;
    area = into;
    scale = 1.0f;
    itemState = kCarried;
    carried = true;
    drawAlpha = alpha;
}

void vekInteractiveStartItem::showTarget(bool fade) {
    if (!target) return;
    bool shown = target->getDisplayOnUse();
    target->invalidate();
    target->changeFlags(xuiFlagUpdate | xuiFlagRender, shown);
    if (!fade) return;
    // The fade starts from the opposite of its end, so a target to be shown rises from 0 and one
    // to be hidden sinks from 1.
    target->setAlpha(shown ? 0.0f : 1.0f);
    target->fadeTo(shown ? 1.0f : 0.0f, kUseFadeSeconds, 0.0f);
    // The target's fade runs in its updates, also when the target is being hidden.
    target->changeFlags(xuiFlagUpdate, true);
}

// A true value goes straight to kDone, with no fade and without telling the area or the entry.
void vekInteractiveStartItem::setCollected(bool value) {
    collected = value;
    showTarget(false);
    if (!value) return;
    itemState = kDone;
    carried = true;
    picked = true;
}

bool vekInteractiveStartItem::handleEvent(const xuiEvent* ev) {
    if (!ev || itemState != kCarried) return false;
    if (ev->type == xuiMouseMotion) {
        follow(ev->x, ev->y);
        return false;
    }
    if (ev->type != xuiMouseButtonDown || ev->button != 1) return false;
    // The target may lie in another container, so its absolute bounds are converted to the area's
    // space before the point is compared with them.
    xuiRect targetRect = target && area ? toChildSpace(area, target->absoluteBounds()) : xuiRect{};
    if (target && useArea(targetRect).containsPoint(ev->x, ev->y)) {
        useOnTarget();
        return false;
    }
    // A press where the item was picked up neither uses nor drops it; it stays in hand.
    if (insideInclusive(homeRect(), ev->x, ev->y)) return false;
    drop();
    return false;
}

void vekInteractiveStartItem::follow(int px, int py) {
    // Invalidated before and after the move, so that both the old and the new place are redrawn.
    invalidate();
    setPosition(px - baseWidth() / 2, py - baseHeight() / 2);
    invalidate();
}

void vekInteractiveStartItem::useOnTarget() {
    fadeTo(0.0f, kUseFadeSeconds, 0.0f);
    itemState = kUsed;
    collected = picked = true;
    showTarget(true);
    // The area hears of the use as the fade begins; the entry is told only when update sees it
    // finished.
    if (area) area->onInteractiveItemUsed(this);
}

void vekInteractiveStartItem::drop() {
    if (auto* set = dynamic_cast<vekInteractiveSet*>(entry)) set->setBlinking(false);
    if (area) area->playSound(vekEyeSpyArea::kNotFoundSound);
    xuiRect here = bounds();
    // The flight home starts from the place of release.
    savedX = here.x;
    savedY = here.y;
    phaseDuration = kReturnSeconds;
    itemState = kReturning;
    elapsed = 0.0f;
}

void vekInteractiveStartItem::update(float dt) {
    vekEyeSpyImage::update(dt);
    if (itemState == kUsed) {
        // The fade of the image itself shows, not the alpha it had when picked up.
        drawAlpha = alpha;
        if (alpha > 0.0f) return;
        itemState = kDone;
        invalidate();
        // Events are switched off along with drawing and updates, so the used item takes no
        // further part in the scene.
        changeFlags(kShownFlags, false);
        if (entry) entry->onItemCollected();
    } else if (itemState == kReturning) {
        flyHome(dt);
    }
}

void vekInteractiveStartItem::flyHome(float dt) {
    elapsed += dt;
    float t = std::min(elapsed / kReturnSeconds, 1.0f);
    invalidate();
    // Linear in time: released at 300 with its home at 100, the item is at 200 after 0.125 of the
    // 0.25 seconds.
    setPosition(savedX + static_cast<int>(static_cast<float>(targetX - savedX) * t),
                savedY + static_cast<int>(static_cast<float>(targetY - savedY) * t));
    invalidate();
    if (elapsed < kReturnSeconds) return;
    setPosition(targetX, targetY);
    carried = false;
    itemState = kResting;
    // The change of container is deferred, so that the tree is not altered from within this item's
    // own update.
    vekTreeChanges::defer(this, [this] {
        xuiContainer* home = homeContainer;
        if (!home) return;
        vekTreeChanges::removeFromParent(this);
        // A negative index is raised to 0, which puts the item first.
        home->insertChild(this, std::max(homeIndex, 0));
        // Until now the position was in the area's space; inside its own container the item needs
        // the one stored for that container.
        setPosition(homePosition);
        homeContainer = nullptr;
        invalidate();
    });
}

}  // namespace vek
