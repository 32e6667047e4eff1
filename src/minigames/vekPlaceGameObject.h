// An object missing from one of the two pictures of place objects; the game makes a tray copy
// of it that the player drags back onto its place, and that flies back to its slot on a miss.
#pragma once

#include "vekNodeKind.h"
#include "xuiImage.h"

namespace vek {

class xuiContainer;

class vekPlaceGameObject : public xuiImage {
public:
    enum Side { kLeft = 0, kRight = 1 };
    static constexpr float kFlySeconds = 0.5f;

    vekPlaceGameObject();
    // A tray copy: the same picture and place, without the source's turned picture and with
    // no target or slot yet.
    vekPlaceGameObject(const vekPlaceGameObject& other);
    ~vekPlaceGameObject() override;

    bool isA(int kind) const override {
        return answersKind(kind, vekKindPlaceGameObject, {xuiKindControl, xuiKindImage});
    }
    void update(float dt) override;

    // Remembers the current rectangle as the place to drop on and draws the copy last.
    void lift();
    // Into the picture: the copy leaves the tray and its source shows again.
    void putInPlace();
    void takeSlot(int x, int y);
    void flyBack();
    // The drop counts within this many pixels around the target.
    bool nearTarget(int px, int py, int margin) const;

    int getSide() const { return side; }
    void setSide(int value) { side = value; }
    bool isPlaced() const { return placed; }
    vekPlaceGameObject* getSource() const { return source; }
    void setSource(vekPlaceGameObject* value) { source = value; }
    xuiContainer* getTray() const { return tray; }
    void setTray(xuiContainer* value) { tray = value; }
    xuiRect getTarget() const { return {targetX, targetY, targetWidth, targetHeight}; }
    xuiRect getSlot() const { return {slotX, slotY, slotWidth, slotHeight}; }
    bool isFlying() const { return flying; }
    float getScale() const { return scale; }
    void setEndScale(float value) { endScale = value; }
    // Both scale factors, with the picture remade for them.
    void applyScale(float value);

private:
    void moveToFrontOfTray();

    int side = kLeft;
    bool placed = false;
    vekPlaceGameObject* source = nullptr;
    xuiContainer* tray = nullptr;
    int targetX = 0, targetY = 0, targetWidth = 0, targetHeight = 0;
    int slotX = 0, slotY = 0, slotHeight = 0, slotWidth = 0;
    bool flying = false;
    float flyElapsed = 0.0f, flyDuration = 0.0f;
    int flyStartX = 0, flyStartY = 0;
    float scale = 1.0f, startScale = 1.0f, endScale = 1.0f;
};

}  // namespace vek
