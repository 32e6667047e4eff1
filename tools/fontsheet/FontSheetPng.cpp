/*
 * Widens the one-byte coverage to 32-bit pixels for the PNG writer, after turning away an empty
 * sheet.
 */
#include "FontSheetPng.h"

#include <vector>

#include "PngFile.h"

namespace vek {

namespace {

// The alpha byte is zero, so coverage can be or-ed into it: 128 gives 0x80FFFFFF.
constexpr uint32_t kWhite = 0x00FFFFFFu;

}  // namespace

bool FontSheetPng::write(const std::string& path, const FontSheet& sheet, std::string& error) {
    if (sheet.width <= 0 || sheet.height <= 0) {
        error = "the sheet holds no glyph";
        return false;
    }
    // White glyphs whose coverage is their alpha.
    std::vector<uint32_t> pixels(sheet.coverage.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint32_t>(sheet.coverage[i]) << 24 | kWhite;
    return tools::writeArgbPng(path, sheet.width, sheet.height, pixels.data(), error);
}

}  // namespace vek
