#include "xuiXMLNodeCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace vek {

namespace {

constexpr size_t kFirstSlotCount = 16;

// Slots for that many entries, staying at most three quarters full.
size_t slotCountFor(size_t entries) { return std::bit_ceil(std::max(kFirstSlotCount, entries + entries / 3 + 1)); }

size_t hashOf(std::wstring_view id) { return std::hash<std::wstring_view>{}(id); }

}  // namespace

size_t xuiXMLNodeCache::slotFor(std::wstring_view id, size_t hash) const {
    size_t mask = slots.size() - 1;
    size_t index = hash & mask;
    while (slots[index].length != 0 && !(slots[index].hash == hash && idOf(slots[index]) == id))
        index = (index + 1) & mask;
    return index;
}

xuiNode* xuiXMLNodeCache::find(std::wstring_view id) const {
    if (id.empty() || used == 0) return nullptr;
    return slots[slotFor(id, hashOf(id))].node;
}

void xuiXMLNodeCache::add(std::wstring_view id, xuiNode* node) {
    if (id.empty()) return;
    if (slotCountFor(used + 1) > slots.size()) growTo(slotCountFor(used + 1));
    size_t hash = hashOf(id);
    Slot& slot = slots[slotFor(id, hash)];
    if (slot.length == 0) {
        slot = {hash, ids.size(), id.size(), node};
        ids.append(id);
        ++used;
    } else {
        slot.node = node;
    }
}

void xuiXMLNodeCache::reserve(size_t count) {
    if (slotCountFor(count) > slots.size()) growTo(slotCountFor(count));
}

void xuiXMLNodeCache::growTo(size_t slotCount) {
    std::vector<Slot> old(slotCount);
    old.swap(slots);
    for (const Slot& entry : old)
        if (entry.length != 0) slots[slotFor(idOf(entry), entry.hash)] = entry;
}

void xuiXMLNodeCache::clear() {
    // Let go of the memory: a loader may outlive the load by far.
    slots = {};
    ids = {};
    used = 0;
}

}  // namespace vek
