/*
 * Makes and frees textures and keeps a set of those still alive. create() builds and enrols a
 * record, createFrom() and duplicate() start from it, and release() withdraws and frees it. The
 * clip lives behind the record's internal pointer, so clip() and setClip() ask the set before
 * following it. The mutex covers the set, not the records' fields.
 */
#include "gfTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

namespace vek {

namespace {

// What the library keeps beside the public record.
struct gfTextureExtra {
    gfPixelRect clip;
};

// Every texture we made and have not freed, so that a record from elsewhere is never freed or
// written through our bookkeeping.
std::mutex registryMutex;
// Never destroyed, for the same reason as the library's state: frees may come from exit handlers.
std::unordered_set<const gfTexture*>& registry() {
    static auto* textures = new std::unordered_set<const gfTexture*>;
    return *textures;
}

void enrol(const gfTexture* t) {
    std::lock_guard lock(registryMutex);
    registry().insert(t);
}

bool withdraw(const gfTexture* t) {
    std::lock_guard lock(registryMutex);
    return registry().erase(t) != 0;
}

// Valid only for records that create() made; in others internal may point to anything, so check
// isOwn() first.
gfTextureExtra* extra(const gfTexture* texture) {
    return static_cast<gfTextureExtra*>(texture->internal);
}

void describeFormat(gfTexture* t) {
    t->bitsPerPixel = 32;
    t->rMask = gfPixelRMask;
    t->gMask = gfPixelGMask;
    t->bMask = gfPixelBMask;
    t->aMask = gfPixelAMask;
    t->rShift = 16;
    t->gShift = 8;
    t->bShift = 0;
    t->aShift = 24;
    t->rLoss = t->gLoss = t->bLoss = t->aLoss = 0;
}

gfPixelRect intersect(gfPixelRect a, gfPixelRect b) {
    gfPixelRect r = a.within(b);
    // Rectangles that do not meet can yield negative sizes: 0 to 10 within 20 to 30 gives 20 to
    // 10. Such a result becomes a zero-sized one at a's corner.
    if (r.empty()) r = {a.x0, a.y0, a.x0, a.y0};
    return r;
}

}  // namespace

gfTexture* gfTextures::create(int w, int h) {
    if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    auto* t = static_cast<gfTexture*>(std::calloc(1, sizeof(gfTexture)));
    if (!t) return nullptr;
    describeFormat(t);
    t->refCount = 1;
    t->width = w;
    t->height = h;
    t->alpha = 255;
    t->pitch = w * 4;
    // A side of 0 is allowed, yet calloc may answer null for 0 bytes, which the check below would
    // take for failure; hence at least 4.
    size_t bytes = std::max<size_t>(static_cast<size_t>(t->pitch) * h, 4);
    t->pixels = std::calloc(1, bytes);
    // The clip starts as the whole area, so width and height must be set before this.
    t->internal = new (std::nothrow) gfTextureExtra{bounds(t)};
    // Either allocation may have failed; freeing or deleting null does nothing, and the record is
    // not enrolled yet.
    if (!t->pixels || !t->internal) {
        std::free(t->pixels);
        delete extra(t);
        std::free(t);
        return nullptr;
    }
    enrol(t);
    return t;
}

gfTexture* gfTextures::createFrom(const void* pixels, int w, int h, int bpp, int pitch,
                                  uint32_t rMask, uint32_t gMask, uint32_t bMask,
                                  uint32_t aMask) {
    // The pitch must hold a row's bits rounded up to bytes: 3 pixels of 15 bits need 6.
    if (!pixels || w <= 0 || h <= 0 || bpp <= 8 || pitch < (w * bpp + 7) / 8) return nullptr;
    uint32_t format = SDL_MasksToPixelFormatEnum(bpp, rMask, gMask, bMask, aMask);
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(format)) return nullptr;
    gfTexture* t = create(w, h);
    if (!t) return nullptr;
    if (SDL_ConvertPixels(w, h, format, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, t->pixels,
                          t->pitch) != 0) {
        // The count is still 1, so this frees the new texture.
        release(t);
        return nullptr;
    }
    return t;
}

gfTexture* gfTextures::duplicate(const gfTexture* source) {
    gfTexture* t = create(source->width, source->height);
    if (!t) return nullptr;
    // Copied row by row because the pitches may differ. The alpha byte is carried over, but the
    // clip is not: the copy starts with its whole area.
    for (int y = 0; y < source->height; ++y)
        std::memcpy(row(t, y), row(source, y), static_cast<size_t>(source->width) * 4);
    t->alpha = source->alpha;
    return t;
}

bool gfTextures::isOwn(const gfTexture* texture) {
    // Only the address is looked up; the record itself is not read.
    std::lock_guard lock(registryMutex);
    return texture && registry().count(texture) != 0;
}

bool gfTextures::isDrawable(const gfTexture* texture) {
    return texture && texture->pixels && texture->bitsPerPixel == 32 && texture->width >= 0 &&
           texture->height >= 0 && texture->pitch >= texture->width * 4;
}

// Frees when the count drops to 0 or below: a caller may have lowered it by hand before freeing.
bool gfTextures::release(gfTexture* texture) {
    if (!isOwn(texture)) return false;
    if (--texture->refCount > 0) return false;
    // Withdrawn before the memory is freed: otherwise another thread could be given the same
    // address and enrol it, and this would then erase the new entry.
    withdraw(texture);
    std::free(texture->pixels);
    delete extra(texture);
    std::free(texture);
    return true;
}

gfPixelRect gfTextures::clip(const gfTexture* texture) {
    if (!isOwn(texture)) return bounds(texture);
    // Cut again on reading, since the record's size may have changed after the clip was set.
    return intersect(extra(texture)->clip, bounds(texture));
}

void gfTextures::setClip(gfTexture* texture, gfPixelRect clip) {
    if (isOwn(texture)) extra(texture)->clip = intersect(clip, bounds(texture));
}

}  // namespace vek
