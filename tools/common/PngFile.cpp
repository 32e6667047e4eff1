/*
 * Wraps the caller's pixels in an SDL surface and has SDL_image save it.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vek::tools {

bool writeArgbPng(const std::string& path, int width, int height, const uint32_t* pixels,
                  std::string& error) {
    if (width <= 0 || height <= 0 || !pixels) {
        error = "no picture to write";
        return false;
    }
    // The surface borrows the pixels, so freeing it leaves them to the caller. Its pitch is in
    // bytes: a row of 100 pixels takes 400.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace vek::tools
