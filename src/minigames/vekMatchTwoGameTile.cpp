/*
 * Holds one tile's side, pointer look and turn. startTurn only arms the turn; update then advances
 * it and flips faceUp at the end, and isTurning becomes false in that same update, which tells the
 * owner that the new side is up. setFaceUp changes the side without a turn.
 */
#include "vekMatchTwoGameTile.h"

#include <algorithm>

#include "vekTextureDrawing.h"
#include "xuiEvent.h"

namespace vek {

vekMatchTwoGameTile::vekMatchTwoGameTile() : xuiControl(vekKindMatchTwoGameTile) {}

void vekMatchTwoGameTile::setLookTexture(int index, xuiTexture* texture) {
    if (index >= 0 && index < kLookCount) lookTextures[index] = texture;
}

xuiTexture* vekMatchTwoGameTile::getLookTexture(int index) const {
    return index >= 0 && index < kLookCount ? lookTextures[index] : nullptr;
}

void vekMatchTwoGameTile::startTurn() {
    if (turning) return;
    turning = true;
    turnTime = turnProgress = 0.0f;
}

void vekMatchTwoGameTile::stopTurn() {
    turning = false;
    turnTime = turnProgress = 0.0f;
}

void vekMatchTwoGameTile::setLook(int value) {
    look = value;
    invalidate();
}

void vekMatchTwoGameTile::setFaceUp(int flag) {
    if (turning || faceUp == flag) return;
    faceUp = flag;
    invalidate();
}

void vekMatchTwoGameTile::update(float) {
    if (!turning) return;
    turnTime += kTurnStep;
    // Progress grows by 0.24 an update: 0.24, 0.48, 0.72, 0.96, then 1.2 clamped to 1, so the
    // fifth update flips the tile.
    turnProgress = std::clamp(turnTime * 4.0f, 0.0f, 1.0f);
    if (turnProgress >= 1.0f) {
        stopTurn();
        faceUp = faceUp ? 0 : 1;
    }
    invalidate();
}

void vekMatchTwoGameTile::render(xuiRenderContext* ctx) {
    xuiRect b = bounds();
    if (face) {
        drawWholeTexture(ctx, shadow, b.x, b.y);
        drawWholeTexture(ctx, face, b.x, b.y);
    }
    // The look is drawn over the face, and it covers a tile turning up until the turn ends,
    // because faceUp changes only then.
    if (!faceUp && look >= 0 && look < kLookCount) drawWholeTexture(ctx, lookTextures[look], b.x, b.y);
}

bool vekMatchTwoGameTile::handleEvent(const xuiEvent* ev) {
    if (ev && ev->type == xuiMouseButtonDown && ev->button == 1 && look == kHighlighted && faceUp &&
        bounds().containsPoint(ev->x, ev->y))
        setLook(kPressed);
    return false;
}

}  // namespace vek
