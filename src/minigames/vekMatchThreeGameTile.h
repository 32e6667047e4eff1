// One cell of the match-three grid: its background look, the power-up overlay it carries, the
// flash shown while it clears, and the sweep it waits for before it clears.
#pragma once

#include <array>
#include <string>

#include "xuiControl.h"

namespace vek {

class vekMatchThreeGameItem;
class xuiContainer;
class xuiImage;
class xuiTexture;

class vekMatchThreeGameTile : public xuiControl {
public:
    enum Look { kLookNormal = 0, kLookClearing = 1, kLookCleared = 3 };
    enum Animation { kAnimationNone = 0, kAnimationFlash = 1, kAnimationWaiting = 2 };
    enum PowerUp { kPowerUpVertical = 0, kPowerUpHorizontal = 1, kPowerUpBoth = 2, kPowerUpNone = 4 };
    static constexpr float kClearSeconds = 1.15f;
    static constexpr float kWinClearSeconds = 0.25f;
    static constexpr int kOverlaySize = 86;
    static constexpr float kOverlayFrameSeconds = 0.07f;

    vekMatchThreeGameTile();
    ~vekMatchThreeGameTile() override;

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // Look 0 shows the shared background; look 1 a private copy of the clearing flash, so that
    // each cell fades its own.
    void setLookTextures(xuiTexture* normal, xuiTexture* clearedOver);
    void setPowerUp(xuiTexture* texture, int kind);
    void exchangePowerUp(vekMatchThreeGameTile& other);
    void clearPowerUp();
    void startClear(bool win);
    void setAlpha(float value);
    void buildName();

    // Waits until the sweep shows the frame; a sweep that is gone or has stopped frees it too.
    void waitForSweep(xuiImage* sweep, int frame);
    bool isWaitingForSweep() const { return animation == kAnimationWaiting; }
    // The sweep is about to be deleted: the cell stops pointing at it and clears when it next
    // updates, as if the sweep had reached it.
    void forgetSweep(const xuiImage* gone);
    // Back to no animation without clearing (the board is being released).
    void stopWaiting();

    vekMatchThreeGameItem* getItem() const { return item; }
    void setItem(vekMatchThreeGameItem* value) { item = value; }
    void setOverlayParent(xuiContainer* parent) { overlayParent = parent; }
    xuiImage* getOverlay() const { return overlay; }
    void setShadow(xuiImage* image) { shadow = image; }
    xuiImage* getShadow() const { return shadow; }
    bool isExcluded() const { return excluded; }
    void setExcluded(bool on) { excluded = on; }
    int getRow() const { return row; }
    int getCol() const { return col; }
    void setGridPosition(int newCol, int newRow) { col = newCol, row = newRow; }
    const std::wstring& getName() const { return name; }
    int getPowerUp() const { return powerUp; }
    int getLook() const { return look; }
    bool isClearingOrCleared() const { return look == kLookClearing || look == kLookCleared; }
    int getAnimation() const { return animation; }
    float getAlpha() const { return alpha; }
    int getSweepFrame() const { return sweepFrame; }
    xuiImage* getSweep() const { return sweep; }

private:
    xuiTexture* lookTexture() const;
    void showOverlay(xuiTexture* texture);
    void applyPowerUp(int kind, xuiTexture* texture);
    void updateFlash(float dt);
    bool sweepHasReached() const;
    void onSweepReached();

    vekMatchThreeGameItem* item = nullptr;
    xuiContainer* overlayParent = nullptr;
    xuiImage* shadow = nullptr;
    xuiImage* overlay = nullptr;  // owned
    xuiImage* sweep = nullptr;
    xuiTexture* normalTexture = nullptr;
    xuiTexture* flashTexture = nullptr;  // owned
    bool excluded = false;
    int row = 0, col = 0;
    int sweepFrame = 0;
    float fadeElapsed = 0.0f, alpha = 1.0f, targetAlpha = 0.0f, clearDuration = kClearSeconds;
    int powerUp = kPowerUpNone;
    int look = kLookNormal;
    int animation = kAnimationNone;
    std::wstring name;
};

}  // namespace vek
