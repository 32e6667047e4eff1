// One kind of match-three item as the level describes it: its three pictures, sprite frames,
// offset and key. The board makes its items from it; its own size centres them on cells.
#pragma once

#include "xuiControl.h"

namespace vek {

class xuiTexture;

class vekMatchThreeGameItemType : public xuiControl {
public:
    static constexpr int kKeyCount = 8;

    vekMatchThreeGameItemType();

    bool isA(int kind) const override;

    // "item0" .. "item7" give the keys 1 .. 8; any other id keeps the key.
    void assignKeyFromId();
    // Items can be made only when all three pictures are there.
    bool canMakeItems() const { return staticTexture && animatedTexture && bombTexture; }

    void setTextures(xuiTexture* still, xuiTexture* animated, xuiTexture* bomb);
    void clearStaticTexture() { staticTexture = nullptr; }
    xuiTexture* getStaticTexture() const { return staticTexture; }
    xuiTexture* getAnimatedTexture() const { return animatedTexture; }
    xuiTexture* getBombTexture() const { return bombTexture; }
    void setFrame(int width, int height, float seconds);
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    float getFrameDuration() const { return frameDuration; }
    void setOffset(int x, int y) { offsetX = x, offsetY = y; }
    int getOffsetX() const { return offsetX; }
    int getOffsetY() const { return offsetY; }
    int getKey() const { return key; }
    void setKey(int value) { key = value; }

private:
    int frameWidth = 0, frameHeight = 0;
    float frameDuration = 0.0f;
    int offsetX = 0, offsetY = 0;
    int key = 0;
    xuiTexture* staticTexture = nullptr;
    xuiTexture* animatedTexture = nullptr;
    xuiTexture* bombTexture = nullptr;
};

}  // namespace vek
