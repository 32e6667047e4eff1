// Three check boxes that act as one choice: checking one unchecks the others, and the chosen
// one cannot be unchecked (the new player's gender).
#pragma once

#include <array>

#include "xuiContainer.h"

namespace vek {

class xuiCheckbox;

class vekRadioButton : public xuiContainer {
public:
    enum Option { kGeneric = 0, kMale = 1, kFemale = 2, kOptionCount = 3 };

    vekRadioButton();

    bool isA(int kind) const override;
    void update(float dt) override;

    int selection() const { return selected; }
    void setOption(int index, xuiCheckbox* box);
    xuiCheckbox* getOption(int index) const;

private:
    std::array<xuiCheckbox*, kOptionCount> options{};
    int selected = kGeneric;
};

}  // namespace vek
