// The content of one spot-the-difference level: two layouts ("left", "right") of the same pair
// of pictures, each with the twins of every difference in its "leftside" and "rightside".
#pragma once

#include "xuiContainer.h"

namespace vek {

class vekSpotDiffObjects : public xuiContainer {
public:
    vekSpotDiffObjects();

    bool isA(int kind) const override;
};

}  // namespace vek
