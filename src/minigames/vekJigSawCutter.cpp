/*
 * Builds the piece pixel by pixel: it maps each mask position to a picture position, repacks the
 * colour from the picture's channel layout into the piece's, and takes the alpha from the mask.
 */
#include "vekJigSawCutter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "gf.h"

namespace vek {

namespace {

constexpr int kDepth = 32;

bool readable(const gfTexture* t) { return t && t->pixels && t->bitsPerPixel == kDepth && t->width > 0 && t->height > 0; }

const uint8_t* at(const gfTexture* t, int x, int y) {
    // Rows are pitch bytes apart, which can be more than width * 4; the wide type keeps the
    // product from overflowing an int.
    return static_cast<const uint8_t*>(t->pixels) + static_cast<std::ptrdiff_t>(y) * t->pitch + x * 4;
}

uint32_t read(const gfTexture* t, int x, int y) {
    uint32_t value;
    std::memcpy(&value, at(t, x, y), sizeof value);
    return value;
}

// Shifting a 32-bit value by 32 or more is undefined in C++, so such a channel reads as 0.
uint32_t channel(uint32_t value, uint32_t mask, uint8_t shift) { return shift < 32 ? (value & mask) >> shift : 0; }

void write(gfTexture* t, int x, int y, uint32_t value) {
    std::memcpy(const_cast<uint8_t*>(at(t, x, y)), &value, sizeof value);
}

}  // namespace

bool vekJigSawCutter::cut(gfTexture* piece, gfTexture* picture, gfTexture* mask, const Placement& place) {
    if (!readable(piece) || !readable(picture) || !readable(mask)) return false;
    if (piece->width != mask->width || piece->height != mask->height) return false;
    bool locked = gfSDLLockTexture(piece) == 0 && gfSDLLockTexture(picture) == 0 && gfSDLLockTexture(mask) == 0;
    if (locked) {
        for (int j = std::max(place.maskY, 0); j < piece->height; ++j) {
            // With maskY 5 and sourceY 100, row 8 of the piece reads row 103 of the picture.
            int sy = place.sourceY + (j - place.maskY);
            for (int i = std::max(place.maskX, 0); i < piece->width; ++i) {
                int sx = place.sourceX + (i - place.maskX);
                uint8_t m = *at(mask, i, j);
                bool inside = sx >= 0 && sx < picture->width && sy >= 0 && sy < picture->height;
                uint32_t out = 0;
                if (m != 0 && inside) {
                    uint32_t source = read(picture, sx, sy);
                    // Each channel is brought down to its plain value and moved up to the piece's
                    // position: red 0x80 read with mask 0x00FF0000 and shift 16 lands in the low
                    // byte when the piece's red shift is 0.
                    out = channel(source, picture->rMask, picture->rShift) << piece->rShift |
                          channel(source, picture->gMask, picture->gShift) << piece->gShift |
                          channel(source, picture->bMask, picture->bShift) << piece->bShift |
                          static_cast<uint32_t>(m) << piece->aShift;
                }
                write(piece, i, j, out);
            }
        }
    }
    gfSDLUnlockTexture(mask);
    gfSDLUnlockTexture(picture);
    gfSDLUnlockTexture(piece);
    return locked;
}

}  // namespace vek
