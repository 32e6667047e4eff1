// The container that holds a scene's picture and its items; a scene file brings its own.
#pragma once

#include "xuiContainer.h"

namespace vek {

class vekEyeSpyObjects : public xuiContainer {
public:
    vekEyeSpyObjects();
    bool isA(int kind) const override;
};

}  // namespace vek
