/*
 * Keeps an ordered list of owned nodes and their parent links in step. It has no bounds, so its
 * child operations neither invalidate nor trigger layout.
 */
#include "xuiGroup.h"

namespace vek {

xuiGroup::xuiGroup() : xuiGroup(xuiKindGroup) {}

xuiGroup::xuiGroup(int kind) : xuiNode(kind) {}

xuiGroup::~xuiGroup() {
    for (xuiNode* child : children.nodes()) delete child;
}

void xuiGroup::attach(xuiNode* child) {
    // Set before the hook runs, so that the handler already sees the new parent.
    child->setParent(this);
    child->onParentChanged(this);
}

void xuiGroup::detach(xuiNode* child) {
    child->setParent(nullptr);
    child->onParentChanged(nullptr);
}

void xuiGroup::addChild(xuiNode* child) {
    if (!child) return;
    children.append(child);
    attach(child);
}

bool xuiGroup::insertChild(xuiNode* child, int index) {
    // An index equal to the count is allowed and puts the child at the end.
    if (!child || index < 0 || index > getChildCount()) return false;
    children.insert(child, index);
    attach(child);
    return true;
}

void xuiGroup::removeChild(xuiNode* child) {
    int index = indexOfChild(child);
    if (index < 0) return;
    children.eraseAt(index);
    detach(child);
}

void xuiGroup::removeAllChildren() {
    // The hooks run while the list is still full. The children are not deleted and pass to the
    // caller.
    for (xuiNode* child : children.nodes()) detach(child);
    children.clear();
}

int xuiGroup::indexOfChild(const xuiNode* child) const { return children.indexOf(child); }

xuiNode* xuiGroup::getChild(int index) const { return children.at(index); }

void xuiGroup::swapChildren(int i, int j) {
    if (!getChild(i) || !getChild(j)) return;
    children.swap(i, j);
}

void xuiGroup::swapChildToFirst(xuiNode* child) {
    int index = indexOfChild(child);
    // Covers both a child not found (-1) and one already first. In A, B, C, bringing C forward
    // gives C, B, A.
    if (index > 0) swapChildren(0, index);
}

}  // namespace vek
