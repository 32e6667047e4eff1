// The attributes of one element as name/value pairs in document order; values that begin with
// "@" are looked up in the string table, when there is one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xmlStringTable.h"

namespace vek {

class xmlAttributes {
public:
    xmlAttributes() = default;
    explicit xmlAttributes(xmlStringTable* table) : stringTable(table) {}
    virtual ~xmlAttributes() = default;

    void add(std::wstring_view name, std::wstring_view value);
    // The same from UTF-8 text, as the parser has it.
    void addUtf8(const char* name, size_t nameBytes, const char* value, size_t valueBytes);
    // Room for that many pairs and characters, so that adding them does not reallocate.
    void reserve(size_t pairs, size_t chars);

    int count() const { return storage ? static_cast<int>(storage->strings / 2) : 0; }
    // The empty string for an index outside 0..count-1. The views end in a terminator.
    std::wstring_view getName(int index) const { return text(2 * index); }
    std::wstring_view getValue(int index) const { return text(2 * index + 1); }  // as written
    xmlStringTable* getStringTable() const { return stringTable; }
    void setStringTable(xmlStringTable* table) { stringTable = table; }

private:
    // Every name and value, each followed by a terminator, in one block. Copies share the
    // block, which is never changed once shared, so a copy behaves as a copy of every string.
    struct Storage {
        // Where each string starts; the first ones inline, as most elements have few attributes.
        static constexpr size_t kInlineStrings = 16;
        uint32_t inlineStarts[kInlineStrings];
        std::vector<uint32_t> moreStarts;
        size_t strings = 0;
        std::wstring chars;

        uint32_t start(size_t slot) const {
            return slot < kInlineStrings ? inlineStarts[slot] : moreStarts[slot - kInlineStrings];
        }
        void beginString() {
            auto at = static_cast<uint32_t>(chars.size());
            if (strings < kInlineStrings) inlineStarts[strings] = at;
            else moreStarts.push_back(at);
            ++strings;
        }
    };

    Storage& writable();
    std::wstring_view text(int slot) const {
        if (slot < 0 || slot >= 2 * count()) return std::wstring_view(L"", 0);
        auto index = static_cast<size_t>(slot);
        uint32_t start = storage->start(index);
        uint32_t end = index + 1 < storage->strings ? storage->start(index + 1)
                                                    : static_cast<uint32_t>(storage->chars.size());
        return std::wstring_view(storage->chars.data() + start, end - start - 1);
    }

    std::shared_ptr<Storage> storage;
    xmlStringTable* stringTable = nullptr;
};

// The value of the first attribute of that exact name, resolved through the string table when
// it begins with "@" and the key is known; fallback (never resolved) when there is none.
const wchar_t* getAttribute(const xmlAttributes& attributes, std::wstring_view name, const wchar_t* fallback);
bool hasAttribute(const xmlAttributes& attributes, std::wstring_view name);
// The value at index resolved as getAttribute resolves it.
const wchar_t* getResolvedValue(const xmlAttributes& attributes, int index);
// For each of names (all different), the index of the first attribute of that exact name, -1
// when there is none: one pass over the list where a reader wants several of every element's.
void findAttributes(const xmlAttributes& attributes, std::span<const std::wstring_view> names, std::span<int> found);

}  // namespace vek
