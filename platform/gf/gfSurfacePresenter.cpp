/*
 * Copies the screen texture into the window's surface on the processor. present() compares the
 * surface with the one it last saw, renews the fit when it differs, and sends the whole picture
 * area or each changed rectangle to paint(). paint() fills one row at a time, plain or filtered,
 * and converts it when the surface has another pixel layout. The fit has to be set before paint()
 * runs, and paint() fills columns_ before the scaled rows read it.
 */
#include "gfSurfacePresenter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vek {

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr int kWeightBits = 8;
constexpr int kWeightOne = 1 << kWeightBits;

// The window shows the picture over black, as a texture blended onto a cleared screen: a pixel
// that is not opaque shows darker.
uint32_t overBlack(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Adding 127 rounds the division: channel 200 at alpha 128 gives 25727 / 255 = 100. The shift
    // back comes last.
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFFu) * a + 127) / 255 << shift; };
    return kBlack | channel(16) | channel(8) | channel(0);
}

// Sampling position of a window pixel's middle in picture pixels, as smooth texture scaling
// takes it: the picture pixel before it and the weight (0..256) of the one after.
void sample(int windowOffset, double scale, int pictureSide, int* first, int* weight) {
    // Pixel middles lie at halves, hence the two 0.5 terms: at scale 2, window offset 3 gives
    // 1.25, so picture pixel 1 with weight 64 for pixel 2.
    const double at = (windowOffset + 0.5) / scale - 0.5;
    const double floorAt = std::floor(at);
    *first = static_cast<int>(floorAt);
    *weight = static_cast<int>(std::lround((at - floorAt) * kWeightOne));
    // Rounding can lift the weight to 256, which means the next pixel alone.
    if (*weight == kWeightOne) {
        ++*first;
        *weight = 0;
    }
    // Before the first pixel's middle there is nothing to blend with: at scale 2, offset 0 gives
    // -0.25, which becomes pixel 0 unblended.
    if (*first < 0) {
        *first = 0;
        *weight = 0;
    }
    // The last pixel has no neighbour after it, so it too stands alone.
    if (*first >= pictureSide - 1) {
        *first = pictureSide - 1;
        *weight = 0;
    }
}

uint32_t blend(uint32_t a, uint32_t b, int weight) {
    if (weight == 0) return a;
    uint32_t out = 0;
    // Each channel, alpha included, is mixed by itself. The two weights add up to 256, so with the
    // rounding half a channel still ends at 255 at most and cannot spill into the next.
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFFu), cb = static_cast<int>((b >> shift) & 0xFFu);
        out |= static_cast<uint32_t>((ca * (kWeightOne - weight) + cb * weight + kWeightOne / 2) >> kWeightBits) << shift;
    }
    return out;
}

// The alpha mask plays no part, since overBlack() gives every pixel alpha 255.
bool writesDirectly(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
}

}  // namespace

