/*
 * Switches both states on at the root, then saves and restores them around each node so that a
 * subtree's setting never reaches its siblings.
 */
#include "xuiSwitchedTraversal.h"

#include "xuiNode.h"

namespace vek {

void xuiSwitchedTraversal::traverse(xuiNode* root) {
    updateOn = true;
    renderOn = true;
    xuiFrameTraversal::traverse(root);
}

void xuiSwitchedTraversal::dispatch(xuiNode* node) {
    if (!node) return;
    bool savedUpdate = updateOn;
    bool savedRender = renderOn;
    if (!node->hasFlags(xuiFlagUpdate)) updateOn = false;
    if (!node->hasFlags(xuiFlagRender)) renderOn = false;
    // A node without the traverse flag is not visited at all.
    if (node->hasFlags(xuiFlagTraverse)) visitByKind(node);
    updateOn = savedUpdate;
    renderOn = savedRender;
}

}  // namespace vek
