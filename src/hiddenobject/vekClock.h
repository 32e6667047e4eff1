// Stand-in for the level clock: the class only, which the match-three game keeps a link to.
#pragma once

#include "vekNodeKind.h"
#include "xuiControl.h"

namespace vek {

class vekClock : public xuiControl {
public:
    vekClock() : xuiControl(vekKindClock) {}
    bool isA(int kind) const override { return answersKind(kind, vekKindClock, {xuiKindControl}); }
};

}  // namespace vek
