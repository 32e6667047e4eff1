/*
 * Runs one cell of the board: it draws the background for its current look, shows a power-up above
 * it and plays its clearing. A clear may first wait for a sweep image to reach a given frame;
 * update() then starts the flash, shrinks the item and drops the power-up. The flash fades the
 * cell's own copy of a picture, after which the cell draws nothing. Power-up kind and overlay
 * picture are kept together, so exchanging cells moves both.
 */
#include "vekMatchThreeGameTile.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekMatchThreeGameItem.h"
#include "vekNodeKind.h"
#include "vekTextureCopy.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

vekMatchThreeGameTile::vekMatchThreeGameTile() : xuiControl(vekKindMatchThreeGameTile) {}

vekMatchThreeGameTile::~vekMatchThreeGameTile() {
    // The overlay is a child of the power-up container as well; it leaves it before it goes,
    // without repainting, since the document may be going too.
    if (overlay) {
        overlay->setAutoInvalidate(false);
        vekApplication::detachFromParent(overlay);
    }
    delete overlay;
    delete flashTexture;
}

bool vekMatchThreeGameTile::isA(int kind) const { return answersKind(kind, vekKindMatchThreeGameTile, {xuiKindControl}); }

// Only the second picture is copied, because the flash changes the alpha of the texture itself;
// the normal one is kept as a plain pointer and not freed here.
void vekMatchThreeGameTile::setLookTextures(xuiTexture* normal, xuiTexture* clearedOver) {
    normalTexture = normal;
    delete flashTexture;
    flashTexture = copyTexture(clearedOver);
    invalidate();
}

xuiTexture* vekMatchThreeGameTile::lookTexture() const {
    switch (look) {
    case kLookNormal: return normalTexture;
    case kLookClearing: return flashTexture;
    // A cleared cell has no picture, so render() draws nothing and setAlpha() changes only the
    // field.
    default: return nullptr;
    }
}

void vekMatchThreeGameTile::render(xuiRenderContext* ctx) {
    xuiTexture* texture = lookTexture();
    if (!ctx || !texture) return;
    xuiRect b = bounds();
    ctx->drawTexture({0, 0, texture->getWidth(), texture->getHeight()}, texture, b.x, b.y);
}

void vekMatchThreeGameTile::setAlpha(float value) {
    alpha = value;
    // The texture takes whole steps from 0 to 255, so 0.5 becomes 127.
    if (xuiTexture* texture = lookTexture()) texture->setAlpha(std::clamp(static_cast<int>(value * 255.0f), 0, 255));
    if (autoInvalidate) invalidate();
}

void vekMatchThreeGameTile::buildName() { name = L"r" + std::to_wstring(row) + L"c" + std::to_wstring(col); }

// ---- Power-ups ----

void vekMatchThreeGameTile::setPowerUp(xuiTexture* texture, int kind) {
    // A missing picture or an empty kind leaves the present power-up in place; clearPowerUp() is
    // the way to remove it.
    if (!texture || kind == kPowerUpNone) return;
    powerUp = kind;
    showOverlay(texture);
}

void vekMatchThreeGameTile::showOverlay(xuiTexture* texture) {
    // The overlay is made on first use, then reused; with no parent to hold it, none is made and
    // nothing is shown.
    if (!overlay && overlayParent) {
        overlay = new xuiImage();
        overlayParent->addChild(overlay);
    }
    if (!overlay || !texture) return;
    overlay->setTexture(texture);
    overlay->setFrameSize(kOverlaySize, kOverlaySize);
    overlay->setFrameDuration(kOverlayFrameSeconds);
    overlay->setPlayCount(xuiImage::kEndless);
    overlay->setPlayType(xuiPlayRepeat);
    // Centred on the cell: an overlay 20 wider than the cell starts 10 to its left.
    overlay->setBounds(x - (kOverlaySize - w) / 2, y - (kOverlaySize - h) / 2, texture->getWidth(), texture->getHeight(), true);
    overlay->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
}

