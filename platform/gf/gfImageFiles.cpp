#include "gfImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfPictureHeader.h"
#include "gfTextures.h"

namespace vek {

namespace {

gfTexture* textureFromSurface(SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    gfTexture* texture = nullptr;
    if (SDL_LockSurface(argb) == 0) {
        texture = gfTextures::createFrom(argb->pixels, argb->w, argb->h, 32, argb->pitch,
                                         gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return texture;
}

// An SDL_RWops that appends everything written to a byte vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto* bytes = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        // Only asking where we are is supported: the writer appends.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
            return static_cast<Sint64>(bytes->size());
        return SDL_SetError("seek not supported");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), first, first + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

SDL_Surface* decodeAs(gfPictureHeader::Format format, SDL_RWops* rw) {
    switch (format) {
        case gfPictureHeader::Format::Png: return IMG_LoadPNG_RW(rw);
        case gfPictureHeader::Format::Jpeg: return IMG_LoadJPG_RW(rw);
        case gfPictureHeader::Format::Bmp: return IMG_LoadBMP_RW(rw);
        default: return nullptr;
    }
}

}  // namespace

gfTexture* gfImageFiles::load(const gfFileCallbacks& files, const wchar_t* name) {
    std::vector<uint8_t> bytes;
    if (!files.readAll(name, bytes)) return nullptr;
    return decode(bytes);
}

gfTexture* gfImageFiles::decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    // The decoders allocate the whole picture before they look further: its size is checked
    // first, and a format whose header we cannot read is not decoded at all. The decoder is the
    // one of the format the header shows; SDL_image's own guess would try others first (an SVG
    // is anything holding "<svg"), which would bring in pictures of any size.
    const gfPictureHeader::Info header = gfPictureHeader::read(bytes.data(), bytes.size());
    if (header.format == gfPictureHeader::Format::Unknown || !gfTextures::pictureFits(header.width, header.height))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = decodeAs(header.format, rw);
    SDL_RWclose(rw);
    if (!surface) return nullptr;
    gfTexture* texture = gfTextures::pictureFits(surface->w, surface->h) ? textureFromSurface(surface) : nullptr;
    SDL_FreeSurface(surface);
    return texture;
}

bool gfImageFiles::savePng(const gfFileCallbacks& files, const gfTexture* texture,
                           const wchar_t* name) {
    if (!gfTextures::isDrawable(texture) || texture->width <= 0 || texture->height <= 0)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        texture->pixels, texture->width, texture->height, 32, texture->pitch,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = vectorWriter(&bytes);
    bool encoded = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    return encoded && files.writeAll(name, bytes);
}

}  // namespace vek
