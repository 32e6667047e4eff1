/*
 * Turns drawing requests relative to a movable origin into quads on the target texture. The clip
 * is held relative to the origin too, so each move of the origin shifts it the opposite way, and
 * applyClip hands the display library the sum of both. applyClip also settles clipEmpty, which the
 * fill, texture and text drawing methods test before doing anything. Text is placed by a pen that
 * starts at the aligned edge and advances through drawCharacter; drawText first calls
 * measureLines, because the start of an aligned line depends on its width.
 */
#include "xuiRenderContext.h"

#include <algorithm>

#include "SafeCast.h"
#include "gf.h"
#include "xuiFont.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int32_t kQuadKind = 4;

// A line break written into a text: a backslash and n, or a backslash, h and two digits.
struct LineBreak {
    std::size_t length = 0;  // 0: no break here
    int drop = 0;            // pixels down; -1 for one line step
};

int digitValue(const std::wstring& text, std::size_t i) {
    // A missing or non-digit character counts as 0, so a backslash, h and 5 at the end of a text
    // means 50 pixels.
    if (i >= text.size()) return 0;
    wchar_t c = text[i];
    return c >= L'0' && c <= L'9' ? c - L'0' : 0;
}

LineBreak lineBreakAt(const std::wstring& text, std::size_t i) {
    // A backslash that ends the text, or stands before a character other than n or h, is no break
    // and is drawn as it stands.
    if (text[i] != L'\\' || i + 1 >= text.size()) return {};
    if (text[i + 1] == L'n') return {2, -1};
    if (text[i + 1] != L'h') return {};
    // Reads no further than the end of the text, however short the sequence is there.
    std::size_t length = std::min<std::size_t>(4, text.size() - i);
    return {length, digitValue(text, i + 2) * 10 + digitValue(text, i + 3)};
}

}  // namespace

xuiRenderContext::xuiRenderContext(xuiTexture* target) : target(target) {
    if (target) clip = {0, 0, target->getWidth(), target->getHeight()};
}

gfGeometry xuiRenderContext::makeQuad(float x0, float y0, float x1, float y1, const xuiRect& uv,
                                      uint32_t colour) {
    gfGeometry quad{};
    quad.kind = kQuadKind;
    quad.corners[0].x = x0;
    quad.corners[0].y = y0;
    quad.corners[0].u = static_cast<float>(uv.x);
    quad.corners[0].v = static_cast<float>(uv.y);
    quad.corners[0].colour = colour;
    quad.corners[1].x = x1;
    quad.corners[1].y = y1;
    quad.corners[1].u = static_cast<float>(uv.right());
    quad.corners[1].v = static_cast<float>(uv.bottom());
    return quad;
}

void xuiRenderContext::applyClip() {
    clip.w = std::max(0, clip.w);
    clip.h = std::max(0, clip.h);
    clipEmpty = clip.w == 0 || clip.h == 0;
    // Without a picture of its own the context must not touch the screen's clip.
    if (!target || !target->getTexture()) return;
    gfTexture* previous = gfSDLSetRenderTarget(target->getTexture());
    gfSDLSetClipRect(static_cast<float>(originX + clip.x), static_cast<float>(originY + clip.y),
                     static_cast<float>(clip.w), static_cast<float>(clip.h));
    gfSDLSetRenderTarget(previous);
}

void xuiRenderContext::setClip(const xuiRect& r) {
    clip = r;
    applyClip();
}

void xuiRenderContext::intersectClip(const xuiRect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    xuiRect common = clip;
    common.intersect(r);
    // Unlike an empty r, one that lies outside the clip leaves a size of 0, and applyClip then
    // marks the clip empty.
    clip = common;
    applyClip();
}

// Saved relative to the current origin, so the matching popClip must run with the same origin or
// the rectangle lands elsewhere on the target.
void xuiRenderContext::pushClip() { clipStack.push_back(clip); }

void xuiRenderContext::popClip() {
    if (clipStack.empty()) return;
    clip = clipStack.back();
    clipStack.pop_back();
    applyClip();
}

void xuiRenderContext::pushOrigin() { originStack.push_back({originX, originY}); }

