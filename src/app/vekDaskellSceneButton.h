// A scene button that drives the pictures and labels of the map's icon slot it is laid into:
// normal, rollover, pressed and lock pictures, and a count and a caption for each look.
#pragma once

#include "vekSceneButton.h"

namespace vek {

class vekDaskellSceneButton : public vekSceneButton {
public:
    enum Picture { kNormal = 0, kRollover = 1, kPressed = 2, kLock = 3, kPictureCount = 4 };
    // A locked place with nothing left is shown faded by this much.
    static constexpr float kEmptyLockedAlpha = 0.7f;

    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;
    void showParts(bool show) override;
    void showLabels(bool show, bool fade) override;
    void setLocked(bool locked) override;
    void setAlpha(float value) override;
    xuiImage* image(int index) const override;
    void setImage(int index, xuiImage* image) override;

protected:
    // The pictures and labels take the alpha; the lock and the state-0 labels of a locked
    // place with nothing left are dimmed, and its other labels stay out of sight.
    void setPartsAlpha(float value);
    void stepFade(float dt);
    void followMouse();
    void showState();
    // The labels of the look of the current state are drawn, the others not.
    void showLabelsOfState();
    static bool validPicture(int index) { return index >= 0 && index < kPictureCount; }

    std::array<xuiImage*, kPictureCount> images{};
};

}  // namespace vek
