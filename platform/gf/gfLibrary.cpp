#include "gfLibrary.h"

#include <SDL_image.h>

#include <cstring>

#include "gfTextures.h"

namespace vek {

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
constexpr int kImageFormats = IMG_INIT_PNG | IMG_INIT_JPG;
// How long a wait sleeps before it looks at the system's events again.
constexpr std::chrono::milliseconds kWaitSlice{5};

// When it cannot reach the desktop, SDL falls back to a driver that draws nowhere: the game
// would run with no window and no way to stop it. Only a driver asked for by name may do that.
bool drawsNowhere(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

// Never destroyed: a program may shut the library down from its own exit handlers, which run
// after the destructors of statics made since they were registered.
gfLibrary& gfLibrary::instance() {
    static gfLibrary* library = new gfLibrary;
    return *library;
}

bool gfLibrary::initialize() {
    if (initialized_) return true;
    if (SDL_Init(kSubsystems) != 0) return false;
    if (!SDL_getenv("SDL_VIDEODRIVER") && drawsNowhere(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        SDL_SetError("no desktop display to open a window on");
        return false;
    }
    IMG_Init(kImageFormats);
    initialized_ = true;
    return true;
}

void gfLibrary::terminate() {
    timers_.removeAll();
    if (!initialized_) return;
    closeDisplay(display());
    cursors_.freeAll();
    events_.clear();
    IMG_Quit();
    SDL_Quit();
    initialized_ = false;
}

gfDisplay* gfLibrary::openDisplay(int width, int height) {
    if (!initialized_) return nullptr;
    if (window_) return display();
    gfWindowSettings settings{width, height, 32, gfWindowed, {0, 0, 0}, "", 0};
    if (settings.width <= 0 || settings.height <= 0) {
        settings.width = gfWindow::kDefaultWidth;
        settings.height = gfWindow::kDefaultHeight;
    }
    if (windowClassCallback_) {
        gfWindowClass windowClass{0, 0};  // no icon resources here: the id is not used
        windowClassCallback_(windowClassContext_, &windowClass);
    }
    if (openDisplayCallback_) openDisplayCallback_(openDisplayContext_, &settings);
    auto window = std::make_unique<gfWindow>();
    if (!window->open(settings)) return nullptr;
    window_ = std::move(window);
    target_ = window_->screen();
    return display();
}

void gfLibrary::closeDisplay(gfDisplay* display) {
    if (!window_ || display != this->display()) return;
    forget(window_->screen());
    window_.reset();
}

gfWindow* gfLibrary::window(gfDisplay* display) const {
    return display && display == this->display() ? window_.get() : nullptr;
}

gfDisplay* gfLibrary::display() const { return reinterpret_cast<gfDisplay*>(window_.get()); }

bool gfLibrary::setDisplayMode(gfDisplay* display, int mode) {
    gfWindow* w = window(display);
    if (!w) return false;
    gfTexture* old = w->screen();
    bool drewOnScreen = target_ == old;
    // The old screen may outlive our reference in the program's hands; keep it alive until the
    // drawing state has moved on.
    ++old->refCount;
    bool switched = w->setMode(mode);
    if (drewOnScreen) target_ = w->screen();
    freeTexture(old);
    return switched;
}

gfTexture* gfLibrary::setRenderTarget(gfTexture* target) {
    gfTexture* previous = target_;
    target_ = target ? target : (window_ ? window_->screen() : nullptr);
    return previous;
}

void gfLibrary::draw(const gfGeometry& quad) {
    if (!target_) return;
    noteChange(target_, rasterizer_.draw(target_, bound_, quad, features_));
}

void gfLibrary::noteChange(const gfTexture* texture, const gfPixelRect& changed) {
    if (window_ && texture == window_->screen()) window_->markChanged(changed);
}

void gfLibrary::noteDirectWrites(const gfTexture* texture) {
    if (window_ && texture && texture == window_->screen()) window_->markAllChanged();
}

void gfLibrary::clear() {
    if (!target_) return;
    gfGeometry quad{};
    quad.kind = 4;
    quad.corners[1].x = static_cast<float>(target_->width);
    quad.corners[1].y = static_cast<float>(target_->height);
    quad.corners[0].colour = clearColour_;
    noteChange(target_, rasterizer_.draw(target_, nullptr, quad, gfFeatureRawWrite));
}

void gfLibrary::forget(gfTexture* texture) {
    if (!texture) return;
    if (bound_ == texture) bound_ = nullptr;
    if (target_ == texture) target_ = window_ && window_->screen() != texture ? window_->screen()
                                                                             : nullptr;
}

// Only textures still alive in our registry are touched, so a second free of the same texture
// (or a record from elsewhere) does nothing; nor can the program drop the window's own reference
// to its screen texture, which the window goes on presenting.
// A count the program already lowered to 0 by hand (its texture wrapper does) still frees.
void gfLibrary::freeTexture(gfTexture* texture) {
    if (!gfTextures::isOwn(texture)) return;
    if (window_ && texture == window_->screen() && texture->refCount <= 1) return;
    if (texture->refCount <= 1) forget(texture);
    gfTextures::release(texture);
}

void gfLibrary::pumpEvents() {
    if (initialized_) translator_.pump(events_, window_.get());
}

int gfLibrary::waitEvent(gfEvent* event) {
    for (;;) {
        pumpEvents();
        if (events_.waitTake(event, kWaitSlice, event != nullptr)) return 1;
    }
}

}  // namespace vek