void xuiRenderContext::popOrigin() {
    if (originStack.empty()) return;
    xuiPoint restored = originStack.back();
    originStack.pop_back();
    // With origin 30, clip x 5 and a saved origin of 10, x becomes 25: still 35 on the target,
    // which is why applyClip is not needed. The old origin must still be in place here.
    clip.x = xuiRect::clampedSum(clip.x, originX - restored.x);
    clip.y = xuiRect::clampedSum(clip.y, originY - restored.y);
    originX = restored.x;
    originY = restored.y;
}

void xuiRenderContext::translate(int dx, int dy) {
    originX = xuiRect::clampedSum(originX, dx);
    originY = xuiRect::clampedSum(originY, dy);
    clip.x = xuiRect::clampedSum(clip.x, -dx);
    clip.y = xuiRect::clampedSum(clip.y, -dy);
    applyClip();
}

void xuiRenderContext::setColor(int r, int g, int b) {
    red = r;
    green = g;
    blue = b;
}

void xuiRenderContext::draw(const gfGeometry& quad) {
    if (!target || !target->getTexture()) return;
    gfTexture* previous = gfSDLSetRenderTarget(target->getTexture());
    gfSDLDrawGeometry(&quad);
    gfSDLSetRenderTarget(previous);
}

void xuiRenderContext::fillRect(const xuiRect& r) {
    if (clipEmpty) return;
    // Red takes the highest byte and alpha the lowest: 255, 128, 0 with alpha 255 gives
    // 0xFF8000FF. The masks keep a value above 255 from spilling into its neighbour.
    uint32_t colour = uint32_t(red & 0xFF) << 24 | uint32_t(green & 0xFF) << 16 |
                      uint32_t(blue & 0xFF) << 8 | uint32_t(alpha & 0xFF);
    int x0 = originX + r.x, y0 = originY + r.y;
    xuiRect whole{0, 0, target ? target->getWidth() : 0, target ? target->getHeight() : 0};
    gfGeometry quad = makeQuad(x0, y0, x0 + r.w - 1, y0 + r.h - 1, whole, colour);
    gfSDLDisable(gfFeatureTextureAlpha);
    gfSDLEnable(gfFeatureSolidFill);
    gfSDLBindTexture(nullptr);
    draw(quad);
    gfSDLDisable(gfFeatureSolidFill);
    gfSDLEnable(gfFeatureTextureAlpha);
}

void xuiRenderContext::drawTexture(const xuiRect& source, const xuiTexture* texture, int x, int y) {
    if (clipEmpty || !texture || !texture->getTexture()) return;
    int x0 = originX + x, y0 = originY + y;
    // The texture's alpha is the whole colour word; the context's fill colour and alpha play no
    // part.
    gfGeometry quad = makeQuad(x0, y0, x0 + source.w, y0 + source.h, source,
                               static_cast<uint32_t>(texture->getAlpha()));
    gfSDLEnable(gfFeatureTexture);
    gfSDLBindTexture(texture->getTexture());
    draw(quad);
    gfSDLBindTexture(nullptr);
}

void xuiRenderContext::clearRect(const xuiRect& r, uint32_t value) {
    int x0 = originX + r.x, y0 = originY + r.y;
    xuiRect whole{0, 0, target ? target->getWidth() : 0, target ? target->getHeight() : 0};
    gfGeometry quad = makeQuad(x0, y0, x0 + r.w, y0 + r.h, whole, value);
    gfSDLEnable(gfFeatureRawWrite);
    draw(quad);
    gfSDLDisable(gfFeatureRawWrite);
}

int xuiRenderContext::getTextWidth(const std::wstring& text) const {
    // Counts up to the first zero character, unlike measureText, which takes the whole string.
    return getZeroTerminatedTextWidth(text.c_str());
}

int xuiRenderContext::getZeroTerminatedTextWidth(const wchar_t* text) const {
    if (!font || !text) return 0;
    int width = 0;
    for (const wchar_t* c = text; *c; ++c) width = xuiRect::clampedSum(width, font->getCharAdvance(*c, c[1] != 0));
    return width;
}

void xuiRenderContext::measureText(const std::wstring& text, int* width, int* height) const {
    if (!font || !width || !height) return;
    wchar_t previous = 0;
    // The width grows from the caller's value while the height is raised to the tallest glyph, so
    // both must be set before the call. Line breaks are not recognised here.
    for (std::size_t i = 0; i < text.size(); ++i) {
        addCharacter(text[i], previous, i + 1 == text.size(), width, height);
        previous = text[i];
    }
}

