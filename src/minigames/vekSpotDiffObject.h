// One twin of a difference in spot the difference. The twin that is shown can be found: it
// pulses twice, then flies up out of the picture while it fades, and returns home hidden.
#pragma once

#include "xuiImage.h"

namespace vek {

class vekSpotDiffGame;
class xuiContainer;

enum vekSpotDiffFoundState : int { kStdStill = 0, kStdGrowing = 1, kStdShrinking = 2, kStdFlying = 3 };

class vekSpotDiffObject : public xuiImage {
public:
    enum Side { kLeft = 0, kRight = 1 };
    static constexpr float kPulseSeconds = 0.4f;
    // The flight ends once the object is this high on the screen.
    static constexpr int kFlightTop = 20;

    vekSpotDiffObject();

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // Lifts the object out of its picture into the game, above the pictures, and starts the pulse.
    void startFound();
    // Puts an object that is pulsing or flying back in its place, hidden and still.
    void returnHome();

    int getSide() const { return side; }
    void setSide(int value) { side = value; }
    void setTwins(vekSpotDiffObject* left, vekSpotDiffObject* right) {
        leftTwin = left;
        rightTwin = right;
    }
    vekSpotDiffObject* getLeftTwin() const { return leftTwin; }
    vekSpotDiffObject* getRightTwin() const { return rightTwin; }
    bool isFound() const { return found; }
    void setFound(bool value) { found = value; }
    int getAnimState() const { return animState; }
    bool isAway() const { return animState != kStdStill; }

private:
    void grow();
    void shrink();
    void fly();
    void applyScale();
    void startFlight();

    int side = kLeft;
    vekSpotDiffObject* leftTwin = nullptr;
    vekSpotDiffObject* rightTwin = nullptr;
    bool found = false;
    int animState = kStdStill;
    int pulseCount = 0;
    float pulseDuration = kPulseSeconds;
    float elapsed = 0.0f;
    float scale = 1.0f, startScale = 1.0f, targetScale = 1.0f, scaleStep = 0.0f;
    float velocityX = 0.0f, velocityY = 0.0f, halfAccelerationX = 0.0f, halfAccelerationY = 0.0f;
    int startX = 0, startY = 0;
    xuiContainer* homeParent = nullptr;
    int homeIndex = 0;
    vekSpotDiffGame* game = nullptr;
};

}  // namespace vek
