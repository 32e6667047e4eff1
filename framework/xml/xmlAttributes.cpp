#include "xmlAttributes.h"

namespace vek {

void xmlAttributes::add(std::wstring_view name, std::wstring_view value) {
    if (!storage) storage = std::make_shared<Storage>();
    else if (storage.use_count() > 1) storage = std::make_shared<Storage>(*storage);
    for (std::wstring_view part : {name, value}) {
        storage->starts.push_back(static_cast<uint32_t>(storage->chars.size()));
        storage->chars.append(part);
        storage->chars.push_back(L'\0');
    }
}

void xmlAttributes::reserve(size_t pairs, size_t chars) {
    if (!storage) storage = std::make_shared<Storage>();
    else if (storage.use_count() > 1) storage = std::make_shared<Storage>(*storage);
    storage->starts.reserve(storage->starts.size() + 2 * pairs);
    storage->chars.reserve(storage->chars.size() + chars + 2 * pairs);
}

std::wstring_view xmlAttributes::text(int slot) const {
    if (slot < 0 || slot >= 2 * count()) return std::wstring_view(L"", 0);
    size_t start = storage->starts[static_cast<size_t>(slot)];
    size_t end = static_cast<size_t>(slot) + 1 < storage->starts.size() ? storage->starts[static_cast<size_t>(slot) + 1]
                                                                        : storage->chars.size();
    return std::wstring_view(storage->chars.data() + start, end - start - 1);
}

const wchar_t* getAttribute(const xmlAttributes& attributes, std::wstring_view name, const wchar_t* fallback) {
    for (int i = 0; i < attributes.count(); ++i) {
        if (attributes.getName(i) != name) continue;
        std::wstring_view value = attributes.getValue(i);
        if (!value.empty() && value[0] == L'@' && attributes.getStringTable()) {
            if (const std::wstring* text = attributes.getStringTable()->lookup(value.substr(1)))
                return text->c_str();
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