// Under X11 SDL would otherwise make the surface a texture that a renderer draws whole at each
// update. Drivers without a framebuffer of their own (Wayland) need that texture, and keep it.
void gfSurfacePresenter::preferPlainSurface() {
    // SDL names a driver only once video is initialised; before that this does nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

bool gfSurfacePresenter::present(SDL_Window* window, const gfTexture* screen,
                                 const std::vector<gfPixelRect>& changed, bool exposed) {
    // Fetched anew for every present, because SDL invalidates the surface when the window changes
    // size.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    // The size is compared as well as the address, since a new surface may be allocated where the
    // freed one was. surface_ is only compared, never read through.
    const bool resized = surface != surface_ || surface->w != surfaceW_ || surface->h != surfaceH_;
    if (!resized && changed.empty() && !exposed) return true;
    if (resized) {
        surface_ = surface;
        surfaceW_ = surface->w;
        surfaceH_ = surface->h;
        fit_ = gfPictureFit(screen->width, screen->height, surface->w, surface->h);
    }
    // Rare enough to paint whole: what the surface holds is not trusted after an exposure.
    const bool whole = resized || exposed;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    std::vector<SDL_Rect> updated;
    if (whole) {
        // Blackens the bars too, which paint() never reaches because it keeps to the picture's
        // area.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        paint(surface, screen, fit_.area());
    } else {
        for (const gfPixelRect& r : changed) {
            const gfPixelRect pixels = fit_.windowPixelsOf(r);
            if (pixels.empty()) continue;
            paint(surface, screen, pixels);
            // SDL wants width and height, while gfPixelRect holds outer edges.
            updated.push_back({pixels.x0, pixels.y0, pixels.x1 - pixels.x0, pixels.y1 - pixels.y0});
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) return SDL_UpdateWindowSurface(window) == 0;
    // With no rectangle left to show, the present still counts as done.
    return updated.empty() ||
           SDL_UpdateWindowSurfaceRects(window, updated.data(), static_cast<int>(updated.size())) == 0;
}

void gfSurfacePresenter::paint(SDL_Surface* surface, const gfTexture* screen, const gfPixelRect& windowPixels) {
    // Everything below relies on this cut: offsets from the area's corner are never negative and
    // rows stay inside the picture.
    const gfPixelRect r = windowPixels.within(fit_.area());
    if (r.empty()) return;
    const bool direct = writesDirectly(surface);
    if (!direct) scratch_.resize(static_cast<size_t>(r.x1 - r.x0));
    if (!fit_.unscaled()) {
        // Two ints per column, the picture column and the weight. They do not depend on y, so one
        // pass serves all rows.
        columns_.resize(static_cast<size_t>(r.x1 - r.x0) * 2);
        const gfPixelRect area = fit_.area();
        for (int x = r.x0; x < r.x1; ++x)
            sample(x - area.x0, fit_.scale(), screen->width, &columns_[(x - r.x0) * 2], &columns_[(x - r.x0) * 2 + 1]);
    }
    for (int y = r.y0; y < r.y1; ++y) {
        // The pitch counts bytes and may exceed the pixels' width, so rows are found by byte
        // address.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<intptr_t>(y) * surface->pitch);
        uint32_t* out = direct ? row + r.x0 : scratch_.data();
        if (fit_.unscaled())
            paintRow(out, screen, y, r.x0, r.x1);
        else
            paintScaledRow(out, screen, y, r.x0, r.x1);
        // The scratch row is converted straight into its place in the surface, whose x offset
        // depends on that format's bytes per pixel.
        if (!direct)
            SDL_ConvertPixels(r.x1 - r.x0, 1, SDL_PIXELFORMAT_ARGB8888, out, (r.x1 - r.x0) * 4, surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) + static_cast<intptr_t>(y) * surface->pitch +
                                  static_cast<intptr_t>(r.x0) * surface->format->BytesPerPixel,
                              surface->pitch);
    }
}

// Used only when the fit is unscaled, where window and picture coordinates are the same.
void gfSurfacePresenter::paintRow(uint32_t* out, const gfTexture* screen, int y, int x0, int x1) {
    const uint32_t* in = gfTextures::row(screen, y);
    for (int x = x0; x < x1; ++x) *out++ = overBlack(in[x]);
}

void gfSurfacePresenter::paintScaledRow(uint32_t* out, const gfTexture* screen, int y, int x0, int x1) {
    int top = 0, down = 0;
    sample(y - fit_.area().y0, fit_.scale(), screen->height, &top, &down);
    const uint32_t* upper = gfTextures::row(screen, top);
    // On the last row both pointers name the same row, which keeps the read inside the texture.
    const uint32_t* lower = gfTextures::row(screen, std::min(top + 1, screen->height - 1));
    for (int x = x0; x < x1; ++x) {
        // Indexed from x0, as paint() filled columns_ for the same x range.
        const int left = columns_[(x - x0) * 2], across = columns_[(x - x0) * 2 + 1];
        const int right = std::min(left + 1, screen->width - 1);
        *out++ = overBlack(blend(blend(upper[left], upper[right], across), blend(lower[left], lower[right], across), down));
    }
}

}  // namespace vek
