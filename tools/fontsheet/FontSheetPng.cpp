#include "FontSheetPng.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vek {

namespace {

constexpr uint32_t kWhite = 0x00FFFFFFu;

}  // namespace

bool FontSheetPng::write(const std::string& path, const FontSheet& sheet, std::string& error) {
    if (sheet.width <= 0 || sheet.height <= 0) {
        error = "the sheet holds no glyph";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, sheet.width, sheet.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    for (int y = 0; y < sheet.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < sheet.width; ++x)
            row[x] = static_cast<uint32_t>(sheet.coverage[static_cast<size_t>(y) * sheet.width + x])
                         << 24 |
                     kWhite;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace vek
