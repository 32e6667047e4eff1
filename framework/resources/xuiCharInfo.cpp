/*
 * Builds glyph records; a default one is a space of width 0 at column 0.
 */
#include "xuiCharInfo.h"

namespace vek {

xuiCharInfo::xuiCharInfo() : xuiNode(xuiKindCharInfo) {}

xuiCharInfo::xuiCharInfo(wchar_t character, int xOffset, int width, int xAdjust)
    : xuiNode(xuiKindCharInfo), xOffset(xOffset), width(width), xAdjust(xAdjust),
      character(character) {}

}  // namespace vek
