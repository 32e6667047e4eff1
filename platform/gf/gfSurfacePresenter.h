// Shows the screen texture through the window's own surface: copies what changed into it
// (scaled smoothly where the window is larger than the picture) and hands the window system
// only those rectangles. Where no graphics hardware draws, this costs a small part of drawing
// the whole picture as a texture for every present.
#pragma once

#include <SDL.h>

#include <vector>

#include "gfPictureFit.h"
#include "gfTextures.h"

namespace vek {

class gfSurfacePresenter {
public:
    // Uses the window system's own framebuffer for the window's surface where it has one, rather
    // than one that SDL draws through a renderer; a hint the user set stays as it is.
    static void preferPlainSurface();

    // changed: picture rectangles drawn since the last present; exposed: the window lost what it
    // showed. An exposed window, and a surface that is new (the window was made or changed
    // size), are painted whole.
    bool present(SDL_Window* window, const gfTexture* screen, const std::vector<gfPixelRect>& changed,
                 bool exposed);

private:
    void paint(SDL_Surface* surface, const gfTexture* screen, const gfPixelRect& windowPixels);
    void paintRow(uint32_t* out, const gfTexture* screen, int y, int x0, int x1);
    void paintScaledRow(uint32_t* out, const gfTexture* screen, int y, int x0, int x1);

    SDL_Surface* surface_ = nullptr;
    int surfaceW_ = 0, surfaceH_ = 0;
    gfPictureFit fit_;
    std::vector<uint32_t> scratch_;  // one row for surfaces of another pixel layout
    std::vector<int> columns_;       // per window column: picture column and weight of the next
};

}  // namespace vek
