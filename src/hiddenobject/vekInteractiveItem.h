// What the two ends of an interactive find share: the item carried and the item it is used on.
#pragma once

#include "vekEyeSpyImage.h"

namespace vek {

class vekInteractiveItem : public vekEyeSpyImage {
public:
    enum ItemState { kResting = 0, kCarried = 2, kUsed = 3, kDone = 4, kReturning = 5 };

    vekInteractiveItem();

    bool isA(int kind) const override;

    bool getDisplayOnUse() const { return displayOnUse; }
    void setDisplayOnUse(bool value) { displayOnUse = value; }
    int getItemState() const { return itemState; }

protected:
    explicit vekInteractiveItem(int kind);

    bool displayOnUse = true;
    int itemState = kResting;
};

}  // namespace vek
