/*
 * Keeps nodes by id in an open-addressed hash table whose slots hold positions in the entry array.
 * Both add and find go through slotFor, which probes linearly and stops at the matching entry or
 * at the free slot where the id belongs.
 */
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
    // The power-of-two size lets the mask wrap the index. The probe ends because a slot is kept
    // free; an empty table must not get here.
    size_t mask = slots.size() - 1;
    size_t index = hash & mask;
    while (slots[index] != kFreeSlot) {
        const Entry& entry = entries[slots[index]];
        if (entry.hash == hash && idOf(entry) == id) break;
        index = (index + 1) & mask;
    }
    return index;
}

xuiNode* xuiXMLNodeCache::find(std::wstring_view id) const {
    if (id.empty() || entries.empty()) return nullptr;
    uint32_t slot = slots[slotFor(id, hashOf(id))];
    return slot == kFreeSlot ? nullptr : entries[slot].node;
}

void xuiXMLNodeCache::add(std::wstring_view id, xuiNode* node) {
    if (id.empty()) return;
    // Growing reassigns slots, so it must come before the reference below is taken.
    reserve(entries.size() + 1);
    size_t hash = hashOf(id);
    uint32_t& slot = slots[slotFor(id, hash)];
    if (slot != kFreeSlot) {
        entries[slot].node = node;
        return;
    }
    slot = static_cast<uint32_t>(entries.size());
    entries.push_back({hash, ids.size(), id.size(), node});
    ids.append(id);
}

void xuiXMLNodeCache::reserve(size_t count) {
    // Eleven entries ask for 15 slots and fit in 16; the twelfth asks for 17 and gets 32.
    if (slotCountFor(count) > slots.size()) growTo(slotCountFor(count));
}

void xuiXMLNodeCache::growTo(size_t slotCount) {
    slots.assign(slotCount, kFreeSlot);
    for (size_t i = 0; i < entries.size(); ++i) slots[slotFor(idOf(entries[i]), entries[i].hash)] = static_cast<uint32_t>(i);
}

void xuiXMLNodeCache::clear() {
    // Let go of the memory: a loader may outlive the load by far.
    entries = {};
    ids = {};
    slots = {};
}

}  // namespace vek
