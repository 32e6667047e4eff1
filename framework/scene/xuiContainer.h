// A control that holds and owns child nodes (controls, or groups of them) and gives them their
// coordinate origin; parts of its bounds may follow its children (automatic layout, computed lazily).
#pragma once

#include <vector>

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
    int getChildCount() const { return static_cast<int>(children.size()); }
    const std::vector<xuiNode*>& getChildren() const { return children; }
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
    std::vector<xuiNode*> children;
    bool layoutDirty = true;
    int32_t autoX = 1, autoY = 1, autoW = 1, autoH = 1;

private:
    void attach(xuiNode* child);
    static void detach(xuiNode* child);
    static void invalidateChild(xuiNode* child);
    void runLayout();
};

}  // namespace vek
