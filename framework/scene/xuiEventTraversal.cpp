/*
 * Walks the tree with one event until a handler consumes it. A container is offered the event
 * before its children, and the children from last to first. The running offset holds the negated
 * positions of the containers entered, so adding it to the event gives local coordinates. Inside
 * the walk true means go on, which traverse turns round to set consumed.
 */
#include "xuiEventTraversal.h"

#include "xuiContainer.h"
#include "xuiGroup.h"
#include "xuiNodeWatch.h"

namespace vek {

namespace {

bool carriesPosition(int type) {
    return type == xuiMouseMotion || type == xuiMouseButtonDown || type == xuiMouseButtonUp;
}

}  // namespace

void xuiEventTraversal::traverse(xuiNode* root) {
    consumed = false;
    if (event.type == xuiNoEvent) return;
    // Starting from zero means the event's position must already be in the space of root's parent.
    offset = {};
    savedOffsets.clear();
    consumed = !dispatch(root);
}

void xuiEventTraversal::traverseIfSet(xuiNode* node) {
    if (node) traverse(node);
}

bool xuiEventTraversal::dispatch(xuiNode* node) {
    if (!node || !node->hasFlags(xuiFlagTraverse | xuiFlagEvents)) return true;
    // Asked before the control test, which a plain container passes too; its children would
    // otherwise be missed.
    if (node->isA(xuiKindContainer)) return visitContainer(static_cast<xuiContainer*>(node));
    if (node->isA(xuiKindControl)) return visitControl(static_cast<xuiControl*>(node));
    if (node->isA(xuiKindGroup)) return visitGroup(static_cast<xuiGroup*>(node));
    return true;
}

bool xuiEventTraversal::visitControl(xuiControl* control) {
    // A fresh copy for each control: in a container at (100, 50), a press at (120, 60) arrives as
    // (20, 10).
    xuiEvent local = event;
    if (carriesPosition(local.type)) {
        local.x += offset.x;
        local.y += offset.y;
    }
    return !control->handleEvent(&local);
}

bool xuiEventTraversal::visitContainer(xuiContainer* container) {
    xuiNodeWatch watch(container);
    if (!visitControl(container)) return false;
    // The handler may have deleted the container, which must then not be touched; the event is
    // still unconsumed, so the walk goes on.
    if (!watch.alive()) return true;
    xuiRect b = container->bounds();
    savedOffsets.push_back(offset);
    offset.x -= b.x;
    offset.y -= b.y;
    bool goOn = offerToChildren(watch, container->getChildList());
    offset = savedOffsets.back();
    savedOffsets.pop_back();
    return goOn;
}

bool xuiEventTraversal::visitGroup(xuiGroup* group) {
    xuiNodeWatch watch(group);
    return offerToChildren(watch, group->getChildList());
}

// Front-most first: the last drawn is offered the event first.
bool xuiEventTraversal::offerToChildren(const xuiNodeWatch& holder, const xuiChildList& children) {
    auto end = xuiChildList::walk(holder, children, xuiChildList::Order::LastToFirst, pending,
                                  [this](xuiNode* child) { return dispatch(child); });
    return end != xuiChildList::WalkEnd::Stopped;
}

}  // namespace vek
