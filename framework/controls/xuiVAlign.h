// Vertical alignment of a label's text inside its rectangle.
#pragma once

namespace vek {

enum xuiVAlign : int {
    xuiVAlignTop = 0,
    xuiVAlignMiddle = 1,
    xuiVAlignBottom = 2,
};

}  // namespace vek
