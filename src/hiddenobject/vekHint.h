// The device panel's hint button: asks the current game for a hint, then recharges behind a
// filling meter, each recharge lasting longer than the one before.
#pragma once

#include "xuiButton.h"

namespace vek {

class vekApplication;
class vekEyeSpyArea;
class xuiImage;

class vekHint : public xuiButton {
public:
    // The games a hint goes to, besides the hidden-object area.
    enum Target { kSpotDiffTarget, kTileTarget, kPlaceTarget, kWordSearchTarget, kMatchThreeTarget, kTargetCount };
    static constexpr float kRechargeSeconds = 20.0f;
    static constexpr float kUnlimitedRechargeSeconds = 1.0f;
    static constexpr float kMaxRechargeSeconds = 90.0f;
    static constexpr float kRechargeGrowth = 1.5f;

    vekHint();

    bool isA(int kind) const override;
    void onClick() override;
    bool applyCursor(xuiCursor* cursor) override;
    bool handleEvent(const xuiEvent* ev) override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    void resetRechargeTime();
    void reset();

    void setApplication(vekApplication* app) { application = app; }
    void setArea(vekEyeSpyArea* value) { area = value; }
    vekEyeSpyArea* getArea() const { return area; }
    void setTarget(int which, xuiNode* game);
    xuiNode* getTarget(int which) const;
    void setMeterSound(xuiSFX* sound) { meterSound = sound; }
    void setDivider(xuiImage* image) { divider = image; }
    float getRechargeTime() const { return rechargeTime; }
    float getElapsed() const { return elapsed; }
    bool isCharging() const { return charging; }

private:
    bool unlimitedHints() const;
    void renderMeter(xuiRenderContext* ctx);

    vekApplication* application = nullptr;
    vekEyeSpyArea* area = nullptr;
    xuiNode* targets[kTargetCount] = {};
    xuiSFX* meterSound = nullptr;
    xuiImage* divider = nullptr;
    float rechargeTime = kRechargeSeconds;
    float elapsed = 0.0f;
    bool charging = false;
};

}  // namespace vek
