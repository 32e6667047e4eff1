#include "xuiEventTraversal.h"

#include "xuiContainer.h"
#include "xuiGroup.h"

namespace vek {

namespace {

bool carriesPosition(int type) {
    return type == xuiMouseMotion || type == xuiMouseButtonDown || type == xuiMouseButtonUp;
}

}  // namespace

void xuiEventTraversal::traverse(xuiNode* root) {
    consumed = false;
    if (event.type == xuiNoEvent) return;
    offset = {};
    savedOffsets.clear();
    consumed = !dispatch(root);
}

void xuiEventTraversal::traverseIfSet(xuiNode* node) {
    if (node) traverse(node);
}

bool xuiEventTraversal::dispatch(xuiNode* node) {
    if (!node || !node->hasFlags(xuiFlagTraverse | xuiFlagEvents)) return true;
    if (node->isA(xuiKindContainer)) return visitContainer(static_cast<xuiContainer*>(node));
    if (node->isA(xuiKindControl)) return visitControl(static_cast<xuiControl*>(node));
    if (node->isA(xuiKindGroup)) return visitGroup(static_cast<xuiGroup*>(node));
    return true;
}

bool xuiEventTraversal::visitControl(xuiControl* control) {
    xuiEvent local = event;
    if (carriesPosition(local.type)) {
        local.x += offset.x;
        local.y += offset.y;
    }
    return !control->handleEvent(&local);
}

bool xuiEventTraversal::visitContainer(xuiContainer* container) {
    if (!visitControl(container)) return false;
    xuiRect b = container->bounds();
    savedOffsets.push_back(offset);
    offset.x -= b.x;
    offset.y -= b.y;
    bool goOn = true;
    // Last to first, by index: a handler may take children out of the list.
    for (int i = container->getChildCount() - 1; i >= 0 && goOn; --i) {
        if (i < container->getChildCount()) goOn = dispatch(container->getChild(i));
    }
    offset = savedOffsets.back();
    savedOffsets.pop_back();
    return goOn;
}

bool xuiEventTraversal::visitGroup(xuiGroup* group) {
    for (int i = group->getChildCount() - 1; i >= 0; --i) {
        if (i < group->getChildCount() && !dispatch(group->getChild(i))) return false;
    }
    return true;
}

}  // namespace vek
