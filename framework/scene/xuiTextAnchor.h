// Where the y of a text lies on its glyphs.
#pragma once

namespace vek {

enum xuiTextAnchor : int {
    xuiAnchorBottom = 0,
    xuiAnchorBaseline = 1,
    xuiAnchorMiddle = 2,
    xuiAnchorTop = 3,
};

}  // namespace vek
