// One match-three item: the piece that sits in a cell and drops in, falls, swaps, hints and
// shrinks away; it shows its still, animated or bomb picture from private copies.
#pragma once

#include "xuiImage.h"

namespace vek {

class vekMatchThreeGame;
class vekMatchThreeGameTile;
class xuiTexture;

// Each start method overwrites the current state without asking whether a move is under way, so
// callers should check isIdle() where that matters.
class vekMatchThreeGameItem : public xuiImage {
public:
    // The order carries meaning: isScalingOut() compares with kScaleOutRequested, so states placed
    // after it count as scaling out.
    enum State {
        kIdle = 0,
        kHint = 1,
        kTutorialHighlight = 2,
        kDroppingIn = 3,
        kFalling = 5,
        kLanded = 6,
        kBackInPlace = 7,
        kSwapping = 8,
        kScaleOutRequested = 9,
        kScalingOut = 10,
        kCleared = 11
    };
    // Distance above the target at which a drop-in begins.
    static constexpr int kDropHeight = 533;
    static constexpr int kBounce = 2;
    static constexpr float kSwapSeconds = 0.25f;
    static constexpr float kHintSeconds = 10.0f;
    static constexpr float kWinScaleStep = 0.1f;
    // Side of the square that reacts to the mouse, independent of the item's own size.
    static constexpr int kHoverSize = 55;

    // Each picture may be null; the item keeps its own copies of those that are given.
    vekMatchThreeGameItem(xuiTexture* still = nullptr, xuiTexture* animated = nullptr, xuiTexture* bomb = nullptr);
    ~vekMatchThreeGameItem() override;

    bool isA(int kind) const override;
    void update(float dt) override;

    void startDropIn();
    void startFall(vekMatchThreeGameTile* cell);
    void startSwapMove(vekMatchThreeGameTile* cell);
    void startScaleOut(bool win);
    void startHint();
    void startTutorialHighlight();
    void endTutorialHighlight();
    void arm();
    // Clears only the flag; the bomb picture stays until showStaticLook() is next called.
    void disarm() { armed = false; }
    void showStaticLook();
    void showAnimatedLook();
    bool isHovered() const;

    bool isIdle() const { return state == kIdle; }
    bool isArmed() const { return armed; }
    bool isCleared() const { return state == kCleared; }
    // Also true once the item is cleared, since kCleared is the highest state.
    bool isScalingOut() const { return state >= kScaleOutRequested; }
    int getState() const { return state; }
    int getKey() const { return key; }
    void setKey(int value) { key = value; }
    void setGame(vekMatchThreeGame* value) { game = value; }
    vekMatchThreeGameTile* getCell() const { return cell; }
    // Changes the item's side of the link only; the cell's item pointer is set separately.
    void setCell(vekMatchThreeGameTile* value) { cell = value; }
    void setOffset(int x, int y) { offsetX = x, offsetY = y; }
    xuiTexture* getStaticTexture() const { return staticTexture; }
    xuiTexture* getAnimatedTexture() const { return animatedTexture; }
    xuiTexture* getBombTexture() const { return bombTexture; }
    float getScale() const { return scale; }

private:
    float tuning(int key) const;
    float fallAcceleration() const;
    xuiPoint placeIn(const vekMatchThreeGameTile* target) const;
    void moveTo(int newX, int newY) { setPosition(newX, newY); }
    void stepFall();
    void stepSwap();
    void stepScaleOut();

    // Not owned; null makes the tuning fall back to its defaults.
    vekMatchThreeGame* game = nullptr;
    vekMatchThreeGameTile* cell = nullptr;
    xuiTexture* staticTexture = nullptr;    // owned
    xuiTexture* animatedTexture = nullptr;  // owned
    xuiTexture* bombTexture = nullptr;      // owned
    // Seconds counted by update() since the last reset; startScaleOut() and
    // startTutorialHighlight() do not reset it.
    float elapsed = 0.0f;
    float duration = 0.0f;
    // The scale is not restored by any start method, so a shrunk item stays shrunk.
    float scale = 1.0f, scaleStep = 0.0f, scaleFloor = 0.0f;
    bool armed = false;
    xuiPoint start{}, target{};
    int offsetX = 0, offsetY = 0;
    float velocityX = 0.0f, velocityY = 0.0f;
    // The fall's position with its fraction, which the whole-number node position would lose on
    // each update.
    float positionX = 0.0f, positionY = 0.0f;
    int key = 0;
    int state = kIdle;
};

}  // namespace vek
