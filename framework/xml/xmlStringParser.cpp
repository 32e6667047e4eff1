/*
 * Starts collecting when the wanted section opens, gathers the text of the element being read, and
 * stores it under that element's id when a text element closes, until a section ends.
 */
#include "xmlStringParser.h"

namespace vek {

bool xmlStringParser::loadSection(const std::wstring& sectionName, const std::wstring& path) {
    wantedSection = sectionName;
    // A parse that broke off inside the section leaves this true.
    collecting = false;
    return parseFile(path, *this, true);
}

bool xmlStringParser::loadSectionFromMemory(const std::wstring& sectionName, const char* bytes, size_t size) {
    wantedSection = sectionName;
    collecting = false;
    return parseBuffer(bytes, size, *this, true);
}

void xmlStringParser::startElement(const std::wstring& name, const xmlAttributes& attributes) {
    if (name == L"section" && getAttribute(attributes, L"name", L"") == wantedSection) collecting = true;
    current.name = name;
    current.text.clear();
    current.attributes = attributes;
}

void xmlStringParser::endElement(const std::wstring& name) {
    if (!collecting) return;
    if (name == L"text") {
        if (target) target->set(getAttribute(current.attributes, L"id", L""), current.text);
    } else if (name == L"section") {
        collecting = false;
    }
}

void xmlStringParser::characterData(const wchar_t* text, int length) {
    // One run of text may arrive in several chunks, so they are joined here.
    current.text.append(text, static_cast<size_t>(length));
}

}  // namespace vek
