// One piece of the tile rotation: the picture's part of its cell shaped by the mask, turned by
// quarter turns; it locks (and vanishes) once its row or column stands upright.
#pragma once

#include <memory>

#include "xuiImage.h"

namespace vek {

class vekTileRotGame;
class xuiContainer;
class xuiTexture;

class vekTileRotGameObject : public xuiImage {
public:
    enum State { kStill = 0, kTurning = 1, kTurned = 2 };

    vekTileRotGameObject();

    bool isA(int kind) const override;
    void update(float dt) override;

    // Its own texture: the picture's pixels of the source rectangle where the mask region that
    // starts at (maskX, maskY) is solid (its red above 10, which becomes the alpha).
    void makeTexture(const xuiTexture* picture, const xuiRect& source, const xuiTexture* mask, int maskX, int maskY);
    void turn(float degrees, float seconds);
    void snapToAngle(float degrees);
    void markInPlace();
    bool isUpright() const { return angle == 0.0f || angle == 360.0f; }

    void setGame(vekTileRotGame* value) { game = value; }
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    void setHome(int x, int y) {
        homeX = x;
        homeY = y;
    }
    xuiPoint getHome() const { return {homeX, homeY}; }
    int getState() const { return state; }
    bool isInPlace() const { return inPlace; }
    void setSquare(bool value) { square = value; }
    void setOverlay(xuiImage* image) { overlay = image; }
    void setShadow(xuiImage* image) { shadow = image; }
    xuiImage* getOverlay() const { return overlay; }
    xuiImage* getShadow() const { return shadow; }

private:
    void placeForAngle(float degrees);

    vekTileRotGame* game = nullptr;
    int index = 0;
    int homeX = 0, homeY = 0;
    int state = kStill;
    float startAngle = 0.0f, targetAngle = 0.0f, elapsed = 0.0f, duration = 0.0f;
    xuiContainer* savedParent = nullptr;
    int savedIndex = 0;
    xuiImage* overlay = nullptr;
    xuiImage* shadow = nullptr;
    bool inPlace = false;
    bool square = false;
    std::unique_ptr<xuiTexture> ownTexture;
};

}  // namespace vek
