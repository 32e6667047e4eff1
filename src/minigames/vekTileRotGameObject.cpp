/*
 * Builds a shaped piece from part of the picture, with a mask's red channel as its alpha, and
 * animates its turns. turn fixes the start and target angles and moves the piece within its
 * container's child list; update steps the angle and refits the bounds around the home cell. When
 * the time is up, update snaps the piece, puts it back in its old child position and leaves
 * kTurned for the game to read. The home must be set before any placing.
 */
#include "vekTileRotGameObject.h"

#include <algorithm>

#include "gf.h"
#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kSolidMask = 10;

// Steps in bytes before the cast, because the pitch is a byte count and may include padding.
uint32_t* pixelRow(const gfTexture* t, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->pixels) + static_cast<intptr_t>(y) * t->pitch);
}

uint32_t channel(uint32_t pixel, uint32_t mask, uint8_t shift) { return (pixel & mask) >> shift; }

// Demands 32 bits because pixelRow reads one pixel per uint32_t.
bool readable(const gfTexture* t) { return t && t->pixels && t->bitsPerPixel == 32; }

}  // namespace

vekTileRotGameObject::vekTileRotGameObject() : xuiImage(vekKindTileRotGameObject) {}

bool vekTileRotGameObject::isA(int kind) const {
    return answersKind(kind, vekKindTileRotGameObject, {xuiKindImage, xuiKindControl});
}

void vekTileRotGameObject::makeTexture(const xuiTexture* picture, const xuiRect& source, const xuiTexture* mask,
                                       int maskX, int maskY) {
    gfTexture* made = gfSDLCreateTexture(source.w, source.h, 32, 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u);
    if (!made) return;
    ownTexture = std::make_unique<xuiTexture>(made);
    // Assigned before the inputs are checked, so a piece whose picture or mask cannot be read
    // still has a size to be placed by.
    setTexture(ownTexture.get());
    gfTexture* from = picture ? picture->getTexture() : nullptr;
    gfTexture* shape = mask ? mask->getTexture() : nullptr;
    if (!readable(from) || !readable(shape) || !readable(made)) return;
    gfSDLLockTexture(from);
    gfSDLLockTexture(shape);
    gfSDLLockTexture(made);
    for (int i = 0; i < source.h && source.y + i < from->height; ++i) {
        uint32_t* out = pixelRow(made, i);
        for (int j = 0; j < source.w; ++j) {
            int mx = maskX + j, my = maskY + i, px = source.x + j;
            // Cleared first, so that the skips below leave a transparent pixel.
            out[j] = 0;
            if (mx < 0 || my < 0 || mx >= shape->width || my >= shape->height || px >= from->width) continue;
            uint32_t m = channel(pixelRow(shape, my)[mx], shape->rMask, shape->rShift);
            if (m <= kSolidMask) continue;
            uint32_t p = pixelRow(from, source.y + i)[px];
            // Moves each colour from the picture's channel order to the new texture's. Alpha comes
            // from the mask alone: a red of 128 gives alpha 128, while 10 or less was skipped
            // above.
            out[j] = channel(p, from->rMask, from->rShift) << made->rShift |
                     channel(p, from->gMask, from->gShift) << made->gShift |
                     channel(p, from->bMask, from->bShift) << made->bShift | m << made->aShift;
        }
    }
    gfSDLUnlockTexture(made);
    gfSDLUnlockTexture(shape);
    gfSDLUnlockTexture(from);
}

void vekTileRotGameObject::turn(float degrees, float seconds) {
    float start = angle;
    // 0 and 360 are the same pose, so the start is chosen to keep the target in range: from 0 a
    // turn of -90 runs 360 to 270, not to -90, which placeForAngle would not recognise.
    if (degrees < 0.0f && angle == 0.0f) start = 360.0f;
    if (degrees > 0.0f && angle == 360.0f) start = 0.0f;
    startAngle = start;
    targetAngle = start + degrees;
    state = kTurning;
    elapsed = 0.0f;
    duration = seconds;
    if (parent && parent->isA(xuiKindContainer)) {
        savedParent = static_cast<xuiContainer*>(parent);
        savedIndex = savedParent->indexOfChild(this);
        savedParent->moveChildToBack(this);
    }
    if (square && overlay) vekApplication::showNode(overlay, false);
}

void vekTileRotGameObject::update(float dt) {
    xuiImage::update(dt);
    if (state != kTurning) return;
    elapsed += dt;
    // Capped at 1 so the last step lands exactly on the target, which placeForAngle compares for
    // equality; a zero duration finishes at once without a division.
    float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    float now = startAngle + (targetAngle - startAngle) * t;
    setAngle(now);
    const int w = texture ? texture->getWidth() : 0, h = texture ? texture->getHeight() : 0;
    const int turnedW = getTextureWidth(), turnedH = getTextureHeight();
    // Keeps the middle steady while the outline grows: if 200 pixels become 282, the left edge is
    // homeX - 41 - 1.
    setBounds(homeX - (turnedW - w) / 2 - 1, homeY - (turnedH - h) / 2 - 1, turnedW, turnedH, false);
    if (elapsed >= duration) {
        state = kTurned;
        snapToAngle(now);
        // Restores the order only if the piece is still in that container. It is removed first so
        // that savedIndex counts the same siblings as when it was taken.
        if (savedParent && savedParent->indexOfChild(this) >= 0) {
            savedParent->removeChild(this);
            savedParent->insertChild(this, savedIndex);
        }
        savedParent = nullptr;
        if (overlay) vekApplication::showNode(overlay, true);
    }
    invalidate();
}

void vekTileRotGameObject::snapToAngle(float degrees) {
    if (!texture) return;
    if (angle != degrees) setAngle(degrees);
    placeForAngle(degrees);
    invalidate();
}

// Square pieces and upright ones sit on their cell; a shaped piece turned a quarter sits one or
// two pixels up and left, where its turned outline meets its neighbours. A piece that is not
// square in pixels turns about the middle of its cell.
void vekTileRotGameObject::placeForAngle(float degrees) {
    const int w = texture->getWidth(), h = texture->getHeight();
    const int turnedW = getTextureWidth(), turnedH = getTextureHeight();
    // Zero for square pixels; a 200 by 150 piece turned a quarter measures 150 by 200, giving 25
    // and -25.
    const int centreX = (w - turnedW) / 2, centreY = (h - turnedH) / 2;
    if (square || degrees == 0.0f || degrees == 360.0f) {
        setBounds(homeX + centreX, homeY + centreY, turnedW, turnedH, false);
        return;
    }
    // An angle that is no quarter turn leaves the bounds as they were.
    xuiPoint shift;
    if (degrees == 90.0f)
        shift = {-1, -2};
    else if (degrees == 180.0f)
        shift = {-2, -2};
    else if (degrees == 270.0f)
        shift = {-2, -1};
    else
        return;
    setBounds(homeX + centreX + shift.x, homeY + centreY + shift.y, turnedW, turnedH, false);
}

// Once the flag is set, the game's hover and press pass over this piece.
void vekTileRotGameObject::markInPlace() {
    inPlace = true;
    vekApplication::showNode(overlay, false);
    vekApplication::showNode(shadow, false);
    vekApplication::showNode(this, false);
}

}  // namespace vek
