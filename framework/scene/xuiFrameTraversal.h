// What the three frame passes share: dispatch by kind (container, control, document, group)
// and the walk through groups and documents, which remembers the first document met.
#pragma once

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
    void dispatchChildren(xuiContainer* container);

    xuiDocument* document = nullptr;
};

}  // namespace vek
