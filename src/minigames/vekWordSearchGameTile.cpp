/*
 * Draws one letter cell and runs its timed change of opacity. A redraw is requested when the look
 * or the pause flag really changes, and as a fade advances if automatic invalidation is on.
 * startFade arms the fade, update carries it forward frame by frame, and render turns the current
 * opacity into one byte used for both picture and letter. While paused, the picture is still drawn
 * but the letter is left out.
 */
#include "vekWordSearchGameTile.h"

#include <algorithm>
#include <cmath>

#include "Random.h"
#include "vekNodeKind.h"
#include "vekRandomPick.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

vekWordSearchGameTile::vekWordSearchGameTile() : xuiControl(vekKindWordSearchGameTile) {}

bool vekWordSearchGameTile::isA(int kind) const {
    return answersKind(kind, vekKindWordSearchGameTile, {xuiKindControl});
}

void vekWordSearchGameTile::setTexture(int index, xuiTexture* texture) {
    if (index >= 0 && index < kTextureCount) textures[index] = texture;
}

xuiTexture* vekWordSearchGameTile::getTexture(int index) const {
    return index >= 0 && index < kTextureCount ? textures[index] : nullptr;
}

void vekWordSearchGameTile::pickNormalTexture() {
    // Drawn among the looks that exist, so that a level with fewer than nine still ends.
    std::array<int, kSelectedTexture> present{};
    int count = 0;
    for (int i = 0; i < kSelectedTexture; ++i)
        if (textures[i]) present[count++] = i;
    // With no plain picture set, normalIndex keeps its former value, 0 at first, and render finds
    // no texture there to draw.
    if (count == 0) return;
    normalIndex = present[randomIndex(count)];
}

void vekWordSearchGameTile::setLook(int value) {
    if (look == value) return;
    look = value;
    invalidate();
}

void vekWordSearchGameTile::setLetter(wchar_t stored, wchar_t shown) {
    letter = stored;
    shownLetter.assign(1, shown);
}

void vekWordSearchGameTile::setPaused(bool value) {
    if (paused == value) return;
    paused = value;
    invalidate();
}

void vekWordSearchGameTile::startFade(float target, float duration, float delay) {
    targetAlpha = target;
    fadeDuration = duration;
    fadeDelay = delay;
    fadeElapsed = 0.0f;
    fading = true;
}

void vekWordSearchGameTile::update(float dt) {
    // A paused game keeps its cells as they are, the fade included.
    if (!fading || paused) return;
    fadeDelay -= dt;
    if (fadeDelay > 0.0f) return;
    fadeDelay = 0.0f;
    fadeElapsed += dt;
    float t = fadeDuration > 0.0f ? std::min(fadeElapsed / fadeDuration, 1.0f) : 1.0f;
    // The step covers the share t of the distance still left, not of the whole fade. From 1 to 0
    // over 1 second in steps of 0.25, alpha runs 0.75, 0.375, 0.094, 0.
    alpha += (targetAlpha - alpha) * t;
    if (fadeElapsed >= fadeDuration) {
        fading = false;
        alpha = targetAlpha;
    }
    if (autoInvalidate) invalidate();
}

void vekWordSearchGameTile::render(xuiRenderContext* ctx) {
    int index = look == kTileSelected ? kSelectedTexture : look == kTileLocked ? kLockedTexture : normalIndex;
    int alphaByte = std::clamp(static_cast<int>(alpha * 255.0f), 0, 255);
    xuiRect b = bounds();
    if (xuiTexture* texture = textures[index]) {
        // The opacity is stored on the texture object, which other cells may point to as well, so
        // it has to be set again before each draw.
        texture->setAlpha(alphaByte);
        ctx->drawTexture({0, 0, b.w, b.h}, texture, b.x, b.y);
    }
    if (paused || !font || shownLetter.empty()) return;
    ctx->setFont(font);
    ctx->setAlignment(xuiAlignCentre);
    ctx->setTextAnchor(xuiAnchorMiddle);
    ctx->setTextAlpha(alphaByte);
    ctx->drawTextLine(shownLetter, b.x + b.w / 2, b.y + b.h / 2);
}

}  // namespace vek
