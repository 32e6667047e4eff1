/*
 * Builds the whole metrics document in memory as text, then writes it to disk in one go.
 * Characters are escaped on their way into attributes, and the description is adapted to the rules
 * for comments.
 */
#include "FontSheetDocument.h"

#include <fstream>
#include <sstream>
#include <string>

#include "os.h"

namespace vek {

namespace {

// One character as an attribute value, with the five XML entities.
std::string attributeText(char32_t c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        default: return os::toUtf8(std::wstring(1, static_cast<wchar_t>(c)));
    }
}

// XML forbids "--" inside a comment, so each pair loses its second hyphen to a space: "a--b"
// becomes "a- b" and "---" becomes "- -". Every pass removes one hyphen, so the loop ends.
std::string commentText(const std::string& text) {
    std::string safe = text;
    for (size_t at = safe.find("--"); at != std::string::npos; at = safe.find("--"))
        safe.replace(at, 2, "- ");
    return safe;
}

}  // namespace

std::string FontSheetDocument::toXml(const FontSheet& sheet, const std::string& fontId,
                                     const std::string& description) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<!-- " << commentText(description) << " -->\n";
    out << "<xui>\n";
    out << "  <font id=\"" << fontId << "\" spacing=\"1\" spacewidth=\"" << sheet.spaceWidth
        << "\" baseline=\"" << sheet.baseline << "\">\n";
    // Glyphs and kerning pairs keep the order they have in the sheet. Empty lists simply add no
    // elements.
    for (const FontSheetGlyph& g : sheet.glyphs)
        out << "    <charinfo char=\"" << attributeText(g.character) << "\" offset=\"" << g.offset
            << "\" width=\"" << g.width << "\" xadj=\"" << g.xAdjust << "\" font=\"" << fontId
            << "\"/>\n";
    for (const FontSheetKern& k : sheet.kerning)
        out << "    <kerninfo char1=\"" << attributeText(k.first) << "\" char2=\""
            << attributeText(k.second) << "\" spacing=\"" << k.value << "\" font=\"" << fontId
            << "\"/>\n";
    out << "  </font>\n";
    out << "</xui>\n";
    return out.str();
}

bool FontSheetDocument::write(const std::string& path, const FontSheet& sheet,
                              const std::string& fontId, const std::string& description) {
    // Binary mode keeps the line ends the same on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << toXml(sheet, fontId, description);
    // Closed before the state is tested, so that an error while flushing counts as a failure.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace vek
