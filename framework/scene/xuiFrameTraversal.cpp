/*
 * Leads a frame pass through the tree, choosing the visit by kind and keeping the screen offset of
 * the children being visited. A container is visited as a control first and its children follow,
 * in list order. A pass overrides the visits it needs and reads offset() and the first document
 * met.
 */
#include "xuiFrameTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"

namespace vek {

void xuiFrameTraversal::traverse(xuiNode* root) {
    document = nullptr;
    // Counts the containers above root, so a pass can start in the middle of a tree. When offsets
    // are not tracked it stays zero.
    childOffset = tracksOffset && root ? xuiControl::containerOffsetOf(root) : xuiPoint{};
    dispatch(root);
}

void xuiFrameTraversal::traverseIfSet(xuiNode* node) {
    if (node) traverse(node);
}

void xuiFrameTraversal::visitContainer(xuiContainer* container) {
    xuiNodeWatch watch(container);
    visitControl(container);
    // The visit may have destroyed the container, so its child list is read only if the watch
    // still holds.
    if (watch.alive()) dispatchChildren(container);
}

void xuiFrameTraversal::visitControl(xuiControl*) {}

void xuiFrameTraversal::visitDocument(xuiDocument* visited) {
    if (!document) document = visited;
    visitGroup(visited);
}

void xuiFrameTraversal::visitGroup(xuiGroup* group) { dispatchChildren(group); }

void xuiFrameTraversal::dispatch(xuiNode* node) {
    // A node without the flag is skipped together with everything below it.
    if (node && node->hasFlags(xuiFlagTraverse)) visitByKind(node);
}

void xuiFrameTraversal::visitByKind(xuiNode* node) {
    // Order matters: a plain container also passes as a control, and a document as a group, so the
    // narrower kind is asked first.
    if (node->isA(xuiKindContainer))
        visitContainer(static_cast<xuiContainer*>(node));
    else if (node->isA(xuiKindControl))
        visitControl(static_cast<xuiControl*>(node));
    else if (node->isA(xuiKindDocument))
        visitDocument(static_cast<xuiDocument*>(node));
    else if (node->isA(xuiKindGroup))
        visitGroup(static_cast<xuiGroup*>(node));
}

bool xuiFrameTraversal::dispatchChildren(xuiContainer* container) {
    const xuiPoint outer = childOffset;
    if (tracksOffset) {
        const xuiRect b = container->bounds();
        childOffset = xuiControl::offsetSum(outer, b.x, b.y);
    }
    xuiNodeWatch watch(container);
    auto end = xuiChildList::walk(watch, container->getChildList(), xuiChildList::Order::FirstToLast, pending,
                                  [this](xuiNode* child) {
                                      dispatch(child);
                                      return true;
                                  });
    // Restored from the local copy even if the container is gone, so that its next sibling starts
    // from the right offset.
    childOffset = outer;
    return end != xuiChildList::WalkEnd::HolderGone;
}

bool xuiFrameTraversal::dispatchChildren(xuiGroup* group) {
    xuiNodeWatch watch(group);
    auto end = xuiChildList::walk(watch, group->getChildList(), xuiChildList::Order::FirstToLast, pending,
                                  [this](xuiNode* child) {
                                      dispatch(child);
                                      return true;
                                  });
    return end != xuiChildList::WalkEnd::HolderGone;
}

}  // namespace vek
