#include "xuiFrameTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"

namespace vek {

void xuiFrameTraversal::traverse(xuiNode* root) {
    document = nullptr;
    dispatch(root);
}

void xuiFrameTraversal::traverseIfSet(xuiNode* node) {
    if (node) traverse(node);
}

void xuiFrameTraversal::visitContainer(xuiContainer* container) {
    visitControl(container);
    dispatchChildren(container);
}

void xuiFrameTraversal::visitControl(xuiControl*) {}

void xuiFrameTraversal::visitDocument(xuiDocument* visited) {
    if (!document) document = visited;
    visitGroup(visited);
}

void xuiFrameTraversal::visitGroup(xuiGroup* group) {
    // By index: a child's work may take children out of the list.
    for (int i = 0; i < group->getChildCount(); ++i) dispatch(group->getChild(i));
}

void xuiFrameTraversal::dispatch(xuiNode* node) {
    if (node && node->hasFlags(xuiFlagTraverse)) visitByKind(node);
}

void xuiFrameTraversal::visitByKind(xuiNode* node) {
    if (node->isA(xuiKindContainer))
        visitContainer(static_cast<xuiContainer*>(node));
    else if (node->isA(xuiKindControl))
        visitControl(static_cast<xuiControl*>(node));
    else if (node->isA(xuiKindDocument))
        visitDocument(static_cast<xuiDocument*>(node));
    else if (node->isA(xuiKindGroup))
        visitGroup(static_cast<xuiGroup*>(node));
}

void xuiFrameTraversal::dispatchChildren(xuiContainer* container) {
    for (int i = 0; i < container->getChildCount(); ++i) dispatch(container->getChild(i));
}

}  // namespace vek
