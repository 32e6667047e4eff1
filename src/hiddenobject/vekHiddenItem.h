// The hidden collectible of a scene (the handcuffs), counted toward the player's hidden items.
#pragma once

#include "vekSpecialItem1.h"

namespace vek {

class vekHiddenItem : public vekSpecialItem1 {
public:
    // Where every hidden item flies on the device panel.
    static constexpr xuiRect kPanelPlace{71, 484, 58, 34};

    vekHiddenItem();
    bool isA(int kind) const override;
    void onCollected() override;

protected:
    void award(int x, int y) override;
};

}  // namespace vek
