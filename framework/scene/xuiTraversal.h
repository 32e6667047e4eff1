// The base of the passes that walk a screen's tree.
#pragma once

namespace vek {

class xuiNode;

class xuiTraversal {
public:
    virtual ~xuiTraversal();
    virtual void traverse(xuiNode* root);
};

}  // namespace vek
