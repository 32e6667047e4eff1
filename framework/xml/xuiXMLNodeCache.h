// The nodes of the document being read, by id, for references between elements.
#pragma once

#include <cstddef>
#include <cstdint>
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
    size_t size() const { return entries.size(); }

private:
    // A load adds an id for nearly every element, so nothing is allocated per id: the entries
    // sit in one array in the order they came, their ids' characters in one buffer, and the
    // hash table probed in order holds only positions in that array, small enough to stay in
    // the processor's cache.
    struct Entry {
        size_t hash;
        size_t start;
        size_t length;
        xuiNode* node;
    };
    static constexpr uint32_t kFreeSlot = UINT32_MAX;

    std::wstring_view idOf(const Entry& entry) const {
        return std::wstring_view(ids).substr(entry.start, entry.length);
    }
    // The slot holding id, or the free one where it belongs.
    size_t slotFor(std::wstring_view id, size_t hash) const;
    void growTo(size_t slotCount);

    std::vector<Entry> entries;
    std::wstring ids;
    std::vector<uint32_t> slots;  // a power of two in size, never more than three quarters used
};

}  // namespace vek
