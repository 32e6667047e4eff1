// A node that only holds and owns other nodes: no bounds, never drawn, adds no offset.
#pragma once

#include <vector>

#include "xuiNode.h"

namespace vek {

class xuiGroup : public xuiNode {
public:
    xuiGroup();
    xuiGroup(const xuiGroup&) = delete;
    xuiGroup& operator=(const xuiGroup&) = delete;
    ~xuiGroup() override;

    // The group takes ownership of added children; removal hands it back to the caller.
    void addChild(xuiNode* child);
    // index from 0 to the child count; answers false (and takes nothing) outside that range.
    bool insertChild(xuiNode* child, int index);
    void removeChild(xuiNode* child);
    void removeAllChildren();
    int indexOfChild(const xuiNode* child) const;
    xuiNode* getChild(int index) const;
    int getChildCount() const { return static_cast<int>(children.size()); }
    const std::vector<xuiNode*>& getChildren() const { return children; }
    void swapChildren(int i, int j);
    // Brings the child to index 0 by swapping it with the child there.
    void swapChildToFirst(xuiNode* child);

protected:
    explicit xuiGroup(int kind);

    std::vector<xuiNode*> children;

private:
    void attach(xuiNode* child);
    static void detach(xuiNode* child);
};

}  // namespace vek
