// The drawing state handed to every render: target, origin and clip stacks, fill colour and text
// settings; turns integer drawing requests into quads for the display library.
#pragma once

#include <string>
#include <vector>

#include "gfApi.h"
#include "xuiHAlign.h"
#include "xuiPoint.h"
#include "xuiRect.h"
#include "xuiTextAnchor.h"

namespace vek {

class xuiFont;
class xuiTexture;

class xuiRenderContext {
public:
    // The clip starts as the whole target but is not applied: nothing is drawn until it is.
    explicit xuiRenderContext(xuiTexture* target);

    // A quad from (x0, y0) to (x1, y1) with texture coordinates uv and the given colour word.
    static gfGeometry makeQuad(float x0, float y0, float x1, float y1, const xuiRect& uv,
                               uint32_t colour);

    void applyClip();
    void setClip(const xuiRect& r);
    // An empty r leaves the clip as it is.
    void intersectClip(const xuiRect& r);
    void pushClip();
    void popClip();
    // Restoring an origin keeps the clip where it is on the target.
    void pushOrigin();
    void popOrigin();
    // Moves the origin; the clip stays fixed on the target.
    void translate(int dx, int dy);
    xuiPoint toTarget(const xuiPoint& p) const { return {p.x + originX, p.y + originY}; }

    const xuiRect& getClip() const { return clip; }
    bool isClipEmpty() const { return clipEmpty; }
    xuiPoint getOrigin() const { return {originX, originY}; }
    xuiTexture* getTarget() const { return target; }

    void setColor(int red, int green, int blue);
    void setAlpha(int value) { alpha = value; }
    int getAlpha() const { return alpha; }
    void setFont(xuiFont* value) { font = value; }
    xuiFont* getFont() const { return font; }
    void setAlignment(int value) { alignment = value; }
    int getAlignment() const { return alignment; }
    void setTextAnchor(int value) { anchor = value; }
    int getTextAnchor() const { return anchor; }
    void setTextAlpha(int value) { textAlpha = value; }
    int getTextAlpha() const { return textAlpha; }

    void fillRect(const xuiRect& r);
    // Copies the part source of texture unscaled to (x, y), with the texture's own opacity.
    void drawTexture(const xuiRect& source, const xuiTexture* texture, int x, int y);
    // Writes value unchanged over r, whether or not the clip is empty.
    void clearRect(const xuiRect& r, uint32_t value);

    int getTextWidth(const std::wstring& text) const;
    int getZeroTerminatedTextWidth(const wchar_t* text) const;
    // Adds to the caller's width and height.
    void measureText(const std::wstring& text, int* width, int* height) const;
    void drawTextLine(const wchar_t* text, int x, int y);
    void drawTextLine(const std::wstring& text, int x, int y) { drawTextLine(text.c_str(), x, y); }
    // Several lines: a backslash and n breaks the line, a backslash, h and two digits breaks it
    // and moves that many pixels down.
    void drawText(const std::wstring& text, int x, int y);
    const std::vector<int>& measureLines(const std::wstring& text, int* height);

private:
    void draw(const gfGeometry& quad);
    void applyTextAlpha();
    void addCharacter(wchar_t c, wchar_t previous, bool last, int* width, int* height) const;
    // Draws c at the pen after its adjustment and kerning; answers the next pen position.
    int drawCharacter(wchar_t c, wchar_t previous, int penX, int penY);
    int adjustedPen(int pen, wchar_t c, wchar_t previous) const;
    int alignedStart(int x, int width) const;
    int lineStep() const;

    std::vector<xuiPoint> originStack;
    int originX = 0, originY = 0;
    xuiFont* font = nullptr;
    int alignment = xuiAlignLeft;
    int anchor = xuiAnchorBaseline;
    int textAlpha = 255;
    std::vector<int> lineWidths;
    std::vector<xuiRect> clipStack;
    xuiRect clip;
    bool clipEmpty = true;
    int red = 0, green = 0, blue = 0, alpha = 255;
    xuiTexture* target = nullptr;
};

}  // namespace vek
