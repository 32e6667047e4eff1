// The item of the scene an interactive item is used on; shown or hidden once it is used.
#pragma once

#include "vekInteractiveItem.h"

namespace vek {

class vekInteractiveEndItem : public vekInteractiveItem {
public:
    vekInteractiveEndItem();
    bool isA(int kind) const override;
};

}  // namespace vek
