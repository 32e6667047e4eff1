// Writes the metrics document of a font sheet: a framework document whose first font element
// holds spacing, space width and baseline, with one glyph and one kerning element per entry.
#pragma once

#include <string>

#include "FontSheet.h"

namespace vek {

class FontSheetDocument {
public:
    static std::string toXml(const FontSheet& sheet, const std::string& fontId,
                             const std::string& description);
    // Answers false when the file cannot be written.
    static bool write(const std::string& path, const FontSheet& sheet, const std::string& fontId,
                      const std::string& description);
};

}  // namespace vek
