// The attributes of one element as name/value pairs in document order; values that begin with
// "@" are looked up in the string table, when there is one.
#pragma once

#include <string>
#include <vector>

#include "xmlStringTable.h"

namespace vek {

class xmlAttributes {
public:
    xmlAttributes() = default;
    explicit xmlAttributes(xmlStringTable* table) : stringTable(table) {}
    virtual ~xmlAttributes() = default;

    void add(std::wstring name, std::wstring value);

    int count() const { return static_cast<int>(pairs.size() / 2); }
    // The empty string for an index outside 0..count-1.
    const std::wstring& getName(int index) const;
    const std::wstring& getValue(int index) const;  // as written, unresolved
    xmlStringTable* getStringTable() const { return stringTable; }
    void setStringTable(xmlStringTable* table) { stringTable = table; }

private:
    std::vector<std::wstring> pairs;  // name, value, name, value, ...
    xmlStringTable* stringTable = nullptr;
};

// The value of the first attribute of that exact name, resolved through the string table when
// it begins with "@" and the key is known; fallback (never resolved) when there is none.
const wchar_t* getAttribute(const xmlAttributes& attributes, const std::wstring& name, const wchar_t* fallback);
bool hasAttribute(const xmlAttributes& attributes, const std::wstring& name);

}  // namespace vek
