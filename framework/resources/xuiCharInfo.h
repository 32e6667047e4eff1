// One glyph of a bitmap font: where it lies in the sheet, its width and its shift.
#pragma once

#include "xuiNode.h"

namespace vek {

class xuiCharInfo : public xuiNode {
public:
    xuiCharInfo();
    xuiCharInfo(wchar_t character, int xOffset, int width, int xAdjust = 0);

    int getXOffset() const { return xOffset; }
    void setXOffset(int value) { xOffset = value; }
    int getWidth() const { return width; }
    void setWidth(int value) { width = value; }
    int getXAdjust() const { return xAdjust; }
    void setXAdjust(int value) { xAdjust = value; }
    wchar_t getCharacter() const { return character; }
    void setCharacter(wchar_t value) { character = value; }

private:
    int xOffset = 0;  // column of the glyph in the sheet
    int width = 0;
    int xAdjust = 0;  // shift of the pen before the glyph, carried to every following glyph
    wchar_t character = L' ';
};

}  // namespace vek
