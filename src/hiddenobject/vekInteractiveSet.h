// A find-list entry found by use: its items are carried to their targets; a multistep set has
// two, the second hidden until the first has been used. The entry blinks while one is carried.
#pragma once

#include "vekEyeSpySet.h"

namespace vek {

class vekInteractiveSet : public vekEyeSpySet {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    vekInteractiveSet();

    bool isA(int kind) const override;
    void update(float dt) override;
    void showImages(bool skipCollected) override;

    bool itemIsPicked(int index) const;
    void setBlinking(bool on);
    // Used when a stale entry leaves the list: its items go, what they were used on stays.
    void hideItemsAndShowTargets();

    bool isMultistep() const { return multistep; }
    void setMultistep(bool value) { multistep = value; }

private:
    float blinkTarget = 1.0f;
    float blinkStart = 1.0f;
    bool multistep = false;
};

}  // namespace vek
