// Display texts by key, read from the sections of "strings.xml".
#pragma once

#include <map>
#include <string>

namespace vek {

class xmlStringTable {
public:
    virtual ~xmlStringTable() = default;

    // The text stored under the key, null when there is none; valid while the entry lives.
    const std::wstring* lookup(const std::wstring& key) const;
    bool lookup(const std::wstring& key, std::wstring& text) const;
    // Inserts, or replaces the text of an existing key.
    void set(const std::wstring& key, const std::wstring& text);

    size_t size() const { return texts.size(); }
    const std::map<std::wstring, std::wstring>& getTexts() const { return texts; }

private:
    std::map<std::wstring, std::wstring> texts;
};

}  // namespace vek
