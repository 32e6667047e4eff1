// A control that stands in for another control elsewhere in the tree: it is updated, drawn,
// offered events and picked as that control, at that control's bounds.
#pragma once

#include "xuiControl.h"

namespace vek {

class xuiUse : public xuiControl {
public:
    xuiUse();

    // The operations that a use node passes on to the used control.
    enum Operation { kBounds = 1, kUpdate = 2, kRender = 4, kEvent = 8, kPick = 16 };

    // Marks one operation of the use node busy for as long as it lives, so that a use that
    // refers to itself or to one of its ancestors is not entered again by the work it started.
    class Entry {
    public:
        Entry(xuiUse* use, Operation operation);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        bool entered() const { return owner != nullptr; }

    private:
        xuiUse* owner = nullptr;
        Operation operation;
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
};

}  // namespace vek
