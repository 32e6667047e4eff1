/*
 * Measures and draws single characters of a bitmap font from metrics keyed by character. Sizes and
 * advances need the sheet texture and give nothing without it, while kerning and glyph lookups
 * work on the maps alone. A space is measured from its own width, not from a glyph, and is never
 * drawn. Metrics arrive through the add methods or are copied from a font in another document,
 * which leaves this font's sheet in place.
 */
#include "xuiFont.h"

#include <memory>
#include <vector>

#include "SafeCast.h"
#include "xuiRect.h"

#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

#include "xuiRenderContext.h"
#include "xuiTextAnchor.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr wchar_t kSpace = L' ';

}  // namespace

xuiFont::xuiFont() : xuiResource(xuiKindFont) {}

const xuiCharInfo* xuiFont::findGlyph(wchar_t c) const {
    auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
}

int xuiFont::getCharAdjust(wchar_t c) const {
    const xuiCharInfo* glyph = findGlyph(c);
    return glyph ? glyph->getXAdjust() : 0;
}

// The key puts previous first, the reverse of the parameter order; an unlisted pair gives 0.
float xuiFont::getKerning(wchar_t c, wchar_t previous) const {
    auto it = kerning.find({previous, c});
    return it == kerning.end() ? 0.0f : it->second.getValue();
}

namespace {

// A width times the spacing factor, held where sums of many of them stay in range.
int spacedWidth(int width, float factor) {
    // Multiplied as double so the product cannot overflow before the clamp: width 10 at factor 1.5
    // gives 15.
    return clampedInt(static_cast<double>(width) * factor, -kCoordinateLimit, kCoordinateLimit);
}

}  // namespace

int xuiFont::getCharAdvance(wchar_t c, bool spaced) const {
    if (!texture) return 0;
    float factor = spaced ? spacing : 1.0f;
    if (c == kSpace) return spacedWidth(spaceWidth, factor);
    const xuiCharInfo* glyph = findGlyph(c);
    return glyph ? spacedWidth(glyph->getWidth(), factor) : 0;
}

// Outputs keep their old values wherever nothing is written, so callers must set them beforehand.
// Either pointer may be null.
void xuiFont::getCharSize(wchar_t c, int* width, int* height, bool spaced) const {
    if (!texture) return;
    float factor = spaced ? spacing : 1.0f;
    if (c == kSpace) {
        if (width) *width = spacedWidth(spaceWidth, factor);
        return;
    }
    const xuiCharInfo* glyph = findGlyph(c);
    if (!glyph) return;
    if (width) *width = spacedWidth(glyph->getWidth(), factor);
    if (height) *height = texture->getHeight();
}

void xuiFont::drawGlyph(xuiRenderContext* ctx, wchar_t c, int x, int y, int anchor) const {
    if (!texture || !ctx || c == kSpace) return;
    const xuiCharInfo* glyph = findGlyph(c);
    if (!glyph) return;
    int sheetHeight = texture->getHeight();
    int top = y;
    // With y 100, sheet height 20 and baseline 4, the top is 80 for bottom, 84 for baseline and 90
    // for middle; any other anchor takes y as the top.
    switch (anchor) {
        case xuiAnchorBottom: top = y - sheetHeight; break;
        case xuiAnchorBaseline: top = y + baseline - sheetHeight; break;
        case xuiAnchorMiddle: top = static_cast<int>(y - sheetHeight * 0.5); break;
        default: break;
    }
    ctx->drawTexture({glyph->getXOffset(), 0, glyph->getWidth(), sheetHeight}, texture, x, top);
}

// The first glyph for a character wins, whereas addKern lets the last pair win.
void xuiFont::addGlyph(const xuiCharInfo& glyph) { glyphs.try_emplace(glyph.getCharacter(), glyph); }

void xuiFont::addKern(const xuiKern& kern) {
    kerning.insert_or_assign({kern.getFirst(), kern.getSecond()}, kern);
}

namespace {

// Font documents being read right now; a font inside one names no further document.
int fontDocumentsOpen = 0;

// Lowers the count on every way out of the load, early returns included; a count left raised would
// refuse all later loads.
struct FontDocumentScope {
    FontDocumentScope() { ++fontDocumentsOpen; }
    ~FontDocumentScope() { --fontDocumentsOpen; }
    FontDocumentScope(const FontDocumentScope&) = delete;
    FontDocumentScope& operator=(const FontDocumentScope&) = delete;
};

}  // namespace

bool xuiFont::loadFromDocument(const std::wstring& address) {
    // Stops fonts whose documents name each other from loading without end.
    if (address.empty() || fontDocumentsOpen > 0) return false;
    FontDocumentScope scope;
    // Read first: a font naming a file that is not there costs no loader.
    std::vector<char> bytes;
    if (!readWholeFile(address, bytes)) return false;
    xuiXMLParser loader;
    loader.registerExtension(new xuicmnXMLExtension);
    std::unique_ptr<xuiDocument> tree(loader.loadDocumentFromMemory(bytes.data(), bytes.size(), address));
    if (!tree) return false;
    auto* source = dynamic_cast<xuiFont*>(xuiNodeSearchTraversal::findFirst(tree.get(), xuiKindFont));
    // Everything is copied by value because the tree, and source with it, is destroyed on return.
    if (source && source != this) {
        spacing = source->spacing;
        spaceWidth = source->spaceWidth;
        baseline = source->baseline;
        kerning = source->kerning;
        glyphs = source->glyphs;
        // The copies must not point into the tree that is about to go.
        for (auto& entry : kerning) entry.second.setParent(nullptr);
        for (auto& entry : glyphs) entry.second.setParent(nullptr);
    }
    // Also true when the document holds no font; the metrics then stay as they were.
    return true;
}

}  // namespace vek
