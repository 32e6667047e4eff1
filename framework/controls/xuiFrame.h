// A rectangle filled with one colour whose opacity can fade.
#pragma once

#include "xuiControl.h"

namespace vek {

class xuiFrame : public xuiControl {
public:
    static constexpr int kOpaque = 255;

    xuiFrame();

    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    void setColor(int r, int g, int b);
    int getRed() const { return red; }
    int getGreen() const { return green; }
    int getBlue() const { return blue; }
    void setAlpha(int value);
    int getAlpha() const { return alpha; }
    // Fades the opacity to target over duration seconds.
    void fadeTo(int target, float duration);
    void setTargetAlpha(int value) { targetAlpha = value; }
    int getTargetAlpha() const { return targetAlpha; }
    void setFadeDuration(float seconds) { fadeDuration = seconds; }
    float getFadeDuration() const { return fadeDuration; }

private:
    int red = 0, green = 0, blue = 0, alpha = kOpaque;
    int targetAlpha = kOpaque;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
};

}  // namespace vek
