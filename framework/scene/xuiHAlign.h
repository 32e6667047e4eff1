// Horizontal alignment of text around its x.
#pragma once

namespace vek {

enum xuiHAlign : int {
    xuiAlignLeft = 0,
    xuiAlignCentre = 1,
    xuiAlignRight = 2,
};

}  // namespace vek
