// The list of missions of a mission document.
#pragma once

#include "xuiContainer.h"

namespace vek {

class vekMissions : public xuiContainer {
public:
    vekMissions();

    bool isA(int kind) const override;

    int mode = 0;
};

}  // namespace vek
