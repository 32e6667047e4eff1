/*
 * Holds tree changes in one first-in, first-out queue shared by the whole program until apply runs
 * them. Each entry keeps its subject beside the change, so that forget can drop what a dying node
 * still has waiting.
 */
#include "vekTreeChanges.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "xuiContainer.h"
#include "xuiGroup.h"

namespace vek {

namespace {

struct Waiting {
    xuiNode* subject;
    vekTreeChanges::Change change;
};

std::deque<Waiting>& queue() {
    static std::deque<Waiting> waiting;
    return waiting;
}

}  // namespace

void vekTreeChanges::defer(xuiNode* subject, Change change) {
    // An empty function is refused here, because calling it in apply would throw.
    if (change) queue().push_back({subject, std::move(change)});
}

void vekTreeChanges::apply() {
    while (!queue().empty()) {
        // Taken out of the queue before it runs: the change may defer more, or delete its subject,
        // whose destructor can call forget and erase entries.
        Change change = std::move(queue().front().change);
        queue().pop_front();
        change();
    }
}

void vekTreeChanges::forget(xuiNode* subject) {
    if (!subject) return;
    auto& waiting = queue();
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [subject](const Waiting& w) { return w.subject == subject; }),
                  waiting.end());
}

bool vekTreeChanges::pending() { return !queue().empty(); }

bool vekTreeChanges::addToParent(xuiNode* parent, xuiNode* child) {
    if (parent && parent->isA(xuiKindContainer)) {
        static_cast<xuiContainer*>(parent)->addChild(child);
        return true;
    }
    if (parent && parent->isA(xuiKindGroup)) {
        static_cast<xuiGroup*>(parent)->addChild(child);
        return true;
    }
    return false;
}

// Does nothing for a null child, or one whose parent is neither container nor group.
void vekTreeChanges::removeFromParent(xuiNode* child) {
    xuiNode* parent = child ? child->getParent() : nullptr;
    if (parent && parent->isA(xuiKindContainer))
        static_cast<xuiContainer*>(parent)->removeChild(child);
    else if (parent && parent->isA(xuiKindGroup))
        static_cast<xuiGroup*>(parent)->removeChild(child);
}

}  // namespace vek
