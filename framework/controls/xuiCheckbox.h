// A two-state check box with hover looks and a hit area of its own.
#pragma once

#include <array>

#include "xuiCheckboxState.h"
#include "xuiControl.h"

namespace vek {

class xuiSFX;
class xuiTexture;

class xuiCheckbox : public xuiControl {
public:
    xuiCheckbox();

    bool handleEvent(const xuiEvent* ev) override;
    void render(xuiRenderContext* ctx) override;
    void onBoundsChanged(int x, int y, int w, int h) override;

    void setState(int value);
    int getState() const { return state; }
    bool isOn() const { return state == xuiCheckboxOn || state == xuiCheckboxOnHover; }
    // index below xuiCheckboxStateCount; others are ignored
    void setStateTexture(int index, xuiTexture* texture);
    xuiTexture* getStateTexture(int index) const;
    void setStateOffset(int index, int dx, int dy);
    xuiPoint getStateOffset(int index) const;
    // Played on every toggle.
    void setClickSound(xuiSFX* sound) { clickSound = sound; }
    xuiSFX* getClickSound() const { return clickSound; }
    // Played before the click sound when the box is switched on.
    void setSwitchOnSound(xuiSFX* sound) { switchOnSound = sound; }
    xuiSFX* getSwitchOnSound() const { return switchOnSound; }

    // Relative to the check box's position; once set it no longer follows the bounds.
    void setHitArea(const xuiRect& area);
    const xuiRect& getHitArea() const { return hitArea; }
    bool hasCustomHitArea() const { return customHitArea; }

private:
    static bool isValidState(int index) { return index >= 0 && index < xuiCheckboxStateCount; }

    int state = xuiCheckboxOff;
    std::array<xuiTexture*, xuiCheckboxStateCount> stateTextures{};
    xuiSFX* clickSound = nullptr;
    xuiSFX* switchOnSound = nullptr;
    bool customHitArea = false;
    xuiRect hitArea;
    std::array<xuiPoint, xuiCheckboxStateCount> stateOffsets{};
};

}  // namespace vek
