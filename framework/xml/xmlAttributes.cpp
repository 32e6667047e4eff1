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
        block.starts.push_back(static_cast<uint32_t>(block.chars.size()));
        block.chars.append(part);
        block.chars.push_back(L'\0');
    }
}

void xmlAttributes::addUtf8(const char* name, size_t nameBytes, const char* value, size_t valueBytes) {
    Storage& block = writable();
    block.starts.push_back(static_cast<uint32_t>(block.chars.size()));
    xmlUtf8::append(block.chars, name, nameBytes);
    block.chars.push_back(L'\0');
    block.starts.push_back(static_cast<uint32_t>(block.chars.size()));
    xmlUtf8::append(block.chars, value, valueBytes);
    block.chars.push_back(L'\0');
}

void xmlAttributes::reserve(size_t pairs, size_t chars) {
    Storage& block = writable();
    block.starts.reserve(block.starts.size() + 2 * pairs);
    block.chars.reserve(block.chars.size() + chars + 2 * pairs);
}

const wchar_t* getAttribute(const xmlAttributes& attributes, std::wstring_view name, const wchar_t* fallback) {
    for (int i = 0; i < attributes.count(); ++i) {
        if (attributes.getName(i) != name) continue;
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
        if (attributes.getName(i) == name) return true;
    return false;
}

}  // namespace vek