void xuiRenderContext::addCharacter(wchar_t c, wchar_t previous, bool last, int* width,
                                    int* height) const {
    *width = adjustedPen(*width, c, previous);
    int glyphWidth = 0, glyphHeight = 0;
    font->getCharSize(c, &glyphWidth, &glyphHeight, !last);
    *width = xuiRect::clampedSum(*width, glyphWidth);
    *height = std::max(*height, glyphHeight);
}

void xuiRenderContext::applyTextAlpha() {
    // The opacity is stored in the font's texture, so both text drawing methods set it again
    // before they draw.
    if (font && font->getTexture()) font->getTexture()->setAlpha(std::clamp(textAlpha, 0, 255));
}

// The pen moved by c's adjustment and its kerning after previous, held in the coordinate range.
int xuiRenderContext::adjustedPen(int pen, wchar_t c, wchar_t previous) const {
    // Summed as double so that a large adjustment cannot overflow before the range is applied.
    double moved = static_cast<double>(pen) + font->getCharAdjust(c) + font->getKerning(c, previous);
    return clampedInt(moved, -kCoordinateLimit, kCoordinateLimit);
}

int xuiRenderContext::alignedStart(int x, int width) const {
    switch (alignment) {
        // x is the middle of the text here: with x 400 and width 101 the pen starts at 350, since
        // -50.5 is cut to -50. Right alignment would start at 299.
        case xuiAlignCentre: return x + width / -2;
        case xuiAlignRight: return x - width;
        default: return x;
    }
}

int xuiRenderContext::lineStep() const {
    return font && font->getTexture() ? font->getTexture()->getHeight() * 3 / 4 : 0;
}

void xuiRenderContext::drawTextLine(const wchar_t* text, int x, int y) {
    if (clipEmpty || !font || !text) return;
    applyTextAlpha();
    int penX = alignedStart(x, getZeroTerminatedTextWidth(text));
    wchar_t previous = 0;
    for (const wchar_t* c = text; *c; ++c) {
        penX = drawCharacter(*c, previous, penX, y);
        previous = *c;
    }
}

int xuiRenderContext::drawCharacter(wchar_t c, wchar_t previous, int penX, int penY) {
    penX = adjustedPen(penX, c, previous);
    font->drawGlyph(this, c, penX, penY, anchor);
    return xuiRect::clampedSum(penX, font->getCharAdvance(c, true));
}

const std::vector<int>& xuiRenderContext::measureLines(const std::wstring& text, int* height) {
    // The member is reused by each call, so a reference returned earlier shows the newest widths.
    // There is at least one entry, even for an empty text.
    lineWidths.assign(1, 0);
    int tallest = 0;
    std::size_t line = 0;
    wchar_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        LineBreak lineBreak = lineBreakAt(text, i);
        if (lineBreak.length) {
            lineWidths.push_back(0);
            ++line;
            i += lineBreak.length;
            continue;
        }
        if (font) addCharacter(text[i], previous, i + 1 == text.size(), &lineWidths[line], &tallest);
        previous = text[i];
        ++i;
    }
    // The tallest glyph of the whole text, not the sum of the lines.
    if (height) *height = tallest;
    return lineWidths;
}

void xuiRenderContext::drawText(const std::wstring& text, int x, int y) {
    if (clipEmpty || !font) return;
    applyTextAlpha();
    int ignoredHeight = 0;
    // A copy, so that widths survives another measureLines call. Its entries match the loop below
    // because both split the text with lineBreakAt.
    const std::vector<int> widths = measureLines(text, &ignoredHeight);
    std::size_t line = 0;
    int penX = alignedStart(x, widths[0]);
    int penY = y;
    wchar_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        LineBreak lineBreak = lineBreakAt(text, i);
        if (lineBreak.length) {
            ++line;
            penX = alignedStart(x, widths[line]);
            // A drop of 0 starts the next line at the same height; a line step is 24 for a font
            // texture 32 high.
            penY = xuiRect::clampedSum(penY, lineBreak.drop < 0 ? lineStep() : lineBreak.drop);
            i += lineBreak.length;
            continue;
        }
        penX = drawCharacter(text[i], previous, penX, penY);
        previous = text[i];
        ++i;
    }
}

}  // namespace vek
