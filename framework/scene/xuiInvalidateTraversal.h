// The frame pass that carries the controls' own dirty rectangles into the document's region.
#pragma once

#include "xuiSwitchedTraversal.h"

namespace vek {

class xuiInvalidateTraversal : public xuiSwitchedTraversal {
public:
    void visitControl(xuiControl* control) override;
};

}  // namespace vek
