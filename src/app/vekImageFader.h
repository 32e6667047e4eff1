// A picture that brightens while the pointer is over a hot spot (a rectangle or a circle) and
// fades back when it leaves, fading a caption label in and out with it.
#pragma once

#include "xuiControl.h"

namespace vek {

class xuiImage;
class xuiLabel;

class vekImageFader : public xuiControl {
public:
    enum HotSpot { kRadial = 0, kRectangle = 1 };
    static constexpr float kLabelFadeSeconds = 0.4f;

    vekImageFader();

    bool isA(int kind) const override;
    // Looks at pointer motion only and never consumes it.
    bool handleEvent(const xuiEvent* ev) override;
    // Moves the alpha by the speed per update, whatever the frame time.
    void update(float dt) override;

    void setImage(xuiImage* value) { image = value; }
    xuiImage* getImage() const { return image; }
    void setLabel(xuiLabel* value) { label = value; }
    xuiLabel* getLabel() const { return label; }
    void setHotSpotKind(int kind) { hotSpotKind = kind; }
    void setHotSpotRect(const xuiRect& r) { hotSpotRect = r; }
    void setCentre(int cx, int cy) {
        centreX = cx;
        centreY = cy;
    }
    void setRadius(float value) { radius = value; }
    void setOuterAlpha(float value) { outerAlpha = value; }
    void setHotSpotAlpha(float value) { hotSpotAlpha = value; }
    void setSpeed(float value) { speed = value; }
    float getCurrentAlpha() const { return currentAlpha; }
    float getTargetAlpha() const { return targetAlpha; }
    bool isInside() const { return inside; }

private:
    bool contains(int px, int py) const;

    xuiImage* image = nullptr;
    xuiLabel* label = nullptr;
    int hotSpotKind = kRadial;
    xuiRect hotSpotRect;
    int centreX = 0, centreY = 0;
    float radius = 0.0f;
    float outerAlpha = 0.0f;
    float hotSpotAlpha = 0.0f;
    float speed = 0.0f;
    float currentAlpha = 0.0f;
    float targetAlpha = 0.0f;
    float labelAlpha = 1.0f;
    bool inside = false;
};

}  // namespace vek
