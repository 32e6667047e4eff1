// One tile of the tile swap: the picture's part of its home cell; it glides between cells and
// vanishes once it is home.
#pragma once

#include <memory>

#include "xuiImage.h"

namespace vek {

class xuiTexture;

class vekTileGameObject : public xuiImage {
public:
    enum MoveState { kStill = 0, kGliding = 1, kArrived = 2 };
    // A glide this long takes half the base time; longer glides are quicker still.
    static constexpr float kLongGlide = 588.0f;

    vekTileGameObject();

    bool isA(int kind) const override;
    void update(float dt) override;

    // Its own texture: a copy of the picture's pixels of the source rectangle.
    void makeTexture(const xuiTexture* picture, const xuiRect& source);
    void glideTo(int x, int y, float baseSeconds);
    void setAtHome(bool value);

    int getHomeIndex() const { return homeIndex; }
    void setHomeIndex(int value) { homeIndex = value; }
    bool isAtHome() const { return atHome; }
    int getMoveState() const { return moveState; }
    float getGlideSeconds() const { return duration; }
    void setOverlay(xuiImage* image) { overlay = image; }
    void setShadow(xuiImage* image) { shadow = image; }
    xuiImage* getOverlay() const { return overlay; }
    xuiImage* getShadow() const { return shadow; }
    void setOverlayOffset(int x, int y) {
        overlayOffsetX = x;
        overlayOffsetY = y;
    }

private:
    void placeAt(int x, int y);

    int homeIndex = 0;
    bool atHome = false;
    int moveState = kStill;
    int startX = 0, startY = 0, targetX = 0, targetY = 0;
    float elapsed = 0.0f, duration = 0.0f;
    xuiImage* overlay = nullptr;
    xuiImage* shadow = nullptr;
    int overlayOffsetX = 0, overlayOffsetY = 0;
    std::unique_ptr<xuiTexture> ownTexture;
};

}  // namespace vek
