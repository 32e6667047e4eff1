/*
 * Renders characters with FreeType and lays them side by side in one coverage strip. This takes
 * two passes, because the strip's height depends on the tallest and deepest glyphs and its width
 * on the sum of all cells. The first pass keeps a copy of each bitmap and the second places them
 * once the strip has its size. Kerning and the space width are read from the same face at the end.
 */
#include "FontSheetRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vek {

namespace {

constexpr char32_t kFirstAscii = 33, kLastAscii = 126;
constexpr char32_t kFirstLatin1 = 0xA1, kLastLatin1 = 0xFF;
constexpr char32_t kSoftHyphen = 0xAD;  // invisible; never drawn by the game
constexpr char32_t kSpace = 32;

// The text renderer steps lines by three quarters of the strip's height, so the strip is made
// tall enough for that step to be the font's own line height.
constexpr int kLineStepNumerator = 3, kLineStepDenominator = 4;

// FreeType measures in 64ths of a pixel, and adding 32 rounds to the nearest whole one: 95 becomes
// 1 and 100 becomes 2.
int pixelsOf26Dot6(long value) { return static_cast<int>((value + 32) >> 6); }

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// One rendered glyph before it is placed into the strip.
struct RenderedGlyph {
    char32_t character = 0;
    FT_UInt index = 0;
    int advance = 0;
    int left = 0;  // bitmap start relative to the pen
    int top = 0;   // bitmap rows above the baseline
    int bitmapWidth = 0, bitmapRows = 0;
    std::vector<uint8_t> bitmap;
};

// Copies the bitmap out of the face's glyph slot, which the next load overwrites. A missing
// character keeps index 0 and a failed load keeps advance 0, and render() drops both.
RenderedGlyph renderGlyph(FT_Face face, char32_t c) {
    RenderedGlyph g;
    g.character = c;
    g.index = FT_Get_Char_Index(face, c);
    if (g.index == 0 || FT_Load_Glyph(face, g.index, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.advance = pixelsOf26Dot6(slot->advance.x);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.bitmapWidth = static_cast<int>(bm.width);
    g.bitmapRows = static_cast<int>(bm.rows);
    // Other pixel formats yield no bitmap, but the advance is kept, so the character still gets a
    // blank cell.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        g.bitmapWidth = g.bitmapRows = 0;
        return g;
    }
    g.bitmap.resize(static_cast<size_t>(g.bitmapWidth) * g.bitmapRows);
    // Goes row by row because the pitch of a FreeType bitmap may be larger than its width.
    for (int y = 0; y < g.bitmapRows; ++y)
        std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, g.bitmapWidth,
                    g.bitmap.begin() + static_cast<ptrdiff_t>(y) * g.bitmapWidth);
    return g;
}

void copyIntoStrip(FontSheet& sheet, const RenderedGlyph& g, int cellOffset, int cellWidth,
                   int ascent) {
    // A bitmap that starts left of the pen begins at the cell's edge, as the cell's xAdjust
    // already carries the shift: left -2 gives 0, left 3 gives 3.
    int startX = cellOffset + (g.left - std::min(0, g.left));
    // The top is counted upwards from the baseline but strip rows run downwards. With the baseline
    // at row 20, a top of 14 starts at row 6.
    int startY = ascent - g.top;
    for (int y = 0; y < g.bitmapRows; ++y) {
        int sy = startY + y;
        if (sy < 0 || sy >= sheet.height) continue;
        for (int x = 0; x < g.bitmapWidth; ++x) {
            int sx = startX + x;
            if (sx < cellOffset || sx >= cellOffset + cellWidth) continue;  // overhang past the advance
            sheet.coverage[static_cast<size_t>(sy) * sheet.width + sx] =
                g.bitmap[static_cast<size_t>(y) * g.bitmapWidth + x];
        }
    }
}

// Asks for every ordered pair, since "AV" and "VA" may be kerned differently. Pairs that round to
// zero pixels are left out.
std::vector<FontSheetKern> kerningOf(FT_Face face, const std::vector<RenderedGlyph>& glyphs) {
    std::vector<FontSheetKern> pairs;
    if (!FT_HAS_KERNING(face)) return pairs;
    for (const RenderedGlyph& first : glyphs)
        for (const RenderedGlyph& second : glyphs) {
            FT_Vector delta{};
            if (FT_Get_Kerning(face, first.index, second.index, FT_KERNING_DEFAULT, &delta) != 0)
                continue;
            int value = pixelsOf26Dot6(delta.x);
            if (value != 0) pairs.push_back({first.character, second.character, value});
        }
    return pairs;
}

}  // namespace

