/*
 * Draws one block, tests the pointer against the pixels of its picture and runs two timed changes:
 * a fade of its alpha and a glide into its cell. fadeTo and startSnap just record start, target
 * and clock; update then advances both independently, so a block can fade while it glides.
 */
#include "vekBlockPuzzleGameBlock.h"

#include <algorithm>

#include "vekTextureDrawing.h"
#include "xuiCursor.h"
#include "xuiTexture.h"

namespace vek {

vekBlockPuzzleGameBlock::vekBlockPuzzleGameBlock() : xuiControl(vekKindBlockPuzzleGameBlock) {}

void vekBlockPuzzleGameBlock::setTexture(int index, xuiTexture* texture) {
    if (index >= 0 && index < kTextureCount) textures[index] = texture;
}

xuiTexture* vekBlockPuzzleGameBlock::getTexture(int index) const {
    return index >= 0 && index < kTextureCount ? textures[index] : nullptr;
}

void vekBlockPuzzleGameBlock::setLook(int value) {
    if (look == value) return;
    look = value;
    invalidate();
}

bool vekBlockPuzzleGameBlock::applyCursor(xuiCursor* cursor) {
    if (look == kLookNone) return false;
    if (cursor) cursor->setShape(L"hand");
    return true;
}

// Pixels are read relative to the block's corner, so the bounds test has to come first. Outside
// the three drawn looks the shadow picture decides.
bool vekBlockPuzzleGameBlock::hitTest(int px, int py) {
    xuiRect b = bounds();
    if (!b.containsPoint(px, py)) return false;
    bool drawn = look >= kLookNormal && look <= kLookPressed;
    const xuiTexture* picture = drawn ? textures[kNormal] : textures[kShadow];
    return picture && picture->getPixelAlpha(px - b.x, py - b.y) != 0;
}

void vekBlockPuzzleGameBlock::setAlpha(float value) {
    alpha = value;
    // An alpha of 0.5 gives byte 127; the member alpha itself is kept unclamped.
    int byte = std::clamp(static_cast<int>(alpha * 255.0f), 0, 255);
    for (xuiTexture* texture : textures)
        if (texture) texture->setAlpha(byte);
}

// A duration of 0 starts nothing, since update runs a fade only while fadeDuration is positive;
// the alpha then stays as it is.
void vekBlockPuzzleGameBlock::fadeTo(float target, float duration, float delay) {
    startAlpha = alpha;
    targetAlpha = target;
    fadeDuration = duration;
    fadeElapsed = 0.0f;
    fadeDelay = delay;
}

void vekBlockPuzzleGameBlock::startSnap(int targetX, int targetY) {
    xuiRect b = bounds();
    snapStartX = b.x;
    snapStartY = b.y;
    snapTargetX = targetX;
    snapTargetY = targetY;
    snapDuration = kSnapSeconds;
    snapElapsed = 0.0f;
    state = kSnapping;
}

void vekBlockPuzzleGameBlock::update(float dt) {
    if (fadeDuration > 0.0f) updateFade(dt);
    if (state == kSnapping) updateSnap(dt);
}

void vekBlockPuzzleGameBlock::updateFade(float dt) {
    if (fadeDelay > 0.0f) {
        // The frame that ends the delay adds no fade time; what is left of it is dropped.
        fadeDelay -= dt;
        return;
    }
    fadeElapsed += dt;
    float t = std::min(fadeElapsed / fadeDuration, 1.0f);
    // From 1 to 0 over 0.8 seconds, 0.2 seconds in: t is 0.25 and the value 0.75.
    float value = startAlpha + (targetAlpha - startAlpha) * t;
    if (t >= 1.0f) {
        // Set exactly, because the game waits until no block has an alpha above 0; the zero
        // duration then stops the fade.
        value = targetAlpha;
        fadeDuration = 0.0f;
    }
    setAlpha(value);
    invalidate();
}

void vekBlockPuzzleGameBlock::updateSnap(float dt) {
    snapElapsed += dt;
    float t = std::min(snapElapsed / snapDuration, 1.0f);
    setPosition(static_cast<int>(static_cast<float>(snapStartX) + t * static_cast<float>(snapTargetX - snapStartX)),
                static_cast<int>(static_cast<float>(snapStartY) + t * static_cast<float>(snapTargetY - snapStartY)));
    if (snapElapsed >= snapDuration) {
        state = kIdle;
        setPosition(snapTargetX, snapTargetY);
    }
}

void vekBlockPuzzleGameBlock::render(xuiRenderContext* ctx) {
    if (look == kLookNone) return;
    xuiRect b = bounds();
    drawWholeTexture(ctx, textures[kShadow], b.x, b.y);
    // Entry 0 is a filler for kLookNone, which has returned above.
    static constexpr int kTextureOfLook[] = {-1, kNormal, kOver, kDown};
    if (look >= kLookNormal && look <= kLookPressed) drawWholeTexture(ctx, textures[kTextureOfLook[look]], b.x, b.y);
}

}  // namespace vek
