// Display texts by key, read from the sections of "strings.xml".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vek {

class xmlStringTable {
public:
    virtual ~xmlStringTable() = default;

    // The text stored under the key, null when there is none; valid while the entry lives.
    const std::wstring* lookup(std::wstring_view key) const;
    bool lookup(std::wstring_view key, std::wstring& text) const;
    // Inserts, or replaces the text of an existing key.
    void set(const std::wstring& key, const std::wstring& text);

    size_t size() const { return texts.size(); }
    using Texts = std::map<std::wstring, std::wstring, std::less<>>;
    const Texts& getTexts() const { return texts; }

private:
    Texts texts;
};

}  // namespace vek
