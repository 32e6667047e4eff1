// A bitmap font: one sheet texture with every glyph side by side, glyph metrics and kerning.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "xuiCharInfo.h"
#include "xuiKern.h"
#include "xuiResource.h"

namespace vek {

class xuiRenderContext;
class xuiTexture;

class xuiFont : public xuiResource {
public:
    xuiFont();

    int getCharAdjust(wchar_t c) const;
    // The kerning of c following previous.
    float getKerning(wchar_t c, wchar_t previous) const;
    // spaced applies the spacing factor (every character but the last of a text).
    int getCharAdvance(wchar_t c, bool spaced) const;
    // Writes nothing for a character without a glyph; a space writes only the width.
    void getCharSize(wchar_t c, int* width, int* height, bool spaced) const;
    // anchor is an xuiTextAnchor: where y lies on the glyph.
    void drawGlyph(xuiRenderContext* ctx, wchar_t c, int x, int y, int anchor) const;

    // An existing glyph for the same character stays.
    void addGlyph(const xuiCharInfo& glyph);
    void addKern(const xuiKern& kern);
    const xuiCharInfo* findGlyph(wchar_t c) const;
    int getGlyphCount() const { return static_cast<int>(glyphs.size()); }
    int getKernCount() const { return static_cast<int>(kerning.size()); }

    // Takes spacing, space width, baseline, glyphs and kerning from the first font of the
    // document at address; the sheet texture stays this font's own. A font read from such a
    // document does not follow a document of its own. Answers whether a document was read.
    bool loadFromDocument(const std::wstring& address);

    xuiTexture* getTexture() const { return texture; }
    void setTexture(xuiTexture* sheet) { texture = sheet; }
    int getSpaceWidth() const { return spaceWidth; }
    void setSpaceWidth(int value) { spaceWidth = value; }
    int getBaseline() const { return baseline; }
    void setBaseline(int value) { baseline = value; }
    float getSpacing() const { return spacing; }
    void setSpacing(float value) { spacing = value; }

protected:
    using KernKey = std::pair<wchar_t, wchar_t>;  // (previous, current)

    xuiTexture* texture = nullptr;
    std::map<KernKey, xuiKern> kerning;
    std::map<wchar_t, xuiCharInfo> glyphs;
    int spaceWidth = 0;
    int baseline = 0;
    float spacing = 1.0f;
};

}  // namespace vek
