// The nodes of the document being read, by id, for references between elements.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

class xuiNode;

class xuiXMLNodeCache {
public:
    virtual ~xuiXMLNodeCache() = default;

    xuiNode* find(std::wstring_view id) const;
    // An empty id is ignored; a later node with the same id replaces the earlier one.
    void add(std::wstring_view id, xuiNode* node);
    void clear();
    // Room for that many ids, so that the table does not grow while it fills.
    void reserve(size_t count);
    size_t size() const { return used; }

private:
    // A load adds an id for nearly every element, so the table is one flat array probed in
    // order, and the ids' characters share one buffer: no allocation per entry.
    struct Slot {
        size_t hash = 0;
        size_t start = 0;
        size_t length = 0;  // 0 marks a free slot, as ids are never empty
        xuiNode* node = nullptr;
    };

    std::wstring_view idOf(const Slot& slot) const { return std::wstring_view(ids).substr(slot.start, slot.length); }
    // The slot holding id, or the free one where it belongs.
    size_t slotFor(std::wstring_view id, size_t hash) const;
    void growTo(size_t slotCount);

    std::vector<Slot> slots;  // a power of two in size, never more than three quarters used
    std::wstring ids;
    size_t used = 0;
};

}  // namespace vek
