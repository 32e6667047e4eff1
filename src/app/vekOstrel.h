// The game's own application: which dialogs exist, where the level lists come from, how the
// map and the scenes are laid out, how finds are counted and what ends a scene or the story.
#pragma once

#include "vekApplication.h"

namespace vek {

class vekOstrel : public vekApplication {
public:
    ~vekOstrel() override;

    void onAllObjectsPicked() override;
    void announceSpecialItem2() override;
    void onObjectFound(xuiNode* item) override;
    void startEyeSpyScene() override;
    void bindDialogs() override;

private:
    void showSceneDevicePanel(bool unlimited);
};

}  // namespace vek
