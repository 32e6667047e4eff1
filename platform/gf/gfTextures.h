// Creation, reference counting and clip rectangles of the library's textures, all kept in one
// 32-bit ARGB pixel format.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gfApi.h"

namespace vek {

// An integer rectangle in texture pixels, right and bottom edges outside.
struct gfPixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // The part of this rectangle inside other; empty when they do not meet.
    gfPixelRect within(const gfPixelRect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
};

class gfTextures {
public:
    // Largest side we allocate; anything bigger is treated as a bad request.
    static constexpr int kMaxSide = 16384;
    // Most pixels a decoded picture or a rotated or scaled copy may have (16 MiB, about nine
    // screens): the game's pictures are at most a few screens, and anything larger comes from a
    // damaged or hostile file or an absurd scale, which would stall a frame for seconds.
    static constexpr int64_t kMaxPicturePixels = int64_t{1} << 22;
    static bool pictureFits(int64_t w, int64_t h) { return w >= 0 && h >= 0 && w * h <= kMaxPicturePixels; }

    // A new texture of w x h transparent black pixels, count 1, alpha byte 255; null when the size
    // is out of range or memory runs out.
    static gfTexture* create(int w, int h);

    // A new texture holding a converted copy of the given pixels; null when the layout is not one
    // we can convert.
    static gfTexture* createFrom(const void* pixels, int w, int h, int bpp, int pitch,
                                 uint32_t rMask, uint32_t gMask, uint32_t bMask, uint32_t aMask);

    // A new texture with the same size and pixels.
    static gfTexture* duplicate(const gfTexture* source);

    // Whether we made the texture and it is not yet freed.
    static bool isOwn(const gfTexture* texture);
    // Whether the record describes 32-bit pixels we can read and write.
    static bool isDrawable(const gfTexture* texture);

    // Lowers the count; answers true when the texture was freed. Records we did not make are
    // left alone.
    static bool release(gfTexture* texture);

    static uint32_t* row(const gfTexture* texture, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texture->pixels) +
                                           static_cast<intptr_t>(y) * texture->pitch);
    }

    static gfPixelRect bounds(const gfTexture* texture) {
        return {0, 0, texture->width, texture->height};
    }
    // The clip; a record we did not make is clipped to its whole area.
    static gfPixelRect clip(const gfTexture* texture);
    // Sets the clip, cut to the texture's area.
    static void setClip(gfTexture* texture, gfPixelRect clip);
};

}  // namespace vek
