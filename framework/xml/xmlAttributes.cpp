#include "xmlAttributes.h"

#include <algorithm>

#include "xmlUtf8.h"

namespace vek {

xmlAttributes::Storage& xmlAttributes::writable() {
    if (!storage) storage = std::make_shared<Storage>();
    else if (storage.use_count() > 1) storage = std::make_shared<Storage>(*storage);
    return *storage;
}

void xmlAttributes::add(std::wstring_view name, std::wstring_view value) {
    Storage& block = writable();
    for (std::wstring_view part : {name, value}) {
        block.beginString();
        block.chars.append(part);
        block.chars.push_back(L'\0');
    }
}

void xmlAttributes::addUtf8(const char* name, size_t nameBytes, const char* value, size_t valueBytes) {
    Storage& block = writable();
    block.beginString();
    xmlUtf8::append(block.chars, name, nameBytes);
    block.chars.push_back(L'\0');
    block.beginString();
    xmlUtf8::append(block.chars, value, valueBytes);
    block.chars.push_back(L'\0');
}

void xmlAttributes::reserve(size_t pairs, size_t chars) {
    Storage& block = writable();
    if (block.strings + 2 * pairs > Storage::kInlineStrings)
        block.moreStarts.reserve(block.strings + 2 * pairs - Storage::kInlineStrings);
    block.chars.reserve(block.chars.size() + chars + 2 * pairs);
}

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

const wchar_t* getResolvedValue(const xmlAttributes& attributes, int index) {
    std::wstring_view value = attributes.getValue(index);
    if (!value.empty() && value[0] == L'@' && attributes.getStringTable()) {
        if (const std::wstring* text = attributes.getStringTable()->lookup(value.substr(1))) return text->c_str();
    }
    return value.data();
}

const wchar_t* getAttribute(const xmlAttributes& attributes, std::wstring_view name, const wchar_t* fallback) {
    int index = indexOf(attributes, name);
    return index < 0 ? fallback : getResolvedValue(attributes, index);
}

bool hasAttribute(const xmlAttributes& attributes, std::wstring_view name) { return indexOf(attributes, name) >= 0; }

void findAttributes(const xmlAttributes& attributes, std::span<const std::wstring_view> names, std::span<int> found) {
    std::fill(found.begin(), found.end(), -1);
    for (int i = 0; i < attributes.count(); ++i) {
        std::wstring_view name = attributes.getName(i);
        for (size_t k = 0; k < names.size() && k < found.size(); ++k) {
            if (found[k] < 0 && sameName(name, names[k])) {
                found[k] = i;
                break;
            }
        }
    }
}

}  // namespace vek
