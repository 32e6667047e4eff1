// A control that holds and owns child nodes (controls, or groups of them) and gives them their
// coordinate origin; parts of its bounds may follow its children (automatic layout, computed lazily).
//
// Changing the tree while a pass walks it: any handler the passes call (update, handleEvent,
// render and the notifications) may add, remove, reorder and delete children of any container
// or group, itself included. Each pass visits, once, every child a list held when the pass
// reached it, skips a child removed before its turn without touching it, and leaves children
// added meanwhile to the next pass. A handler that deletes a container or group the pass is
// inside ends the walk of that node's children there. Children change only through the
// operations below, so that the walks see every change.
#pragma once

#include <vector>

#include "xuiChildList.h"
#include "xuiControl.h"

namespace vek {

class xuiContainer : public xuiControl {
public:
    explicit xuiContainer(int kind = xuiKindContainer);
    xuiContainer(const xuiContainer&) = delete;
    xuiContainer& operator=(const xuiContainer&) = delete;
    ~xuiContainer() override;

    void getBounds(xuiRect* out, bool absolute) override;
    void setBounds(int x, int y, int w, int h, bool notify) override;

    virtual void onChildBoundsChanged(xuiControl* child, int x, int y, int w, int h);
    // Drawn once per invalid rectangle after the children.
    virtual void renderOver(xuiRenderContext* ctx);
    virtual void onChildInserted(xuiNode* child, int index);
    virtual void onChildAdded(xuiNode* child);
    virtual void onChildRemoved(xuiNode* child);
    virtual void onChildrenCleared();

    // The container takes ownership of added children; removal hands it back to the caller.
    void addChild(xuiNode* child);
    // Answers false (and takes nothing) for a negative index.
    bool insertChild(xuiNode* child, int index);
    void removeChild(xuiNode* child);
    xuiNode* removeChildAt(int index);
    void replaceChild(xuiNode* oldChild, xuiNode* newChild);
    void removeAllChildren();
    xuiNode* getChild(int index) const;
    // The child at index when it is a control (isA), else null.
    xuiControl* getControl(int index) const;
    int indexOfChild(const xuiNode* child) const;
    int getChildCount() const { return children.size(); }
    const std::vector<xuiNode*>& getChildren() const { return children.nodes(); }
    const xuiChildList& getChildList() const { return children; }
    void swapChildren(int i, int j);
    void moveChildToFront(int index);
    void moveChildToFront(xuiNode* child);
    void moveChildToBack(int index);
    void moveChildToBack(xuiNode* child);

    // Each switch makes that part of the bounds follow the children.
    void setAutoLayout(bool autoX, bool autoY, bool autoW, bool autoH);
    bool hasAutoLayout() const { return autoX || autoY || autoW || autoH; }
    bool isLayoutDirty() const { return layoutDirty; }
    void markLayoutDirty() { layoutDirty = true; }

protected:
    bool layoutDirty = true;
    int32_t autoX = 1, autoY = 1, autoW = 1, autoH = 1;

private:
    xuiChildList children;

    void attach(xuiNode* child);
    static void detach(xuiNode* child);
    static void invalidateChild(xuiNode* child);
    void runLayout();
};

}  // namespace vek