void vekMatchThreeGameTile::clearPowerUp() {
    powerUp = kPowerUpNone;
    // The overlay is only hidden and keeps its last picture, so the kind, not the overlay, tells
    // whether there is a power-up.
    vekApplication::showNode(overlay, false);
}

void vekMatchThreeGameTile::applyPowerUp(int kind, xuiTexture* texture) {
    if (kind == kPowerUpNone) {
        clearPowerUp();
        return;
    }
    powerUp = kind;
    showOverlay(texture);
}

void vekMatchThreeGameTile::exchangePowerUp(vekMatchThreeGameTile& other) {
    if (&other == this) return;
    // Both sides are read before either is changed, since the first applyPowerUp() overwrites this
    // cell's kind and picture.
    int mine = powerUp, theirs = other.powerUp;
    xuiTexture* myTexture = overlay ? overlay->getTexture() : nullptr;
    xuiTexture* theirTexture = other.overlay ? other.overlay->getTexture() : nullptr;
    applyPowerUp(theirs, theirTexture);
    other.applyPowerUp(mine, myTexture);
}

// ---- Clearing ----

void vekMatchThreeGameTile::startClear(bool win) {
    // The look comes first so that setAlpha() reaches the flash copy and not the normal picture.
    // It also makes a copy faded by an earlier flash opaque again.
    look = kLookClearing;
    setAlpha(1.0f);
    animation = kAnimationFlash;
    clearDuration = win ? kWinClearSeconds : kClearSeconds;
    targetAlpha = 0.0f;
    fadeElapsed = 0.0f;
}

void vekMatchThreeGameTile::waitForSweep(xuiImage* copy, int frame) {
    // The sweep is only watched, not owned; whoever deletes it must call forgetSweep() so that no
    // dangling pointer is read.
    sweep = copy;
    sweepFrame = frame;
    animation = kAnimationWaiting;
}

void vekMatchThreeGameTile::forgetSweep(const xuiImage* gone) {
    // The cell goes on waiting, but with no sweep left the next update counts it as reached and
    // the clear proceeds.
    if (sweep == gone) sweep = nullptr;
}

void vekMatchThreeGameTile::stopWaiting() {
    sweep = nullptr;
    // A flash that has already begun is not interrupted.
    if (animation == kAnimationWaiting) animation = kAnimationNone;
}

// A sweep that ran past its end in one update stops on its first frame, below the threshold.
bool vekMatchThreeGameTile::sweepHasReached() const {
    return !sweep || sweep->getFrame() >= sweepFrame || sweep->getPlayType() == xuiPlayStopped;
}

void vekMatchThreeGameTile::onSweepReached() {
    sweep = nullptr;
    vekApplication::showNode(shadow, false);
    startClear(false);
    if (item) {
        // Disarming must come before the scale-out, which asks for the still picture; an armed
        // item would refuse it and shrink as a bomb.
        item->disarm();
        item->startScaleOut(false);
    }
    clearPowerUp();
}

void vekMatchThreeGameTile::updateFlash(float dt) {
    fadeElapsed += dt;
    float t = std::min(fadeElapsed / clearDuration, 1.0f);
    // The fade is linear from 1 to the target: with a target of 0, a quarter of the time gives
    // 0.75.
    setAlpha(std::clamp(1.0f + t * (targetAlpha - 1.0f), 0.0f, 1.0f));
    if (fadeElapsed < clearDuration) return;
    setAlpha(targetAlpha);
    look = kLookCleared;
    // Set directly, since the cleared look has no texture for setAlpha() to change; the repaint is
    // therefore asked for below.
    alpha = 1.0f;
    animation = kAnimationNone;
    invalidate();
}

void vekMatchThreeGameTile::update(float dt) {
    // One branch runs per update, so a flash started by a sweep begins to fade on the following
    // update.
    if (animation == kAnimationFlash)
        updateFlash(dt);
    else if (animation == kAnimationWaiting && sweepHasReached())
        onSweepReached();
}

}  // namespace vek
