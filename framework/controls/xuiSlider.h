// A horizontal slider: a knob dragged along a back texture sets an integer value between a
// minimum and a maximum, smoothly or in whole steps.
#pragma once

#include <array>

#include "xuiControl.h"

namespace vek {

class xuiSFX;
class xuiTexture;

class xuiSlider : public xuiControl {
public:
    enum Mode { kSmooth = 0, kDiscrete = 1 };
    enum KnobState { kKnobNormal = 0, kKnobHover = 1, kKnobDragging = 2, kKnobStateCount = 3 };

    // Halves round up: the whole part of x, plus 1 when the fraction is 0.5 or more.
    static int roundHalfUp(double x);

    explicit xuiSlider(int kind = xuiKindSlider);

    bool handleEvent(const xuiEvent* ev) override;
    void render(xuiRenderContext* ctx) override;
    // Called after dragging changed the value.
    virtual void onValueChanged();

    // Clamps to minimum..maximum and places the knob.
    void setValue(int v);
    int getValue() const { return value; }
    void setRange(int minimumValue, int maximumValue) {
        minimum = minimumValue;
        maximum = maximumValue;
    }
    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    void setMode(int value) { mode = value; }
    int getMode() const { return mode; }

    void setBackTexture(xuiTexture* texture);
    xuiTexture* getBackTexture() const { return backTexture; }
    // index a KnobState; others are ignored
    void setKnobTexture(int index, xuiTexture* texture);
    xuiTexture* getKnobTexture(int index) const;
    void setClickSound(xuiSFX* sound) { clickSound = sound; }
    xuiSFX* getClickSound() const { return clickSound; }
    void setKnobOffset(int dx, int dy);
    xuiPoint getKnobOffset() const { return knobOffset; }
    void setBackOffset(int dx, int dy);
    xuiPoint getBackOffset() const { return backOffset; }

    int getKnobX() const { return knobX; }
    int getKnobState() const { return knobState; }
    // The knob's rectangle in parent coordinates.
    xuiRect knobRect();

protected:
    // The distance the knob can travel: back width less the width of the given knob look.
    int trackLength(int knobLook) const;
    void drag(int eventX);

    int mode = kSmooth;
    int minimum = 0, maximum = 0, value = 0;
    xuiTexture* backTexture = nullptr;
    std::array<xuiTexture*, kKnobStateCount> knobTextures{};
    int knobState = kKnobNormal;
    int knobX = 0;
    int grabOffset = 0;
    xuiSFX* clickSound = nullptr;
    xuiPoint knobOffset;
    xuiPoint backOffset;
};

}  // namespace vek
