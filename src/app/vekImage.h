// A picture with three extra drawing modes: a fixed part of its texture, a horizontal wipe of
// its left part, and a timed move to a point.
#pragma once

#include "xuiImage.h"
#include "xuiPoint.h"

namespace vek {

class vekImage : public xuiImage {
public:
    enum Mode { kPlain = 0, kOffset = 1, kWipe = 2, kMove = 5 };

    vekImage();

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    void startWipe(float from, float to, float duration);
    // A duration of 0 or less places the image at once and leaves its flags as they are.
    void startMove(xuiPoint target, float duration);

    int getMode() const { return mode; }
    void setMode(int value) { mode = value; }
    void setOffset(int x, int y) {
        offsetX = x;
        offsetY = y;
    }
    xuiPoint getOffset() const { return {offsetX, offsetY}; }
    float getWipeFraction() const { return wipeFraction; }

private:
    void stepWipe(float t);
    void stepMove(float t);

    int mode = kPlain;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float wipeFraction = 1.0f;
    float wipeFrom = 0.0f;
    float wipeTarget = 1.0f;
    int offsetX = 0, offsetY = 0;
    xuiPoint moveStart;
    xuiPoint moveTarget;
};

}  // namespace vek
