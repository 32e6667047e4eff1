#include "gfWindow.h"

#include <algorithm>

#include "gfDesktop.h"
#include "gfRendererKind.h"
#include "gfTextures.h"

namespace vek {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Filled row by row because a row's pitch can differ from its width in bytes. Null when the
// texture cannot be created.
gfTexture* blankScreen(int w, int h) {
    gfTexture* screen = gfTextures::create(w, h);
    if (screen)
        for (int y = 0; y < h; ++y) std::fill_n(gfTextures::row(screen, y), w, kOpaqueBlack);
    return screen;
}

bool sideInRange(int side) { return side > 0 && side <= gfTextures::kMaxSide; }

}  // namespace

// The stream texture belongs to the renderer and the renderer to the window, so they go in that
// order. The screen is only released: another holder of a reference keeps it alive.
gfWindow::~gfWindow() {
    if (stream_) SDL_DestroyTexture(stream_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    gfTextures::release(screen_);
}

bool gfWindow::open(const gfWindowSettings& settings) {
    if (sideInRange(settings.width) && sideInRange(settings.height)) {
        width_ = settings.width;
        height_ = settings.height;
    }
    // Resizable, so that the window has a maximize button: maximizing asks for full screen, and
    // any other size scales the picture with letterboxing.
    uint32_t flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (settings.mode == gfFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const char* title = settings.title ? settings.title : "";
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ && !gfRendererKind::drawsInHardware(renderer_) && !gfRendererKind::askedForByName()) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (renderer_) {
        SDL_RendererInfo info{};
        softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        stream_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    width_, height_);
        if (!stream_) return false;
    } else {
        gfSurfacePresenter::preferPlainSurface();
    }
    screen_ = blankScreen(width_, height_);
    markAllChanged();
    SDL_StartTextInput();  // key presses are followed by the text they typed
    return screen_ != nullptr;
}

void gfWindow::show(bool visible) {
    if (!window_) return;
    if (visible) {
        SDL_ShowWindow(window_);
        markExposed();
    } else {
        SDL_HideWindow(window_);
    }
}

bool gfWindow::setMode(int mode) {
    if (!window_ || (mode != gfFullscreen && mode != gfWindowed)) return false;
    if (mode == gfWindowed)
        showWindowed();
    else if (gfDesktop::grantsFullscreen(window_))
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    else
        coverScreen();
    gfTexture* fresh = gfTextures::duplicate(screen_);
    if (!fresh) return false;
    gfTextures::release(screen_);
    screen_ = fresh;
    markAllChanged();
    return true;
}

// Leaving full screen, SDL keeps the screen's size as the window's, so the picture would stay
// scaled up: the window gets the picture's own size back, and its place if it covered the screen.
void gfWindow::showWindowed() {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, width_, height_);
    if (coversScreen_) SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    coversScreen_ = false;
}

// With no window manager to make it full screen, nothing stands between the window and the
// screen's edges: it is moved and sized over the whole screen as a plain window, which SDL
// follows, so the picture scales and the mouse maps as in full screen.
void gfWindow::coverScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) return;
    if (!coversScreen_) SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    coversScreen_ = true;
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    SDL_RaiseWindow(window_);
}

void gfWindow::markAllChanged() {
    if (screen_) changed_.add(gfTextures::bounds(screen_));
    exposed_ = true;
}

bool gfWindow::present() {
    if (!window_ || !screen_) return false;
    if (!renderer_) {
        if (!surface_.present(window_, screen_, changed_.rects(), exposed_)) return false;
        changed_.clear();
        exposed_ = false;
        return true;
    }
    if (changed_.empty() && !exposed_) return true;
    for (const gfPixelRect& r : changed_.rects()) {
        const SDL_Rect part{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
        const auto* first = static_cast<const uint8_t*>(screen_->pixels) + static_cast<intptr_t>(r.y0) * screen_->pitch +
                            static_cast<intptr_t>(r.x0) * 4;
        if (SDL_UpdateTexture(stream_, &part, first, screen_->pitch) != 0) return false;
    }
    if (!exposed_ && keepsItsPicture()) {
        for (const gfPixelRect& r : changed_.rects()) {
            const SDL_Rect part{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            SDL_RenderCopy(renderer_, stream_, &part, &part);
        }
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, stream_, nullptr, nullptr);
    }
    changed_.clear();
    exposed_ = false;
    SDL_RenderPresent(renderer_);
    return true;
}

// A hardware renderer's back buffer holds nothing after a present, so the whole picture is
// copied each time. SDL's software renderer (only when asked for by name) draws into the
// window's own surface, which keeps its pixels; unscaled, the parts that changed can be copied
// alone.
bool gfWindow::keepsItsPicture() const {
    // Output equal to the logical size means no scaling and no bars, so a rectangle can serve as
    // both source and target of the copy.
    int outputW = 0, outputH = 0;
    return softwareRenderer_ && SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) == 0 &&
           outputW == width_ && outputH == height_;
}

int gfWindow::mouse(int* x, int* y) const {
    int wx = 0, wy = 0;
    uint32_t buttons = SDL_GetMouseState(&wx, &wy);
    int px = wx, py = wy;
    if (renderer_) {
        float lx = static_cast<float>(wx), ly = static_cast<float>(wy);
        SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
        px = static_cast<int>(lx);
        py = static_cast<int>(ly);
    } else {
        fit().toPicture(&px, &py);
    }
    clampToPicture(&px, &py);
    if (x) *x = px;
    if (y) *y = py;
    return static_cast<int>(buttons & 7u);
}

void gfWindow::moveMouse(int x, int y) const {
    if (!window_) return;
    int wx = x, wy = y;
    if (renderer_)
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    else
        fit().toWindow(&wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
}

void gfWindow::eventToPicture(int* x, int* y) const {
    if (!renderer_ && window_) fit().toPicture(x, y);
    clampToPicture(x, y);
}

gfPictureFit gfWindow::fit() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return gfPictureFit(width_, height_, w, h);
}

// Neither pointer may be null. The last valid pixel is width_ - 1, so x = 800 becomes 799 in an
// 800 wide picture; open accepts only sides above 0, which keeps the clamp's bounds in order.
void gfWindow::clampToPicture(int* x, int* y) const {
    *x = std::clamp(*x, 0, width_ - 1);
    *y = std::clamp(*y, 0, height_ - 1);
}

}  // namespace vek
