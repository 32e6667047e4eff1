// What the three frame passes share: dispatch by kind (container, control, document, group)
// and the walk through groups and documents, which remembers the first document met.
#pragma once

#include <vector>

#include "xuiPoint.h"
#include "xuiTraversal.h"

namespace vek {

class xuiContainer;
class xuiControl;
class xuiDocument;
class xuiGroup;

class xuiFrameTraversal : public xuiTraversal {
public:
    void traverse(xuiNode* root) override;
    virtual void traverseIfSet(xuiNode* node);
    virtual void visitContainer(xuiContainer* container);
    virtual void visitControl(xuiControl* control);
    virtual void visitDocument(xuiDocument* document);
    virtual void visitGroup(xuiGroup* group);
    // Decides from the node's flags whether to enter it, then visits it by kind.
    virtual void dispatch(xuiNode* node);

    xuiDocument* getDocument() const { return document; }

protected:
    void visitByKind(xuiNode* node);
    // Dispatches the children first to last under the rules of xuiContainer.h, with the offset
    // moved by the container's position; answers false when a handler destroyed the container.
    bool dispatchChildren(xuiContainer* container);
    bool dispatchChildren(xuiGroup* group);
    // The sum of the positions of the containers above the children being visited, so that a
    // control's place on screen costs nothing per ancestor.
    const xuiPoint& offset() const { return childOffset; }

    xuiDocument* document = nullptr;
    // Off for a pass that never asks where a control is on screen.
    bool tracksOffset = true;

private:
    xuiPoint childOffset;
    std::vector<xuiNode*> pending;  // the children still to visit, of every open walk
};

}  // namespace vek
