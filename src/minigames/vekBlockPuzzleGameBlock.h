// One block of the sliding-block puzzle: one or more cells in a row or a column, drawn in the
// look the pointer gives it, snapping into its cell after a drag and fading out at the end.
#pragma once

#include <array>

#include "vekNodeKind.h"
#include "xuiControl.h"

namespace vek {

class vekBlockPuzzleGame;
class xuiCursor;
class xuiTexture;

class vekBlockPuzzleGameBlock : public xuiControl {
public:
    enum Texture { kNormal = 0, kOver = 1, kDown = 2, kShadow = 3, kTextureCount = 4 };
    enum Look { kLookNone = 0, kLookNormal = 1, kLookHover = 2, kLookPressed = 3 };
    enum State { kIdle = 0, kSnapping = 3 };
    enum Direction { kVertical = 0, kHorizontal = 1 };
    static constexpr float kSnapSeconds = 0.1f;

    vekBlockPuzzleGameBlock();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindBlockPuzzleGameBlock, {xuiKindControl});
    }
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // The hand over a block that is drawn; answers whether it set a shape.
    bool applyCursor(xuiCursor* cursor);
    // (px, py) in the board's space: inside the bounds and on a solid pixel of the look's picture.
    bool hitTest(int px, int py);

    // The alpha byte of all four pictures follows; they may be shared with other blocks.
    void setAlpha(float value);
    float getAlpha() const { return alpha; }
    void fadeTo(float target, float duration, float delay);
    void startSnap(int targetX, int targetY);

    // The cell the k-th part of the block covers: down a column or along a row.
    int cellRow(int k) const { return direction == kVertical ? row + k : row; }
    int cellCol(int k) const { return direction == kHorizontal ? col + k : col; }

    void setGame(vekBlockPuzzleGame* value) { game = value; }
    vekBlockPuzzleGame* getGame() const { return game; }
    void setTexture(int index, xuiTexture* texture);
    xuiTexture* getTexture(int index) const;
    int getState() const { return state; }
    void setState(int value) { state = value; }
    int getLook() const { return look; }
    void setLook(int value);
    int getDirection() const { return direction; }
    void setDirection(int value) { direction = value; }
    int getRow() const { return row; }
    int getCol() const { return col; }
    void setCell(int newRow, int newCol) {
        row = newRow;
        col = newCol;
    }
    int getLength() const { return length; }
    void setLength(int value) { length = value; }
    bool isKey() const { return key; }
    void setKey(bool value) { key = value; }

private:
    void updateFade(float dt);
    void updateSnap(float dt);

    vekBlockPuzzleGame* game = nullptr;
    std::array<xuiTexture*, kTextureCount> textures{};
    int state = kIdle;
    int look = kLookNone;
    int direction = kVertical;
    int row = 0, col = 0, length = 0;
    bool key = false;
    int snapStartX = 0, snapStartY = 0, snapTargetX = 0, snapTargetY = 0;
    float snapDuration = 0.0f, snapElapsed = 0.0f;
    float fadeDuration = 0.0f, fadeElapsed = 0.0f, fadeDelay = 0.0f;
    float alpha = 1.0f, targetAlpha = 1.0f, startAlpha = 1.0f;
};

}  // namespace vek
