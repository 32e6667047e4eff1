/*
 * Keeps an ordered list of owned child nodes and a rectangle that can be worked out from them.
 * Adding or removing a child changes the list first, then the child's parent link, and calls the
 * hooks after that. Removal invalidates the child before all of this, while its place on screen
 * can still be found. A change in a child's bounds only sets layoutDirty, so several changes cost
 * one layout, run when the bounds are next read.
 */
#include "xuiContainer.h"

namespace vek {

xuiContainer::xuiContainer(int kind) : xuiControl(kind) {}

xuiContainer::~xuiContainer() {
    // Deletes only what is still in the list, without detaching or notifying; a removed child
    // belongs to whoever took it out.
    for (xuiNode* child : children.nodes()) delete child;
}

// Reading the bounds can change them and send notifications, because a pending layout runs here
// first.
void xuiContainer::getBounds(xuiRect* out, bool wantAbsolute) {
    if (layoutDirty && hasAutoLayout()) runLayout();
    xuiControl::getBounds(out, wantAbsolute);
}

void xuiContainer::runLayout() {
    // Cleared before the work, so that a bounds() call reached from setBounds below does not start
    // the same layout again. A nested container that lays itself out in the loop notifies this one
    // and sets the flag again, which makes the next read repeat the pass.
    layoutDirty = false;
    xuiRect covered;
    for (xuiNode* child : children.nodes()) {
        if (child->isA(xuiKindControl)) covered.unite(static_cast<xuiControl*>(child)->bounds());
    }
    // Children are placed relative to this container, so the size is their furthest edge, not the
    // width they cover: a single child at x 10 with width 20 gives width 30. Parts that are not
    // automatic keep their value.
    setBounds(autoX ? 0 : x, autoY ? 0 : y, autoW ? covered.right() : w,
              autoH ? covered.bottom() : h, true);
}

void xuiContainer::setBounds(int newX, int newY, int newW, int newH, bool notify) {
    bool moved = newX != x || newY != y;
    x = newX;
    y = newY;
    w = newW;
    h = newH;
    if (notify) notifyBoundsChanged();
    if (moved && autoInvalidate) invalidate();
}

void xuiContainer::onChildBoundsChanged(xuiControl*, int, int, int, int) {
    if (hasAutoLayout()) layoutDirty = true;
}

void xuiContainer::renderOver(xuiRenderContext*) {}
void xuiContainer::onChildInserted(xuiNode*, int) {}
void xuiContainer::onChildAdded(xuiNode*) {}
void xuiContainer::onChildRemoved(xuiNode*) {}
void xuiContainer::onChildrenCleared() {}

void xuiContainer::attach(xuiNode* child) {
    child->setParent(this);
    child->onParentChanged(this);
}

void xuiContainer::detach(xuiNode* child) {
    child->setParent(nullptr);
    child->onParentChanged(nullptr);
}

void xuiContainer::invalidateChild(xuiNode* child) {
    if (child->isA(xuiKindControl)) static_cast<xuiControl*>(child)->invalidate();
}

void xuiContainer::addChild(xuiNode* child) {
    if (!child) return;
    children.append(child);
    attach(child);
    onChildAdded(child);
}

bool xuiContainer::insertChild(xuiNode* child, int index) {
    if (!child || index < 0) return false;
    children.insert(child, index);
    attach(child);
    onChildInserted(child, index);
    return true;
}

void xuiContainer::removeChild(xuiNode* child) {
    int index = indexOfChild(child);
    if (index < 0) return;
    // Must come before the detach: invalidating climbs the parent links to find the document and
    // the screen offset.
    invalidateChild(child);
    children.eraseAt(index);
    detach(child);
    onChildRemoved(child);
}

xuiNode* xuiContainer::removeChildAt(int index) {
    xuiNode* child = getChild(index);
    if (!child) return nullptr;
    invalidateChild(child);
    children.eraseAt(index);
    detach(child);
    return child;
}

void xuiContainer::replaceChild(xuiNode* oldChild, xuiNode* newChild) {
    int index = indexOfChild(oldChild);
    if (index < 0 || !newChild) return;
    invalidateChild(oldChild);
    children.replaceAt(index, newChild);
    detach(oldChild);
    onChildRemoved(oldChild);
    attach(newChild);
    onChildAdded(newChild);
}

void xuiContainer::removeAllChildren() {
    // Nothing is deleted here, so the caller needs its own pointers to the children beforehand.
    // onChildRemoved is not called for them; onChildrenCleared runs once instead.
    for (xuiNode* child : children.nodes()) {
        invalidateChild(child);
        detach(child);
    }
    children.clear();
    onChildrenCleared();
}

xuiNode* xuiContainer::getChild(int index) const { return children.at(index); }

xuiControl* xuiContainer::getControl(int index) const {
    xuiNode* child = getChild(index);
    return child && child->isA(xuiKindControl) ? static_cast<xuiControl*>(child) : nullptr;
}

int xuiContainer::indexOfChild(const xuiNode* child) const { return children.indexOf(child); }

void xuiContainer::swapChildren(int i, int j) {
    if (!getChild(i) || !getChild(j)) return;
    children.swap(i, j);
}

void xuiContainer::moveChildToFront(int index) {
    if (!getChild(index)) return;
    // The end of the list is the front, since frame passes go first to last and events last to
    // first.
    children.moveToEnd(index);
}

void xuiContainer::moveChildToFront(xuiNode* child) {
    int index = indexOfChild(child);
    if (index >= 0) moveChildToFront(index);
}

void xuiContainer::moveChildToBack(int index) {
    if (!getChild(index)) return;
    children.moveToStart(index);
}

void xuiContainer::moveChildToBack(xuiNode* child) {
    int index = indexOfChild(child);
    if (index >= 0) moveChildToBack(index);
}

void xuiContainer::setAutoLayout(bool onX, bool onY, bool onW, bool onH) {
    autoX = onX;
    autoY = onY;
    autoW = onW;
    autoH = onH;
    layoutDirty = true;
}

}  // namespace vek
