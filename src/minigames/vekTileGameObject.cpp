/*
 * Glides one tile in a straight line at even speed and gives it a texture from its part of the
 * picture. glideTo records start, target and duration; update then moves tile, overlay and shadow
 * together until the time is up. kArrived stays set until the next glideTo.
 */
#include "vekTileGameObject.h"

#include <cmath>

#include "gf.h"
#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiTexture.h"

namespace vek {

vekTileGameObject::vekTileGameObject() : xuiImage(vekKindTileGameObject) {}

bool vekTileGameObject::isA(int kind) const {
    return answersKind(kind, vekKindTileGameObject, {xuiKindImage, xuiKindControl});
}

void vekTileGameObject::makeTexture(const xuiTexture* picture, const xuiRect& source) {
    gfTexture* from = picture ? picture->getTexture() : nullptr;
    if (!from || !from->pixels) return;
    // Steps down by whole picture rows, then across by bytes: at 32 bits per pixel, source (100,
    // 50) starts 50 * pitch + 400 bytes in.
    const auto* first = static_cast<const uint8_t*>(from->pixels) + static_cast<intptr_t>(source.y) * from->pitch +
                        source.x * (from->bitsPerPixel / 8);
    gfTexture* made = gfSDLCreateTextureFrom(first, source.w, source.h, from->bitsPerPixel, from->pitch, from->rMask,
                                             from->gMask, from->bMask, from->aMask);
    if (!made) return;
    ownTexture = std::make_unique<xuiTexture>(made);
    setTexture(ownTexture.get());
}

void vekTileGameObject::glideTo(int x, int y, float baseSeconds) {
    elapsed = 0.0f;
    moveState = kGliding;
    xuiRect at = bounds();
    startX = at.x;
    startY = at.y;
    targetX = x;
    targetY = y;
    float distance = std::hypot(static_cast<float>(x - startX), static_cast<float>(y - startY));
    // With a base of 0.45 s, 294 pixels take 0.3375 s and 588 take 0.225 s; from 1176 pixels on
    // the result is zero or less, and the next update ends the glide.
    duration = baseSeconds - baseSeconds * (distance / kLongGlide * 0.5f);
}

void vekTileGameObject::placeAt(int x, int y) {
    setPosition(x, y);
    if (overlay) overlay->setPosition(x + overlayOffsetX, y + overlayOffsetY);
    if (shadow) shadow->setPosition(x + overlayOffsetX, y + overlayOffsetY);
}

void vekTileGameObject::update(float dt) {
    xuiImage::update(dt);
    if (moveState != kGliding) return;
    elapsed += dt;
    // Ends on the target itself, as the fractions cut off below could leave the tile short of it.
    if (elapsed >= duration) {
        moveState = kArrived;
        placeAt(targetX, targetY);
    } else {
        float t = elapsed / duration;
        placeAt(startX + static_cast<int>((targetX - startX) * t), startY + static_cast<int>((targetY - startY) * t));
    }
    invalidate();
}

void vekTileGameObject::setAtHome(bool value) {
    atHome = value;
    vekApplication::showNode(this, false);
    vekApplication::showNode(overlay, false);
    vekApplication::showNode(shadow, false);
}

}  // namespace vek
