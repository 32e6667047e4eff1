// Stand-in of a level record: only the place count the place-objects entry reads.
#pragma once

#include "vekNodeKind.h"
#include "xuiControl.h"

namespace vek {

class vekLevel : public xuiControl {
public:
    vekLevel() : xuiControl(vekKindLevel) {}
    bool isA(int kind) const override { return answersKind(kind, vekKindLevel, {xuiKindControl}); }

    int placeCount = 10;
};

}  // namespace vek
