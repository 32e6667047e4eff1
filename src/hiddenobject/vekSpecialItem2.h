// The second collectible of a scene (the key): scores through the score keeper at once.
#pragma once

#include "vekSpecialItem1.h"

namespace vek {

class vekSpecialItem2 : public vekSpecialItem1 {
public:
    vekSpecialItem2();
    bool isA(int kind) const override;
    void onCollected() override;

protected:
    void award(int x, int y) override;
};

}  // namespace vek
