// The game's own application: which dialogs exist, where the level lists come from, how the
// map and the scenes are laid out, how finds are counted and what ends a scene or the story.
#pragma once

#include "vekApplication.h"

namespace vek {

class vekOstrel : public vekApplication {
public:
    ~vekOstrel() override;

    vekLevel* levelByName(const std::wstring& name) override;
    void onAllObjectsPicked() override;
    void announceSpecialItem2() override;
    void onObjectFound(xuiNode* item) override;
    void startEyeSpyScene() override;
    void bindDialogs() override;
    void onGameCompleted() override;
    void startFinale(bool crossFade) override;

    // The map and the level lists (vekOstrelMap.cpp).
    void loadLevels(bool restore) override;
    void unloadLevels() override;
    void setUpLevel(bool restore) override;
    void onMapFadedIn() override;
    void revealMapIcons() override;
    void enterMap() override;
    void updateMapCursor() override;

private:
    void showSceneDevicePanel(bool unlimited);
    void loadUnlimitedLevels();
    // A saved level outside the list starts the story's current mission again.
    void restartMission();
    void showMapDevicePanel(bool unlimited);
    void openMapText(bool unlimited);
    // After the last level's summary: into the final jigsaw.
    void enterFinale(bool crossFade);
};

}  // namespace vek
