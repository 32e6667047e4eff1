// The attributes of one element as name/value pairs in document order; values that begin with
// "@" are looked up in the string table, when there is one.
#pragma once

#include <cstdint>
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
    // A copy shares the strings, which are never changed once shared, so it behaves as a copy
    // of every string.
    xmlAttributes(const xmlAttributes& other);
    xmlAttributes& operator=(const xmlAttributes& other);
    xmlAttributes(xmlAttributes&& other) noexcept;
    xmlAttributes& operator=(xmlAttributes&& other) noexcept;
    virtual ~xmlAttributes();

    void add(std::wstring_view name, std::wstring_view value);
    // The same from UTF-8 text, as the parser has it.
    void addUtf8(const char* name, size_t nameBytes, const char* value, size_t valueBytes);
    // Room for that many more pairs and characters, so that adding them does not reallocate.
    void reserve(size_t pairs, size_t chars);

    int count() const { return block ? static_cast<int>(block->strings / 2) : 0; }
    // The empty string for an index outside 0..count-1. The views end in a terminator.
    std::wstring_view getName(int index) const { return text(2 * index); }
    std::wstring_view getValue(int index) const { return text(2 * index + 1); }  // as written
    xmlStringTable* getStringTable() const { return stringTable; }
    void setStringTable(xmlStringTable* table) { stringTable = table; }

private:
    // Every name and value, each followed by a terminator, in one allocation with a header and
    // where each string starts: one allocation an element, as most elements have a few short
    // attributes. Shared by copies, counted by hand (lists live on the game thread only).
    struct Block {
        uint32_t references;
        uint32_t strings;
        uint32_t stringCapacity;
        uint32_t chars;
        uint32_t charCapacity;

        uint32_t* starts() { return reinterpret_cast<uint32_t*>(this + 1); }
        const uint32_t* starts() const { return reinterpret_cast<const uint32_t*>(this + 1); }
        wchar_t* characters() { return reinterpret_cast<wchar_t*>(starts() + stringCapacity); }
        const wchar_t* characters() const { return reinterpret_cast<const wchar_t*>(starts() + stringCapacity); }
    };

    // A block of its own with room for that many more strings and characters.
    Block& writable(size_t moreStrings, size_t moreChars);
    // Starts a string at the end; the caller writes its characters and the terminator.
    wchar_t* beginString(Block& b) {
        b.starts()[b.strings++] = b.chars;
        return b.characters() + b.chars;
    }
    static void release(Block* b);

    std::wstring_view text(int slot) const {
        if (slot < 0 || slot >= 2 * count()) return std::wstring_view(L"", 0);
        auto index = static_cast<uint32_t>(slot);
        uint32_t start = block->starts()[index];
        uint32_t end = index + 1 < block->strings ? block->starts()[index + 1] : block->chars;
        return std::wstring_view(block->characters() + start, end - start - 1);
    }

    Block* block = nullptr;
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
