#include "xmlAttributes.h"

namespace vek {

namespace {
const std::wstring kNone;
}

void xmlAttributes::add(std::wstring name, std::wstring value) {
    pairs.push_back(std::move(name));
    pairs.push_back(std::move(value));
}

const std::wstring& xmlAttributes::getName(int index) const {
    return index >= 0 && index < count() ? pairs[2 * static_cast<size_t>(index)] : kNone;
}

const std::wstring& xmlAttributes::getValue(int index) const {
    return index >= 0 && index < count() ? pairs[2 * static_cast<size_t>(index) + 1] : kNone;
}

const wchar_t* getAttribute(const xmlAttributes& attributes, const std::wstring& name, const wchar_t* fallback) {
    for (int i = 0; i < attributes.count(); ++i) {
        if (attributes.getName(i) != name) continue;
        const std::wstring& value = attributes.getValue(i);
        if (!value.empty() && value[0] == L'@' && attributes.getStringTable()) {
            if (const std::wstring* text = attributes.getStringTable()->lookup(value.substr(1))) return text->c_str();
        }
        return value.c_str();
    }
    return fallback;
}

bool hasAttribute(const xmlAttributes& attributes, const std::wstring& name) {
    for (int i = 0; i < attributes.count(); ++i)
        if (attributes.getName(i) == name) return true;
    return false;
}

}  // namespace vek
