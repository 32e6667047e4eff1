/*
 * Stores an element's names and values back to back in one reference-counted block, and finds and
 * resolves them again. Copies share the block by raising its count. Adding or reserving first goes
 * through writable, which returns the current block only when it is unshared and has room,
 * otherwise a private copy. Names take the even string slots and values the odd ones after them,
 * so strings must go in by pairs. Lookups scan in document order, so the first of duplicate names
 * wins.
 */
#include "xmlAttributes.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "xmlUtf8.h"

namespace vek {

xmlAttributes::xmlAttributes(const xmlAttributes& other) : block(other.block), stringTable(other.stringTable) {
    if (block) ++block->references;
}

xmlAttributes& xmlAttributes::operator=(const xmlAttributes& other) {
    // Counting up before the release keeps self-assignment from dropping the last reference and
    // freeing the block about to be adopted.
    if (other.block) ++other.block->references;
    release(block);
    block = other.block;
    stringTable = other.stringTable;
    return *this;
}

xmlAttributes::xmlAttributes(xmlAttributes&& other) noexcept
    : block(std::exchange(other.block, nullptr)), stringTable(other.stringTable) {}

xmlAttributes& xmlAttributes::operator=(xmlAttributes&& other) noexcept {
    if (this != &other) {
        release(block);
        block = std::exchange(other.block, nullptr);
        stringTable = other.stringTable;
    }
    return *this;
}

xmlAttributes::~xmlAttributes() { release(block); }

void xmlAttributes::release(Block* b) {
    // The header and the strings behind it are plain data in one raw allocation, so no destructor
    // has to run.
    if (b && --b->references == 0) ::operator delete(b);
}

xmlAttributes::Block& xmlAttributes::writable(size_t moreStrings, size_t moreChars) {
    const size_t strings = block ? block->strings : 0, chars = block ? block->chars : 0;
    const bool fits = block && block->references == 1 && strings + moreStrings <= block->stringCapacity &&
                      chars + moreChars <= block->charCapacity;
    if (fits) return *block;
    // Growing doubles, so that adding one by one stays linear; a reserved list fits exactly.
    size_t stringCapacity = std::max(strings + moreStrings, block ? 2 * size_t{block->stringCapacity} : 0);
    // After a first pair "id"="a1" the block holds exactly 2 strings and 6 characters, terminators
    // included; adding "x"="1" needs 4 and 10, and doubling gives 4 and 12.
    size_t charCapacity = std::max(chars + moreChars, block ? 2 * size_t{block->charCapacity} : 0);
    // Counts and offsets are kept in 32 bits, so the casts below would cut a larger capacity
    // short.
    if (stringCapacity > UINT32_MAX || charCapacity > UINT32_MAX) throw std::length_error("attribute list too long");
    auto* grown = static_cast<Block*>(
        ::operator new(sizeof(Block) + stringCapacity * sizeof(uint32_t) + charCapacity * sizeof(wchar_t)));
    *grown = {1, static_cast<uint32_t>(strings), static_cast<uint32_t>(stringCapacity), static_cast<uint32_t>(chars),
              static_cast<uint32_t>(charCapacity)};
    if (block) {
        std::copy_n(block->starts(), strings, grown->starts());
        std::copy_n(block->characters(), chars, grown->characters());
    }
    // Must follow the copying, since it may free the old block; other lists sharing that block
    // keep it unchanged.
    release(block);
    block = grown;
    return *block;
}

void xmlAttributes::add(std::wstring_view name, std::wstring_view value) {
    Block& b = writable(2, name.size() + value.size() + 2);
    for (std::wstring_view part : {name, value}) {
        wchar_t* at = beginString(b);
        std::copy(part.begin(), part.end(), at);
        at[part.size()] = L'\0';
        b.chars += static_cast<uint32_t>(part.size() + 1);
    }
}

void xmlAttributes::addUtf8(const char* name, size_t nameBytes, const char* value, size_t valueBytes) {
    // UTF-8 never has fewer bytes than characters.
    Block& b = writable(2, nameBytes + valueBytes + 2);
    for (auto [bytes, length] : {std::pair{name, nameBytes}, std::pair{value, valueBytes}}) {
        wchar_t* at = beginString(b);
        size_t written = xmlUtf8::decode(bytes, length, at);
        at[written] = L'\0';
        // Counts only the characters decoded, so multi-byte text leaves spare room for later
        // strings.
        b.chars += static_cast<uint32_t>(written + 1);
    }
}

void xmlAttributes::reserve(size_t pairs, size_t chars) { writable(2 * pairs, chars + 2 * pairs); }

namespace {

bool sameName(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

int indexOf(const xmlAttributes& attributes, std::wstring_view name) {
    for (int i = 0; i < attributes.count(); ++i)
        if (sameName(attributes.getName(i), name)) return i;
    return -1;
}

}  // namespace

// An unknown key or a missing table yields the value as written, "@" included. The pointer belongs
// to the table's entry or the list's block and must not outlive it.
const wchar_t* getResolvedValue(const xmlAttributes& attributes, int index) {
    std::wstring_view value = attributes.getValue(index);
    if (!value.empty() && value[0] == L'@' && attributes.getStringTable()) {
        if (const std::wstring* text = attributes.getStringTable()->lookup(value.substr(1))) return text->c_str();
    }
    return value.data();
}

const wchar_t* getAttribute(const xmlAttributes& attributes, std::wstring_view name, const wchar_t* fallback) {
    int index = indexOf(attributes, name);
    // An attribute that is present but empty gives its empty value, not the fallback.
    return index < 0 ? fallback : getResolvedValue(attributes, index);
}

bool hasAttribute(const xmlAttributes& attributes, std::wstring_view name) { return indexOf(attributes, name) >= 0; }

void findAttributes(const xmlAttributes& attributes, std::span<const std::wstring_view> names, std::span<int> found) {
    std::fill(found.begin(), found.end(), -1);
    for (int i = 0; i < attributes.count(); ++i) {
        std::wstring_view name = attributes.getName(i);
        for (size_t k = 0; k < names.size() && k < found.size(); ++k) {
            // A place already filled is left alone, which keeps the first of duplicate attributes.
            if (found[k] < 0 && sameName(name, names[k])) {
                found[k] = i;
                break;
            }
        }
    }
}

}  // namespace vek
