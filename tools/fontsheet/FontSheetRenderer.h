// Renders the characters of a TrueType font at one pixel size into a FontSheet with FreeType.
#pragma once

#include <string>
#include <vector>

#include "FontSheet.h"

namespace vek {

class FontSheetRenderer {
public:
    // The characters every sheet holds: printable ASCII and the printable Latin-1 range.
    static std::vector<char32_t> defaultCharacters();

    // Throws std::runtime_error when the font cannot be opened or sized.
    FontSheet render(const std::string& fontFile, int pixelSize,
                     const std::vector<char32_t>& characters) const;
};

}  // namespace vek
