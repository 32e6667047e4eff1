/*
 * Holds a rectangle relative to the nearest container and turns changes to it into repaint
 * requests. An invalidated part is cut to the bounds, shifted by the containers above and handed
 * to the document at the top of the tree. Drawing takes another path: addDirtyRegion collects
 * rectangles in the control's own list, and renderDirtyRects draws and empties it.
 */
#include "xuiControl.h"

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiRenderContext.h"

namespace vek {

xuiControl::xuiControl(int kind) : xuiNode(kind) {}

xuiControl::xuiControl(const xuiControl& other)
    : xuiNode(other),
      x(other.x), y(other.y), w(other.w), h(other.h),
      absolute(other.absolute),
      document(other.document),
      clip(other.clip),
      autoInvalidate(other.autoInvalidate) {}

// Writes the fields directly, so assigning neither invalidates nor notifies, and this control's
// own dirty list stays as it was.
xuiControl& xuiControl::operator=(const xuiControl& other) {
    if (this == &other) return *this;
    x = other.x;
    y = other.y;
    w = other.w;
    h = other.h;
    absolute = other.absolute;
    document = other.document;
    clip = other.clip;
    autoInvalidate = other.autoInvalidate;
    return *this;
}

xuiControl::~xuiControl() = default;

void xuiControl::onFlagsChanged(int) {
    if (autoInvalidate) invalidate();
}

void xuiControl::getBounds(xuiRect* out, bool wantAbsolute) {
    xuiRect r{x, y, w, h};
    if (wantAbsolute) {
        xuiPoint offset = containerOffset();
        r = r.offsetBy(offset.x, offset.y);
        // Refreshed only by an absolute read, so lastAbsoluteBounds() can lag behind a later move
        // of this control or its containers.
        absolute = r;
    }
    *out = r;
}

void xuiControl::setBounds(int newX, int newY, int newW, int newH, bool notify) {
    // The invalid part is cut to the current bounds, so the old area has to be reported before the
    // fields change and the new one after.
    if (autoInvalidate) invalidate();
    x = newX;
    y = newY;
    w = newW;
    h = newH;
    if (notify) notifyBoundsChanged();
    if (autoInvalidate) invalidate();
}

void xuiControl::update(float) {}

void xuiControl::render(xuiRenderContext*) {}

bool xuiControl::handleEvent(const xuiEvent*) { return false; }

void xuiControl::onBoundsChanged(int, int, int, int) {}

xuiRect xuiControl::bounds() {
    xuiRect r;
    getBounds(&r, false);
    return r;
}

xuiRect xuiControl::absoluteBounds() {
    xuiRect r;
    getBounds(&r, true);
    return r;
}

void xuiControl::setPosition(int newX, int newY) { setBounds(newX, newY, w, h, true); }

void xuiControl::notifyBoundsChanged() {
    // Only a direct container parent is told. A control inside a group reaches no container this
    // way, just as runLayout counts direct children only.
    if (parent && parent->isA(xuiKindContainer))
        static_cast<xuiContainer*>(parent)->onChildBoundsChanged(this, x, y, w, h);
    onBoundsChanged(x, y, w, h);
}

xuiPoint xuiControl::containerOffsetOf(const xuiNode* of) {
    xuiPoint offset;
    // Starts at the parent, so a container's own position is not included. Groups add nothing: a
    // control in a container at (10, 5), itself in one at (100, 50), gets (110, 55).
    for (xuiNode* node = of ? of->getParent() : nullptr; node; node = node->getParent()) {
        if (!node->isA(xuiKindContainer)) continue;
        xuiRect b = static_cast<xuiContainer*>(node)->bounds();
        offset = offsetSum(offset, b.x, b.y);
    }
    return offset;
}

xuiPoint xuiControl::offsetSum(const xuiPoint& a, int32_t dx, int32_t dy) {
    return {xuiRect::clampedSum(a.x, dx), xuiRect::clampedSum(a.y, dy)};
}

xuiDocument* xuiControl::findDocument() {
    // Reset first, so that a control cut off from its document does not keep the old pointer.
    document = nullptr;
    xuiNode* top = this;
    while (top->getParent()) top = top->getParent();
    if (top->isA(xuiKindDocument)) document = static_cast<xuiDocument*>(top);
    return document;
}

void xuiControl::invalidateRect(const xuiRect& r) {
    if (!autoInvalidate) return;
    // With bounds at (10, 10) sized 50 by 50, a request for (0, 0) sized 30 by 30 leaves (10, 10)
    // sized 20 by 20.
    xuiRect part = xuiRect::intersection(r, bounds());
    if (part.isEmpty()) return;
    xuiDocument* doc = findDocument();
    if (!doc) return;
    xuiPoint offset = containerOffset();
    doc->addInvalidRect(part.offsetBy(offset.x, offset.y));
}

void xuiControl::addDirtyRegion(const xuiRectList& region) {
    xuiRect own = bounds();
    for (const xuiRect& r : region) {
        xuiRect part = xuiRect::intersection(r, own);
        if (!part.isEmpty()) dirty.addRect(part);
    }
}

void xuiControl::renderDirtyRects(xuiRenderContext* ctx) {
    if (!ctx) {
        dirty.clear();
        return;
    }
    // A copy: drawing may add to the list, and the loop must not see it change.
    const xuiRectList toDraw = dirty;
    for (const xuiRect& r : toDraw) {
        // Without clipping, render still runs once per rectangle but may draw outside it.
        if (clip) {
            ctx->pushClip();
            ctx->intersectClip(r);
        }
        render(ctx);
        if (clip) ctx->popClip();
    }
    // Also drops rectangles that were added while drawing.
    dirty.clear();
}

}  // namespace vek
