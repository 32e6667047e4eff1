// The level list of a level document: the story's levels ("seekfind") or the locations of the
// unlimited modes ("unlimited").
#pragma once

#include "vekMissionLevels.h"

namespace vek {

class vekLevels : public vekMissionLevels {
public:
    enum Mode { kStory = 0, kUnlimited = 1 };

    vekLevels();

    bool isA(int kind) const override;

    int mode = kStory;
};

}  // namespace vek
