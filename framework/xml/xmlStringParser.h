// Fills a string table from one named section of a "strings.xml" document.
#pragma once

#include <memory>
#include <string>

#include "xmlParser.h"

namespace vek {

class xmlStringParser : public xmlParser {
public:
    // The element being read: its name, its text so far and its attributes.
    class xmlStringElement {
    public:
        virtual ~xmlStringElement() = default;
        std::wstring name;
        std::wstring text;
        xmlAttributes attributes;
    };

    explicit xmlStringParser(xmlStringTable* target) : target(target) {}

    bool loadSection(const std::wstring& sectionName, const std::wstring& path);
    // The same over the bytes of a "strings.xml" already in memory.
    bool loadSectionFromMemory(const std::wstring& sectionName, const char* bytes, size_t size);

    void startElement(const std::wstring& name, const xmlAttributes& attributes) override;
    void endElement(const std::wstring& name) override;
    void characterData(const wchar_t* text, int length) override;

private:
    xmlStringTable* target;
    std::wstring wantedSection;
    bool collecting = false;
    xmlStringElement current;
};

}  // namespace vek
