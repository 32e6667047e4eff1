// What the font-sheet maker produces: one strip of glyph cells and the numbers that place them.
#pragma once

#include <cstdint>
#include <vector>

namespace vek {

// One glyph cell of the strip. The pen moves by xAdjust before the cell is drawn and by width
// after it, so a glyph that starts left of its pen position carries a negative adjustment and a
// width widened by the same amount.
struct FontSheetGlyph {
    char32_t character = 0;
    int offset = 0;
    int width = 0;
    int xAdjust = 0;
};

struct FontSheetKern {
    char32_t first = 0;
    char32_t second = 0;
    int value = 0;
};

struct FontSheet {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width x height, row by row; 0 transparent, 255 solid
    std::vector<FontSheetGlyph> glyphs;
    std::vector<FontSheetKern> kerning;
    int spaceWidth = 0;
    int baseline = 0;  // rows from the baseline to the bottom of the strip
};

}  // namespace vek
