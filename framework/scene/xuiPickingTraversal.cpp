/*
 * Walks the tree from the last child to the first and returns the first control whose bounds hold
 * the point, so a later sibling wins over an earlier one. pickAt stores the limit that pick
 * compares with its depth. A container shifts the point into its own coordinates and is not itself
 * an answer; a group passes the point on unshifted.
 */
#include "xuiPickingTraversal.h"

#include "xuiContainer.h"
#include "xuiGroup.h"
#include "xuiUse.h"

namespace vek {

xuiPickingTraversal::~xuiPickingTraversal() = default;

xuiControl* xuiPickingTraversal::pickAt(xuiNode* node, int x, int y, int limit) {
    if (!node) return nullptr;
    depthLimit = limit;
    // The start counts as -1 and its children as 0: limit 0 admits just the start, limit 1 also
    // its children.
    return pick(node, x, y, -1);
}

xuiControl* xuiPickingTraversal::pick(xuiNode* node, int x, int y, int depth) {
    if (!node || !node->hasFlags(xuiFlagTraverse | xuiFlagRender)) return nullptr;
    if (depthLimit != -1 && depth >= depthLimit) return nullptr;
    if (node->isA(xuiKindUse)) {
        auto* use = static_cast<xuiUse*>(node);
        xuiUse::Entry entry(use, xuiUse::kPick);
        if (!entry.entered()) return nullptr;
        // The used node keeps the same depth, so a use adds no level.
        return pick(use->getUsed(), x, y, depth);
    }
    if (node->isA(xuiKindContainer)) return visitContainer(static_cast<xuiContainer*>(node), x, y, depth);
    if (node->isA(xuiKindControl)) return visitControl(static_cast<xuiControl*>(node), x, y, depth);
    if (node->isA(xuiKindGroup)) return visitGroup(static_cast<xuiGroup*>(node), x, y, depth);
    return nullptr;
}

xuiControl* xuiPickingTraversal::visitContainer(xuiContainer* container, int x, int y, int depth) {
    xuiRect b = container->bounds();
    for (int i = container->getChildCount() - 1; i >= 0; --i) {
        if (xuiControl* hit = pick(container->getChild(i), x - b.x, y - b.y, depth + 1)) return hit;
    }
    return nullptr;
}

xuiControl* xuiPickingTraversal::visitControl(xuiControl* control, int x, int y, int) {
    return control->bounds().containsPoint(x, y) ? control : nullptr;
}

xuiControl* xuiPickingTraversal::visitGroup(xuiGroup* group, int x, int y, int depth) {
    for (int i = group->getChildCount() - 1; i >= 0; --i) {
        if (xuiControl* hit = pick(group->getChild(i), x, y, depth + 1)) return hit;
    }
    return nullptr;
}

}  // namespace vek
