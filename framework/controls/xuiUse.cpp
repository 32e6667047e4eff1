#include "xuiUse.h"

#include "xuiContainer.h"
#include "xuiEventTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"

namespace vek {

xuiUse::Entry::Entry(xuiUse* use, Operation operation) : operation(operation) {
    if (use && !(use->busy & operation)) {
        owner = use;
        owner->busy |= operation;
    }
}

xuiUse::Entry::~Entry() {
    if (owner) owner->busy &= ~operation;
}

xuiUse::xuiUse() : xuiControl(xuiKindUse) {}

void xuiUse::getBounds(xuiRect* out, bool wantAbsolute) {
    xuiRect r;
    Entry entry(this, kBounds);
    if (entry.entered() && used) used->getBounds(&r, false);
    if (wantAbsolute) {
        xuiPoint offset = containerOffset();
        r = r.offsetBy(offset.x, offset.y);
        absolute = r;
    }
    *out = r;
}

void xuiUse::update(float dt) {
    Entry entry(this, kUpdate);
    if (!entry.entered() || !used) return;
    if (used->isA(xuiKindContainer))
        xuiUpdateTraversal(dt).traverse(used);
    else
        used->update(dt);
}

bool xuiUse::handleEvent(const xuiEvent* ev) {
    Entry entry(this, kEvent);
    if (!entry.entered() || !used || !ev) return false;
    if (!used->isA(xuiKindContainer)) return used->handleEvent(ev);
    xuiEventTraversal(*ev).traverse(used);
    return false;
}

void xuiUse::render(xuiRenderContext* ctx) {
    Entry entry(this, kRender);
    if (!entry.entered() || !used || !ctx) return;
    xuiRect b = used->bounds();
    xuiRectList whole;
    whole.addRect(b);
    if (!used->isA(xuiKindContainer)) {
        used->addDirtyRegion(whole);
        used->renderDirtyRects(ctx);
        return;
    }
    auto* container = static_cast<xuiContainer*>(used);
    // The children live in the container's own coordinates.
    xuiRectList inside = whole;
    inside.offset(-b.x, -b.y);
    for (int i = 0; i < container->getChildCount(); ++i) {
        if (xuiControl* child = container->getControl(i)) child->addDirtyRegion(inside);
    }
    container->addDirtyRegion(whole);
    xuiRenderingTraversal(ctx).traverse(container);
}

}  // namespace vek