std::vector<char32_t> FontSheetRenderer::defaultCharacters() {
    std::vector<char32_t> chars;
    for (char32_t c = kFirstAscii; c <= kLastAscii; ++c) chars.push_back(c);
    for (char32_t c = kFirstLatin1; c <= kLastLatin1; ++c)
        if (c != kSoftHyphen) chars.push_back(c);
    return chars;
}

FontSheet FontSheetRenderer::render(const std::string& fontFile, int pixelSize,
                                    const std::vector<char32_t>& characters) const {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) throw std::runtime_error("FreeType did not start");
    LibraryHandle library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), fontFile.c_str(), 0, &rawFace) != 0)
        throw std::runtime_error("cannot open the font " + fontFile);
    // Declared after the library handle and so destroyed before it, as a face must be released
    // before its library.
    FaceHandle face(rawFace);
    // The size is checked before the cast to unsigned. A width of 0 tells FreeType to use the
    // height for both.
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0)
        throw std::runtime_error("cannot size the font to " + std::to_string(pixelSize) + " px");

    std::vector<RenderedGlyph> glyphs;
    int ascent = pixelsOf26Dot6(face->size->metrics.ascender);
    // The descender is negative below the baseline, so it is negated to count rows downwards.
    int descent = -pixelsOf26Dot6(face->size->metrics.descender);
    for (char32_t c : characters) {
        RenderedGlyph g = renderGlyph(face.get(), c);
        if (g.index == 0 || g.advance <= 0) continue;
        // Glyphs that reach beyond the font's own metrics extend the range, so that their rows are
        // not clipped.
        ascent = std::max(ascent, g.top);
        descent = std::max(descent, g.bitmapRows - g.top);
        glyphs.push_back(std::move(g));
    }

    FontSheet sheet;
    int lineHeight = std::max(pixelsOf26Dot6(face->size->metrics.height), ascent + descent);
    // Divides rounding up: a line height of 20 gives (80 + 2) / 3 = 27 rows, and three quarters of
    // 27 is again 20 in whole pixels.
    int height = std::max(ascent + descent,
                          (lineHeight * kLineStepDenominator + kLineStepNumerator - 1) /
                              kLineStepNumerator);
    // Spare rows are split above and below. For 27 rows, ascent 15 and descent 5, the padding is 3
    // and the baseline lies 9 rows above the bottom.
    int topPadding = (height - ascent - descent) / 2;
    sheet.height = height;
    sheet.baseline = height - topPadding - ascent;

    for (const RenderedGlyph& g : glyphs) {
        // With left -2 and advance 10 the cell is 12 wide and xAdjust is -2, so the pen still
        // moves by 10 in total.
        int cellLeft = std::min(0, g.left);
        sheet.glyphs.push_back({g.character, sheet.width, g.advance - cellLeft, cellLeft});
        sheet.width += g.advance - cellLeft;
    }
    // Allocated only now that the width is final. Both glyph lists were filled in the same order,
    // so one index serves both.
    sheet.coverage.assign(static_cast<size_t>(sheet.width) * sheet.height, 0);
    for (size_t i = 0; i < glyphs.size(); ++i)
        copyIntoStrip(sheet, glyphs[i], sheet.glyphs[i].offset, sheet.glyphs[i].width,
                      topPadding + ascent);

    sheet.kerning = kerningOf(face.get(), glyphs);
    // Only the advance of the space is used here. It stays 0 when the font has no space.
    RenderedGlyph space = renderGlyph(face.get(), kSpace);
    sheet.spaceWidth = space.advance;
    return sheet;
}

}  // namespace vek
