// Saves the strip as a PNG: white pixels whose alpha is the glyph coverage.
#pragma once

#include <string>

#include "FontSheet.h"

namespace vek {

class FontSheetPng {
public:
    // Answers false and leaves a reason in error when the picture cannot be written.
    static bool write(const std::string& path, const FontSheet& sheet, std::string& error);
};

}  // namespace vek
