// A pass's mark on a node it is inside: the node's destructor clears the mark, so that a pass
// whose handler deleted the node learns it before it touches the node again.
#pragma once

namespace vek {

class xuiNode;

class xuiNodeWatch {
public:
    explicit xuiNodeWatch(xuiNode* node);
    ~xuiNodeWatch();
    xuiNodeWatch(const xuiNodeWatch&) = delete;
    xuiNodeWatch& operator=(const xuiNodeWatch&) = delete;

    bool alive() const { return node != nullptr; }

private:
    friend class xuiNode;
    xuiNode* node;
    xuiNodeWatch* next = nullptr;
};

}  // namespace vek
