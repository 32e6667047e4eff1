// The child list of a container or a group, with a version that moves on every change, and the
// walk over it that the passes use while handlers add, remove and delete nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "xuiNodeWatch.h"

namespace vek {

class xuiNode;

class xuiChildList {
public:
    const std::vector<xuiNode*>& nodes() const { return list; }
    int size() const { return static_cast<int>(list.size()); }
    // Null outside 0..size-1.
    xuiNode* at(int index) const;
    int indexOf(const xuiNode* node) const;
    bool contains(const xuiNode* node) const { return indexOf(node) >= 0; }
    uint32_t version() const { return changes; }

    void append(xuiNode* node);
    // An index at or past the end appends.
    void insert(xuiNode* node, int index);
    void eraseAt(int index);
    void replaceAt(int index, xuiNode* node);
    void swap(int i, int j);
    void moveToEnd(int index);
    void moveToStart(int index);
    void clear();

    enum class Order { FirstToLast, LastToFirst };
    enum class WalkEnd { Finished, Stopped, HolderGone };

    // Visits, in the given order, each node the list held when the walk began, once; a node
    // taken out of the list before its turn is skipped without being touched, and nodes added
    // meanwhile wait for the next walk. visit answers false to stop. holder watches the node
    // that owns the list: once a visit has destroyed it the walk ends at once. scratch holds
    // the pending nodes, shared by the nested walks of one pass so that none allocates.
    template <typename Visit>
    static WalkEnd walk(const xuiNodeWatch& holder, const xuiChildList& children, Order order,
                        std::vector<xuiNode*>& scratch, Visit&& visit);

private:
    // The nodes of the list now, sorted, for membership tests once the list has changed.
    static void snapshotSorted(const xuiChildList& children, std::vector<xuiNode*>& sorted);
    static bool inSorted(const std::vector<xuiNode*>& sorted, const xuiNode* node);

    std::vector<xuiNode*> list;
    uint32_t changes = 0;
};

template <typename Visit>
xuiChildList::WalkEnd xuiChildList::walk(const xuiNodeWatch& holder, const xuiChildList& children,
                                         Order order, std::vector<xuiNode*>& scratch, Visit&& visit) {
    const std::size_t base = scratch.size();
    const std::size_t count = children.list.size();
    scratch.insert(scratch.end(), children.list.begin(), children.list.end());
    struct Restore {
        std::vector<xuiNode*>& pending;
        std::size_t size;
        ~Restore() { pending.resize(size); }
    } restore{scratch, base};
    uint32_t seen = children.changes;
    bool changed = false;
    std::vector<xuiNode*> members;  // filled only once the list has changed
    for (std::size_t k = 0; k < count; ++k) {
        xuiNode* node = scratch[order == Order::FirstToLast ? base + k : base + count - 1 - k];
        if (children.changes != seen) {
            snapshotSorted(children, members);
            seen = children.changes;
            changed = true;
        }
        if (changed && !inSorted(members, node)) continue;
        if (!visit(node)) return WalkEnd::Stopped;
        if (!holder.alive()) return WalkEnd::HolderGone;
    }
    return WalkEnd::Finished;
}

}  // namespace vek
