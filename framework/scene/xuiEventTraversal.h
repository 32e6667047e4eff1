// The pass that offers one input event to the tree, front-most control first, until one
// consumes it. Pointer positions are made relative to each control's parent container.
#pragma once

#include <vector>

#include "xuiEvent.h"
#include "xuiPoint.h"
#include "xuiTraversal.h"

namespace vek {

class xuiChildList;
class xuiContainer;
class xuiControl;
class xuiGroup;
class xuiNodeWatch;

class xuiEventTraversal : public xuiTraversal {
public:
    explicit xuiEventTraversal(const xuiEvent& event) : event(event) {}

    // Does nothing for an event of type 0.
    void traverse(xuiNode* root) override;
    virtual void traverseIfSet(xuiNode* node);
    // Each visit answers true to go on, false when the event was consumed.
    virtual bool visitContainer(xuiContainer* container);
    virtual bool visitControl(xuiControl* control);
    virtual bool visitGroup(xuiGroup* group);
    virtual bool dispatch(xuiNode* node);

    const xuiEvent& getEvent() const { return event; }
    // Whether the last traverse ended with the event consumed.
    bool wasConsumed() const { return consumed; }

private:
    bool offerToChildren(const xuiNodeWatch& holder, const xuiChildList& children);

    xuiEvent event;
    xuiPoint offset;
    std::vector<xuiPoint> savedOffsets;
    std::vector<xuiNode*> pending;  // the children still to offer the event to, of every open walk
    bool consumed = false;
};

}  // namespace vek
