/*
 * Creates a new texture from another one's pixel data, with the same size, depth, pitch and
 * channel masks.
 */
#include "vekTextureCopy.h"

#include "gf.h"
#include "xuiTexture.h"

namespace vek {

xuiTexture* copyTexture(const xuiTexture* source) {
    const gfTexture* picture = source ? source->getTexture() : nullptr;
    // A null source, a missing picture and missing pixels all give null.
    if (!picture || !picture->pixels) return nullptr;
    gfTexture* made = gfSDLCreateTextureFrom(picture->pixels, picture->width, picture->height, picture->bitsPerPixel,
                                             picture->pitch, picture->rMask, picture->gMask, picture->bMask,
                                             picture->aMask);
    return made ? new xuiTexture(made) : nullptr;
}

}  // namespace vek
