// A collectible hidden in a scene outside the find list (the lock): found by a click on one of
// its pixels, it pulses, flies to its place on the device panel and tells the application.
// The key and the handcuffs derive from it.
#pragma once

#include "xuiImage.h"

namespace vek {

class vekApplication;
class vekEyeSpyArea;
class xuiContainer;

class vekSpecialItem1 : public xuiImage {
public:
    enum State { kNotFound = 0, kGrowing = 1, kShrinking = 2, kFlying = 4, kCollected = 6 };
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.4f;
    static constexpr float kFlightSeconds = 0.85f;

    vekSpecialItem1();
    ~vekSpecialItem1() override;

    bool isA(int kind) const override;
    bool handleEvent(const xuiEvent* ev) override;
    void update(float dt) override;

    virtual void onCollected();
    void startFound();

    vekApplication* getApplication() const { return application; }
    void setApplication(vekApplication* app) { application = app; }
    // Where it flies on the screen and the size it ends with.
    void setTarget(const xuiRect& screenRect) { target = screenRect; }
    const xuiRect& getTarget() const { return target; }
    bool isFound() const { return found; }
    int getState() const { return state; }

protected:
    explicit vekSpecialItem1(int kind);
    // What a found item of this kind earns at the click (screen coordinates).
    virtual void award(int x, int y);

    vekApplication* application = nullptr;
    vekEyeSpyArea* area = nullptr;
    xuiContainer* homeContainer = nullptr;
    int state = kNotFound;
    int foundX = 0, foundY = 0;  // in the area's space
    xuiRect target;
    float targetScaleX = 1.0f, targetScaleY = 1.0f;
    bool found = false;
    int homeIndex = -1;
    int pulseCount = 0;
    float phaseDuration = 0.0f, elapsed = 0.0f;
    float scale = 1.0f, startScale = 1.0f, targetScale = 1.0f, step = 0.0f;
    float startAlpha = 1.0f, endAlpha = 0.0f;

private:
    void pulse();
    void startFlight();
    void fly();
    void placeScaled(int left, int top, float sx, float sy);
};

}  // namespace vek
