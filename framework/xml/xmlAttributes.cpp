#include "xmlAttributes.h"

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

}  // namespace

const wchar_t* getAttribute(const xmlAttributes& attributes, std::wstring_view name, const wchar_t* fallback) {
    for (int i = 0; i < attributes.count(); ++i) {
        if (!sameName(attributes.getName(i), name)) continue;
        std::wstring_view value = attributes.getValue(i);
        if (!value.empty() && value[0] == L'@' && attributes.getStringTable()) {
            if (const std::wstring* text = attributes.getStringTable()->lookup(value.substr(1))) return text->c_str();
        }
        return value.data();
    }
    return fallback;
}

bool hasAttribute(const xmlAttributes& attributes, std::wstring_view name) {
    for (int i = 0; i < attributes.count(); ++i)
        if (sameName(attributes.getName(i), name)) return true;
    return false;
}

}  // namespace vek
