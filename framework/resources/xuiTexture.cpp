#include "xuiTexture.h"

#include <algorithm>
#include <cstring>

#include "gf.h"
#include "xuiRenderContext.h"

namespace vek {

namespace {

constexpr int kTargetDepth = 32;
constexpr uint32_t kAlphaMask = 0xFF000000u;
constexpr uint32_t kClearColour = 0x000000FFu;  // opaque black

// Reads the pixel value at p for the given depth; 0 for a depth the library cannot have.
uint32_t readPixel(const uint8_t* p, int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 8:
            return p[0];
        case 16: {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case 24:
            return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
        case 32: {
            uint32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        default:
            return 0;
    }
}

// Widens a channel of 8 - loss bits to 8 bits by repeating its bits downwards, so that the
// largest value becomes 255 whatever the loss.
int expandChannel(uint32_t value, int loss) {
    loss = std::clamp(loss, 0, 7);
    int bits = 8 - loss;
    uint32_t result = 0;
    for (int shift = loss; shift > -bits; shift -= bits)
        result |= shift >= 0 ? value << shift : value >> -shift;
    return static_cast<int>(result & 0xFF);
}

}  // namespace

xuiTexture::xuiTexture(gfTexture* wrapped) : xuiResource(xuiKindTexture), picture(wrapped) {
    if (picture) ++picture->refCount;
}

xuiTexture::~xuiTexture() { release(); }

void xuiTexture::wrap(gfTexture* other) {
    if (other == picture) return;
    release();
    picture = other;
    if (picture) ++picture->refCount;
}

void xuiTexture::release() {
    if (!picture) return;
    // Both references go: the one raised on wrapping and the creator's, which the library's
    // free takes. The last one is always left to the library, so that it is the library that
    // sees the count reach 0 and frees the picture.
    if (picture->refCount > 1) --picture->refCount;
    gfSDLFreeTexture(picture);
    picture = nullptr;
}

int xuiTexture::getWidth() const { return picture ? picture->width : 0; }

int xuiTexture::getHeight() const { return picture ? picture->height : 0; }

int xuiTexture::getAlpha() const { return picture ? picture->alpha : 0; }

void xuiTexture::setAlpha(int alpha) {
    if (picture) picture->alpha = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
}

int xuiTexture::getPixelAlpha(int px, int py) const {
    if (!picture || !picture->pixels) return 0;
    if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) return 0;
    const auto* row = static_cast<const uint8_t*>(picture->pixels) +
                      static_cast<std::ptrdiff_t>(py) * picture->pitch;
    uint32_t value = readPixel(row + (px * picture->bitsPerPixel) / 8, picture->bitsPerPixel);
    if (picture->aMask == 0) return 255;
    uint32_t masked = value & picture->aMask;
    uint32_t channel = picture->aShift < 32 ? masked >> picture->aShift : 0;
    return expandChannel(channel, picture->aLoss);
}

void xuiTexture::resize(int newW, int newH) {
    if (newW <= 0 || newH <= 0) return;
    if (!picture) {
        picture = gfSDLCreateTexture(newW, newH, kTargetDepth, 0x00FF0000u, 0x0000FF00u,
                                     0x000000FFu, kAlphaMask);
        return;
    }
    if (picture->width == newW && picture->height == newH) return;
    gfTexture* fresh = gfSDLCreateTexture(newW, newH, kTargetDepth, 0x000000FFu, 0x0000FF00u,
                                          0x00FF0000u, kAlphaMask);
    if (fresh) {
        gfSDLDisable(gfFeatureTexture);
        gfSDLBindTexture(fresh);
        gfTexture* previous = gfSDLSetRenderTarget(fresh);
        gfGeometry quad = xuiRenderContext::makeQuad(0, 0, newW, newH, {}, kClearColour);
        gfSDLDrawGeometry(&quad);
        gfSDLSetRenderTarget(previous);
        gfSDLBindTexture(nullptr);
    }
    release();
    picture = fresh;
}

}  // namespace vek
