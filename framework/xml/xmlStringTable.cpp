/*
 * Keeps the texts in an ordered map; both lookups share one search, which never inserts a missing
 * key.
 */
#include "xmlStringTable.h"

namespace vek {

const std::wstring* xmlStringTable::lookup(std::wstring_view key) const {
    auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

// When the key is missing, text keeps its former content.
bool xmlStringTable::lookup(std::wstring_view key, std::wstring& text) const {
    const std::wstring* found = lookup(key);
    if (found) text = *found;
    return found != nullptr;
}

void xmlStringTable::set(const std::wstring& key, const std::wstring& text) { texts[key] = text; }

}  // namespace vek
