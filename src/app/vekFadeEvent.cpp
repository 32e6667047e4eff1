/*
 * Computes a fade's alpha over time and borrows one view at a time for it. The view is either
 * moved into the private document and drawn into picture, or left in its parent with its flags
 * replaced. Flags, parent and index are saved first, and restoreView uses them to undo whichever
 * was done. Both ways of taking a view call restoreView first, so an earlier view never loses its
 * saved place.
 */
#include "vekFadeEvent.h"

#include <algorithm>
#include <cmath>

#include "gf.h"
#include "xuiContainer.h"
#include "xuiControl.h"
#include "xuiGroup.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"

namespace vek {

namespace {

constexpr int kCapturedFlags = xuiFlagTraverse | xuiFlagRender;

// The index of node in parent's child list and its removal, for a group or a container.
int takeOut(xuiNode* parent, xuiNode* node) {
    if (!parent) return -1;
    if (parent->isA(xuiKindGroup)) {
        auto* group = static_cast<xuiGroup*>(parent);
        // The index is read before the removal, since afterwards the node is no longer in the list
        // to be found.
        int index = group->indexOfChild(node);
        group->removeChild(node);
        return index;
    }
    if (parent->isA(xuiKindContainer)) {
        auto* container = static_cast<xuiContainer*>(parent);
        int index = container->indexOfChild(node);
        container->removeChild(node);
        return index;
    }
    return -1;
}

void putBack(xuiNode* parent, xuiNode* node, int index) {
    if (parent->isA(xuiKindGroup)) {
        auto* group = static_cast<xuiGroup*>(parent);
        // If the index is refused, the node goes to the end of the list rather than staying
        // without a parent.
        if (!group->insertChild(node, index)) group->addChild(node);
    } else if (parent->isA(xuiKindContainer)) {
        auto* container = static_cast<xuiContainer*>(parent);
        if (!container->insertChild(node, index)) container->addChild(node);
    }
}

// Moves a control by its container's screen position, one way or back.
void shiftByContainer(xuiNode* node, xuiNode* parent, int sign) {
    // A control at (10, 20) in a container at (100, 50) moves to (110, 70) with sign +1, and -1
    // brings it back to (10, 20).
    if (!node->isA(xuiKindControl) || !parent || !parent->isA(xuiKindContainer)) return;
    auto* control = static_cast<xuiControl*>(node);
    xuiRect where = static_cast<xuiContainer*>(parent)->absoluteBounds();
    xuiRect own = control->bounds();
    control->setPosition(own.x + sign * where.x, own.y + sign * where.y);
}

}  // namespace

vekFadeEvent::~vekFadeEvent() {
    // The private document must not delete a view that belongs to a screen.
    privateDocument.removeAllChildren();
}

void vekFadeEvent::release() {
    picture.wrap(nullptr);
    second.wrap(nullptr);
}

void vekFadeEvent::createTextures() {
    for (xuiTexture* texture : {&picture, &second}) {
        texture->resize(kScreenWidth, kScreenHeight);
        texture->setAlpha(255);
    }
}

void vekFadeEvent::begin(float start, float end, float milliseconds, int fadeKind,
                         vekCompletion done) {
    startAlpha = start;
    endAlpha = end;
    // 500 ms gives a rate of 2 per second; zero or less gives 1000, a fade of one millisecond.
    rate = milliseconds > 0 ? 1000.0f / milliseconds : 1000.0f;
    elapsed = 0.0f;
    kind = fadeKind;
    completion = done;
}

float vekFadeEvent::alphaAt(float t) const {
    // From 1 to 0 at rate 2, t = 0.25 gives 0.5; past half a second the clamp holds the result at
    // 0.
    return std::clamp(startAlpha + rate * t * (endAlpha - startAlpha), 0.0f, 1.0f);
}

bool vekFadeEvent::reached(float alpha) const { return std::fabs(alpha - endAlpha) <= kDoneTolerance; }

void vekFadeEvent::capture(xuiNode* captured, bool keepPlace, uint32_t clearColour) {
    // A fade started over another gives the first one's view back before it takes its own.
    restoreView();
    view = captured;
    formerFlags = captured->getFlags();
    formerIndex = -1;
    keepPosition = keepPlace;
    xuiNode* parent = captured->getParent();
    formerIndex = takeOut(parent, captured);
    if (keepPosition) shiftByContainer(captured, parent, +1);
    captured->setFlags(kCapturedFlags);
    formerParent = parent;
    privateDocument.addChild(captured);
    renderPrivateDocument(clearColour);
}

void vekFadeEvent::renderPrivateDocument(uint32_t clearColour) {
    privateDocument.invalidateAll();
    xuiInvalidateTraversal().traverse(&privateDocument);
    xuiRenderContext context(&picture);
    context.setClip(kScreenRect);
    picture.setAlpha(255);
    context.clearRect(kScreenRect, clearColour);
    xuiRenderingTraversal(&context).traverse(&privateDocument);
    privateDocument.clearInvalidRegion();
    picture.setAlpha(255);
    // Each drawing of the picture also restarts the timeline.
    elapsed = 0.0f;
}

void vekFadeEvent::holdInPlace(xuiNode* held) {
    restoreView();
    view = held;
    formerFlags = held->getFlags();
    // With no former parent, restoreView puts back only the flags, as the view never left its
    // place.
    formerParent = nullptr;
    formerIndex = -1;
    keepPosition = false;
    inPlace = true;
    held->setFlags(kCapturedFlags);
}

void vekFadeEvent::restoreView() {
    if (!view) return;
    // The view leaves the private document before putBack gives it to its former parent.
    if (!inPlace) privateDocument.removeChild(view);
    inPlace = false;
    view->setFlags(formerFlags);
    if (formerParent) {
        putBack(formerParent, view, formerIndex);
        if (keepPosition) shiftByContainer(view, formerParent, -1);
    }
    // Clearing view makes a second call return at once.
    view = nullptr;
    formerParent = nullptr;
    formerFlags = 0;
    formerIndex = -1;
}

}  // namespace vek
