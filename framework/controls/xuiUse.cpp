/*
 * Forwards bounds, updates, events and drawing to a control that lives elsewhere in the tree,
 * while keeping such links from looping. Each forwarding method first makes a local Entry and
 * gives up if it was refused; the Entry's destructor ends the expansion. Open entries sit on one
 * stack per operation, shared by all use nodes, so nested uses can be checked against the ones
 * around them.
 */
#include "xuiUse.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "xuiContainer.h"
#include "xuiEventTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"

namespace vek {

namespace {

// The uses whose expansion by one operation is open, innermost last, and a count of the
// outermost expansions that operation started. The passes run on the game thread only.
struct OpenUses {
    std::vector<const xuiUse::Entry*> chain;
    uint32_t outermost = 0;
};

// Operations are single bits: kBounds is slot 0, kPick slot 4.
int slotOf(xuiUse::Operation operation) {
    return std::min(std::countr_zero(static_cast<unsigned>(operation)), xuiUse::kOperationCount - 1);
}

OpenUses& openUses(xuiUse::Operation operation) {
    static OpenUses perOperation[xuiUse::kOperationCount];
    return perOperation[slotOf(operation)];
}

}  // namespace

xuiUse::Entry::Entry(xuiUse* use, Operation operation) : operation(operation), watch(use) {
    if (!use || (use->busy & operation)) return;
    if (operation != kBounds) {
        if (!admits(use)) return;
        OpenUses& open = openUses(operation);
        if (open.chain.empty()) ++open.outermost;
        // The stamp outlasts the expansion, so a second visit under the same outermost one is
        // refused. Otherwise ten containers, each holding two uses of the next, would reach the
        // last one 1024 times. Numbers start at 1, so the initial 0 matches none.
        use->expandedIn[slotOf(operation)] = open.outermost;
        open.chain.push_back(this);
    }
    owner = use;
    owner->busy |= operation;
}

bool xuiUse::Entry::admits(xuiUse* use) const {
    const OpenUses& open = openUses(operation);
    if (!use->used || open.chain.size() >= static_cast<size_t>(kMaxNestedUses)) return false;
    if (!open.chain.empty() &&
        use->expandedIn[slotOf(operation)] == open.outermost)
        return false;
    if (use->liesWithin(use->used)) return false;
    // Catches loops through several uses: if P holds a use of Q and Q holds a use of P, the inner
    // use is refused because the outer one lies within P.
    for (const Entry* outer : open.chain)
        if (outer->watch.alive() && outer->owner->liesWithin(use->used)) return false;
    return true;
}

xuiUse::Entry::~Entry() {
    if (!owner) return;
    if (watch.alive()) owner->busy &= ~operation;
    // Popped even when the use node has been deleted, or the stack would keep a pointer to a dead
    // entry.
    if (operation != kBounds) openUses(operation).chain.pop_back();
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
    // The answer is false whatever the container's children did with the event.
    return false;
}

void xuiUse::render(xuiRenderContext* ctx) {
    Entry entry(this, kRender);
    if (!entry.entered() || !used || !ctx) return;
    xuiRect b = used->bounds();
    xuiRectList whole;
    // The whole area is marked dirty first, so the control is drawn in full here even if nothing
    // in it changed.
    whole.addRect(b);
    if (!used->isA(xuiKindContainer)) {
        used->addDirtyRegion(whole);
        used->renderDirtyRects(ctx);
        return;
    }
    auto* container = static_cast<xuiContainer*>(used);
    // The children live in the container's own coordinates.
    xuiRectList inside = whole;
    // A container at (40, 30) gives its children a region starting at (0, 0).
    inside.offset(-b.x, -b.y);
    for (int i = 0; i < container->getChildCount(); ++i) {
        if (xuiControl* child = container->getControl(i)) child->addDirtyRegion(inside);
    }
    container->addDirtyRegion(whole);
    xuiRenderingTraversal(ctx).traverse(container);
}

}  // namespace vek
