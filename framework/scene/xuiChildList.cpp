/*
 * Edits an ordered list of node pointers without ever deleting a node. Each edit raises the change
 * count, which tells a running walk to take a fresh sorted snapshot and skip nodes no longer in
 * it. Apart from at and insert's upper end, indexes are not checked, so callers must pass 0 to
 * size - 1.
 */
#include "xuiChildList.h"

#include <algorithm>
#include <functional>

namespace vek {

xuiNode* xuiChildList::at(int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return list[index];
}

int xuiChildList::indexOf(const xuiNode* node) const {
    auto it = std::find(list.begin(), list.end(), node);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void xuiChildList::append(xuiNode* node) {
    list.push_back(node);
    ++changes;
}

void xuiChildList::insert(xuiNode* node, int index) {
    list.insert(index >= size() ? list.end() : list.begin() + index, node);
    ++changes;
}

void xuiChildList::eraseAt(int index) {
    list.erase(list.begin() + index);
    ++changes;
}

void xuiChildList::replaceAt(int index, xuiNode* node) {
    list[index] = node;
    ++changes;
}

void xuiChildList::swap(int i, int j) {
    std::swap(list[i], list[j]);
    ++changes;
}

void xuiChildList::moveToEnd(int index) {
    // Keeps the others in order: index 1 of A B C D gives A C D B.
    std::rotate(list.begin() + index, list.begin() + index + 1, list.end());
    ++changes;
}

void xuiChildList::moveToStart(int index) {
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
    ++changes;
}

void xuiChildList::clear() {
    list.clear();
    ++changes;
}

void xuiChildList::snapshotSorted(const xuiChildList& children, std::vector<xuiNode*>& sorted) {
    sorted = children.list;
    // std::less orders unrelated pointers consistently, which plain < does not promise; inSorted
    // must use the same order.
    std::sort(sorted.begin(), sorted.end(), std::less<>());
}

bool xuiChildList::inSorted(const std::vector<xuiNode*>& sorted, const xuiNode* node) {
    return std::binary_search(sorted.begin(), sorted.end(), node, std::less<>());
}

}  // namespace vek
