#include "xuiGroup.h"

#include <algorithm>

namespace vek {

xuiGroup::xuiGroup() : xuiGroup(xuiKindGroup) {}

xuiGroup::xuiGroup(int kind) : xuiNode(kind) {}

xuiGroup::~xuiGroup() {
    for (xuiNode* child : children) delete child;
}

void xuiGroup::attach(xuiNode* child) {
    child->setParent(this);
    child->onParentChanged(this);
}

void xuiGroup::detach(xuiNode* child) {
    child->setParent(nullptr);
    child->onParentChanged(nullptr);
}

void xuiGroup::addChild(xuiNode* child) {
    if (!child) return;
    children.push_back(child);
    attach(child);
}

bool xuiGroup::insertChild(xuiNode* child, int index) {
    if (!child || index < 0 || index > getChildCount()) return false;
    children.insert(children.begin() + index, child);
    attach(child);
    return true;
}

void xuiGroup::removeChild(xuiNode* child) {
    int index = indexOfChild(child);
    if (index < 0) return;
    children.erase(children.begin() + index);
    detach(child);
}

void xuiGroup::removeAllChildren() {
    for (xuiNode* child : children) detach(child);
    children.clear();
}

int xuiGroup::indexOfChild(const xuiNode* child) const {
    auto it = std::find(children.begin(), children.end(), child);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

xuiNode* xuiGroup::getChild(int index) const {
    if (index < 0 || index >= getChildCount()) return nullptr;
    return children[index];
}

void xuiGroup::swapChildren(int i, int j) {
    if (!getChild(i) || !getChild(j)) return;
    std::swap(children[i], children[j]);
}

void xuiGroup::swapChildToFirst(xuiNode* child) {
    int index = indexOfChild(child);
    if (index > 0) swapChildren(0, index);
}

}  // namespace vek
