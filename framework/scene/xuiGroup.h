// A node that only holds and owns other nodes: no bounds, never drawn, adds no offset. Its
// children may change while a pass walks them, under the rules written in xuiContainer.h.
#pragma once

#include <vector>

#include "xuiChildList.h"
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
    int getChildCount() const { return children.size(); }
    const std::vector<xuiNode*>& getChildren() const { return children.nodes(); }
    const xuiChildList& getChildList() const { return children; }
    void swapChildren(int i, int j);
    // Brings the child to index 0 by swapping it with the child there.
    void swapChildToFirst(xuiNode* child);

protected:
    explicit xuiGroup(int kind);

private:
    xuiChildList children;

    void attach(xuiNode* child);
    static void detach(xuiNode* child);
};

}  // namespace vek
