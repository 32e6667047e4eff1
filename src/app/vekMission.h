// A mission: a group of levels, whose per-level set counts can be given as one text.
#pragma once

#include "vekMissionLevels.h"

namespace vek {

class vekMission : public vekMissionLevels {
public:
    vekMission();

    bool isA(int kind) const override;
    // name:value pairs joined by ","; each value goes to the sets of the level of that name.
    void setLevelValues(const std::wstring& text) override;
    int sumLevelValues() const override;
};

}  // namespace vek
