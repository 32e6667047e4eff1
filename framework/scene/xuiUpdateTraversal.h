// The frame pass that advances every control by the frame time.
#pragma once

#include "xuiSwitchedTraversal.h"

namespace vek {

class xuiUpdateTraversal : public xuiSwitchedTraversal {
public:
    explicit xuiUpdateTraversal(float dt) : dt(dt) { tracksOffset = false; }

    void visitControl(xuiControl* control) override;

    float getDt() const { return dt; }

private:
    float dt;
};

}  // namespace vek
