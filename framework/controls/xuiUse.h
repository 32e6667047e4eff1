// A control that stands in for another control elsewhere in the tree: it is updated, drawn,
// offered events and picked as that control, at that control's bounds.
#pragma once

#include <cstdint>

#include "xuiControl.h"
#include "xuiNodeWatch.h"

namespace vek {

class xuiUse : public xuiControl {
public:
    xuiUse();

    // The operations that a use node passes on to the used control.
    enum Operation { kBounds = 1, kUpdate = 2, kRender = 4, kEvent = 8, kPick = 16 };
    static constexpr int kOperationCount = 5;

    // The longest chain of uses expanding one inside another; a deeper use draws nothing.
    static constexpr int kMaxNestedUses = 16;

    // One expansion of a use node by one operation, for as long as it lives. It is refused
    // (entered() false), so that content cannot make a pass loop or its cost explode, when:
    // the used control is the use node itself or one of its ancestors, or an ancestor of a use
    // whose expansion the pass is inside (the pass would re-enter a node it is inside); the use
    // already expanded once inside the outermost expansion now running; or kMaxNestedUses
    // expansions are open. Bounds only refuse a use asking its own bounds again: they do not
    // walk the tree.
    class Entry {
    public:
        Entry(xuiUse* use, Operation operation);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        bool entered() const { return owner != nullptr; }

    private:
        bool admits(xuiUse* use) const;

        xuiUse* owner = nullptr;
        Operation operation;
        xuiNodeWatch watch;  // a handler may delete the use node while it expands
    };

    void getBounds(xuiRect* out, bool absolute) override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;
    bool handleEvent(const xuiEvent* ev) override;

    xuiControl* getUsed() const { return used; }
    void setUsed(xuiControl* control) { used = control; }

private:
    xuiControl* used = nullptr;  // not owned
    int busy = 0;  // Operation bits
    // For each operation but bounds, the outermost expansion in which this use last expanded.
    uint32_t expandedIn[kOperationCount] = {};
};

}  // namespace vek
