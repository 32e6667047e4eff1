// The library's 59 entry points, looked up by name by the program.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "gfApi.h"
#include "gfImageFiles.h"
#include "gfKeyMap.h"
#include "gfLibrary.h"
#include "gfTextures.h"
#include "gfTransformer.h"

// C linkage keeps the names unmangled for lookup by name, and default visibility exports them even
// when the library is built with hidden symbols.
#define GF_EXPORT extern "C" __attribute__((visibility("default")))

using vek::gfLibrary;
using vek::gfTextures;

namespace {

gfLibrary& lib() { return gfLibrary::instance(); }

// Clamping comes before the conversion because a float beyond the range of int has no defined
// result. The limit of four times the largest texture side leaves room for coordinates well
// outside a picture. NaN passes through clamp unchanged, hence its own test.
int roundToPixel(float v) {
    constexpr float kLimit = 4.0f * gfTextures::kMaxSide;
    return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -kLimit, kLimit)));
}

// Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 127.5 and so 128. Values outside are clamped
// and NaN becomes 0.
uint8_t channelByte(float v) {
    return std::isnan(v) ? 0 : static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// Life cycle

GF_EXPORT int SDLInitialize(const char*) { return lib().initialize() ? 1 : 0; }

GF_EXPORT void SDLTerminate() { lib().terminate(); }

GF_EXPORT void gfSDLSetCallBacksForRWOps(gfOpenFn open, gfSeekFn seek, gfReadFn read,
                                         gfWriteFn write, gfCloseFn close) {
    // The order must match the members of gfFileCallbacks. Null functions are accepted here;
    // reading and writing check for the ones they need when they run.
    lib().files() = {open, seek, read, write, close};
}

// Display

GF_EXPORT gfDisplay* gfSDLOpenDisplay(int width, int height, int, int) {
    // Only the size is used; the last two arguments are ignored.
    return lib().openDisplay(width, height);
}

GF_EXPORT void gfSDLCloseDisplay(gfDisplay* display) { lib().closeDisplay(display); }

GF_EXPORT int gfSDLDisplayMode(gfDisplay* display, int mode) {
    return lib().setDisplayMode(display, mode) ? 1 : 0;
}

// There is only one display; making another active is not possible.
GF_EXPORT void gfSDLSetActiveDisplay(gfDisplay*) {}

GF_EXPORT gfDisplay* gfSDLGetActiveDisplay() { return lib().display(); }

// What changed in the screen texture is presented whatever part is named.
GF_EXPORT void gfSDLUpdateRect(gfDisplay* display, int, int, int, int) {
    if (auto* w = lib().window(display)) w->present();
}

GF_EXPORT void gfSDLUpdateRects(gfDisplay* display, int, const int*) {
    if (auto* w = lib().window(display)) w->present();
}

GF_EXPORT int gfSDLFlip(gfDisplay* display) {
    auto* w = lib().window(display);
    // A missing window and a failed present both answer 0.
    return w && w->present() ? 1 : 0;
}

GF_EXPORT void gfSDLShowDisplay(gfDisplay* display, int show) {
    if (auto* w = lib().window(display)) w->show(show != 0);
}

GF_EXPORT void gfSDLWINSetWindowClassCallback(gfWindowClassCallback callback, void* context) {
    lib().setWindowClassCallback(callback, context);
}

GF_EXPORT void gfSDLWINSetOpenDisplayCallback(gfOpenDisplayCallback callback, void* context) {
    lib().setOpenDisplayCallback(callback, context);
}

GF_EXPORT void* gfSDLWINGetDisplayHWND(gfDisplay* display) {
    auto* w = lib().window(display);
    // The caller gets the pointer that sdlWindow returns as an opaque value, or null when the
    // display has no window.
    return w ? static_cast<void*>(w->sdlWindow()) : nullptr;
}

// Drawing

GF_EXPORT gfTexture* gfSDLSetRenderTarget(gfTexture* target) {
    return lib().setRenderTarget(target);
}

GF_EXPORT gfTexture* gfSDLGetRenderTarget() { return lib().renderTarget(); }

GF_EXPORT void gfSDLClearColor(float r, float g, float b, float a) {
    // Packs ARGB, so opaque red (1, 0, 0, 1) becomes 0xFFFF0000. The bytes are widened first
    // because 255 << 24 would not fit the int they promote to.
    lib().setClearColour(static_cast<uint32_t>(channelByte(a)) << 24 |
                         static_cast<uint32_t>(channelByte(r)) << 16 |
                         static_cast<uint32_t>(channelByte(g)) << 8 | channelByte(b));
}

GF_EXPORT void gfSDLClear() { lib().clear(); }

GF_EXPORT void gfSDLSetClipRect(float x, float y, float w, float h) {
    gfTexture* target = lib().renderTarget();
    if (!target) return;
    int x0 = roundToPixel(x), y0 = roundToPixel(y);
    // Rounds the far edges rather than the size, so that neighbouring areas share a border: x =
    // 10.4 with w = 5.4 spans 10 to 16, and an area starting at 15.8 begins at 16. A negative
    // width or height counts as zero and gives an empty area.
    int x1 = roundToPixel(x + std::max(w, 0.0f)), y1 = roundToPixel(y + std::max(h, 0.0f));
    gfTextures::setClip(target, {x0, y0, x1, y1});
}

GF_EXPORT void gfSDLGetClipRect(float* x, float* y, float* w, float* h) {
    // Stays all zero when there is no render target. Each out pointer may be null.
    vek::gfPixelRect clip{};
    if (gfTexture* target = lib().renderTarget()) clip = gfTextures::clip(target);
    if (x) *x = static_cast<float>(clip.x0);
    if (y) *y = static_cast<float>(clip.y0);
    if (w) *w = static_cast<float>(clip.x1 - clip.x0);
    if (h) *h = static_cast<float>(clip.y1 - clip.y0);
}

GF_EXPORT void gfSDLDrawGeometry(const gfGeometry* geometry) {
    if (geometry) lib().draw(*geometry);
}

GF_EXPORT void gfSDLDrawGeometries(const gfGeometry* geometries, int count) {
    if (!geometries) return;
    // Drawn in array order, so later entries land on top of earlier ones; a count of zero or less
    // draws nothing.
    for (int i = 0; i < count; ++i) lib().draw(geometries[i]);
}

GF_EXPORT void gfSDLEnable(int feature) { lib().enable(feature); }

GF_EXPORT void gfSDLDisable(int feature) { lib().disable(feature); }

// Blending is always source-over and copies are never stretched beyond nearest sampling; the
// settings are accepted and have no effect.
GF_EXPORT void gfSDLBlendMode(int, int) {}
GF_EXPORT void gfSDLStretchMode(int) {}

// Textures live in memory we draw from directly; there is no cache to flush.
GF_EXPORT void gfSDLFlushTextureCache() {}
GF_EXPORT int gfSDLTextureCacheSize() { return 0; }

GF_EXPORT void gfSDLBindTexture(gfTexture* texture) { lib().bind(texture); }

// Keyboard and mouse

GF_EXPORT int gfSDLGetModState() {
    return vek::gfKeyMap::legacyModifiers(static_cast<uint16_t>(SDL_GetModState()));
}

GF_EXPORT const uint8_t* gfSDLGetKeyState(int* count) {
    // One array shared by all calls: the caller does not own it, and the next call overwrites what
    // it holds.
    static uint8_t keys[vek::gfKeyMap::kLegacyKeyCount];
    std::fill(std::begin(keys), std::end(keys), 0);
    int scancodes = 0;
    // Before initialization the state is null and the loop is skipped, so all keys read as up.
    const uint8_t* state = lib().initialized() ? SDL_GetKeyboardState(&scancodes) : nullptr;
    for (int s = 0; state && s < scancodes; ++s) {
        if (!state[s]) continue;
        // SDL's table is indexed by physical position. Each held key is taken through the current
        // layout to a key code and then to its legacy symbol, which indexes our table.
        int32_t legacy = vek::gfKeyMap::legacySymbol(SDL_GetKeyFromScancode(
            static_cast<SDL_Scancode>(s)));
        // Symbol 0 and those beyond the table are dropped. When two physical keys share a symbol,
        // either one sets it.
        if (legacy > 0 && legacy < vek::gfKeyMap::kLegacyKeyCount) keys[legacy] = 1;
    }
    if (count) *count = vek::gfKeyMap::kLegacyKeyCount;
    return keys;
}

GF_EXPORT int gfSDLGetMouseState(int* x, int* y) {
    // Without a window the position is (0, 0) and no button is held.
    if (auto* w = lib().window()) return w->mouse(x, y);
    if (x) *x = 0;
    if (y) *y = 0;
    return 0;
}

GF_EXPORT void gfSDLMoveMouse(int x, int y) {
    if (auto* w = lib().window()) w->moveMouse(x, y);
}

// Cursors

GF_EXPORT gfCursor* gfSDLCreateCursor(const uint8_t* data, const uint8_t* mask, int w, int h,
                                      int hotX, int hotY) {
    // Handles are made only once the library is initialized; otherwise the answer is null, as for
    // unusable arguments.
    return lib().initialized() ? lib().cursors().create(data, mask, w, h, hotX, hotY) : nullptr;
}

GF_EXPORT void gfSDLFreeCursor(gfCursor* cursor) { lib().cursors().free(cursor); }

GF_EXPORT void gfSDLSetCursor(gfCursor* cursor) { lib().cursors().select(cursor); }

GF_EXPORT gfCursor* gfSDLGetCursor() { return lib().cursors().current(); }

GF_EXPORT int gfSDLShowCursor(int show) {
    // The answer is the visibility before the call; before initialization it is 0 and nothing
    // changes.
    if (!lib().initialized()) return 0;
    return lib().cursors().show(show != 0) ? 1 : 0;
}

GF_EXPORT int gfSDLIsCursorVisible() {
    return lib().initialized() && lib().cursors().visible() ? 1 : 0;
}

// Events

GF_EXPORT int gfSDLPollEvents(gfEvent* events, int count, int action, int type) {
    if (count <= 0) return 0;
    auto& queue = lib().events();
    // Adding stops at the first event the queue refuses, so the answer is also the index of the
    // first one not queued. These events bypass the filters.
    if (action == gfAddEvents) {
        if (!events) return 0;
        int added = 0;
        while (added < count && queue.push(events[added])) ++added;
        return added;
    }
    if (action != gfPeekEvents && action != gfGetEvents) return 0;
    // Brings in what SDL has pending, so that the take sees current input. Because pumping belongs
    // to the main thread, peeking and getting do too; adding has returned before this point.
    lib().pumpEvents();
    // Peeking leaves the events queued. A null array is allowed and merely counts matches, up to
    // count.
    return queue.take(events, count, type, action == gfGetEvents);
}

GF_EXPORT int gfSDLWaitEvent(gfEvent* event) { return lib().waitEvent(event); }

GF_EXPORT int gfSDLPushEvent(const gfEvent* event) {
    // Does not pump and skips the filters, so it can be called from any thread. It answers 0 for a
    // null event or a full queue.
    return event && lib().events().push(*event) ? 1 : 0;
}

GF_EXPORT void gfSDLAddEventFilter(gfEventFilter filter, void* context) {
    lib().events().addFilter(filter, context);
}

GF_EXPORT void gfSDLRemoveEventFilter(gfEventFilter filter, void* context) {
    lib().events().removeFilter(filter, context);
}

// Textures

// Whatever masks are asked for, the texture keeps the library's one pixel format and says so.
GF_EXPORT gfTexture* gfSDLCreateTexture(int w, int h, int, uint32_t, uint32_t, uint32_t,
                                        uint32_t) {
    return gfTextures::create(w, h);
}

GF_EXPORT gfTexture* gfSDLCreateTextureFrom(const void* pixels, int w, int h, int bpp, int pitch,
                                            uint32_t rMask, uint32_t gMask, uint32_t bMask,
                                            uint32_t aMask) {
    return gfTextures::createFrom(pixels, w, h, bpp, pitch, rMask, gMask, bMask, aMask);
}

GF_EXPORT gfTexture* gfSDLLoadTexture(const wchar_t* name) {
    // Reads through the program's file functions, so those must be set beforehand; without them
    // the load answers null.
    return vek::gfImageFiles::load(lib().files(), name);
}

GF_EXPORT int gfSDLSaveTexture(gfTexture* texture, const wchar_t* name) {
    // Answers 0 for a texture that cannot be drawn or has no area, as well as for a failed
    // encoding or write.
    return vek::gfImageFiles::savePng(lib().files(), texture, name) ? 1 : 0;
}

GF_EXPORT void gfSDLFreeTexture(gfTexture* texture) { lib().freeTexture(texture); }

// Pixels are always in memory; locking only tells whether there are any, and marks a screen
// texture about to be written as changed.
GF_EXPORT int gfSDLLockTexture(gfTexture* texture) {
    // Zero means success here and -1 failure, unlike the entries that answer 1 for success.
    if (!texture || !texture->pixels) return -1;
    lib().noteDirectWrites(texture);
    return 0;
}

// Noted again after the writing, since a present between lock and unlock may already have used up
// the first note.
GF_EXPORT void gfSDLUnlockTexture(gfTexture* texture) { lib().noteDirectWrites(texture); }

GF_EXPORT gfTexture* gfSDLRotateTexture(gfTexture* texture, float angle, int smooth) {
    // Rotation and scaling are the general transform with the other part neutral: scale 1 here,
    // angle 0 below.
    return vek::gfTransformer::transform(texture, angle, 1.0f, 1.0f, smooth != 0);
}

GF_EXPORT gfTexture* gfSDLScaleTexture(gfTexture* texture, float sx, float sy, int smooth) {
    return vek::gfTransformer::transform(texture, 0.0f, sx, sy, smooth != 0);
}

GF_EXPORT gfTexture* gfSDLTransformTexture(gfTexture* texture, float angle, float sx, float sy,
                                           int smooth) {
    return vek::gfTransformer::transform(texture, angle, sx, sy, smooth != 0);
}

// Time

GF_EXPORT uint32_t gfSDLGetTicks() { return SDL_GetTicks(); }

GF_EXPORT void gfSDLSleep(uint32_t ms) { SDL_Delay(ms); }

// The timer hands the callback its param as a 32-bit value; the flags are not needed.
GF_EXPORT int gfSDLSetTimer(uint32_t interval, gfTimerCallback callback, void* param, int) {
    // Only the low 32 bits of param are kept, so on a 64-bit platform it can carry a number but
    // not a pointer.
    return lib().timers().add(interval, callback,
                              static_cast<uint32_t>(reinterpret_cast<uintptr_t>(param)));
}

GF_EXPORT int gfSDLRemoveTimer(int id) { return lib().timers().remove(id) ? 1 : 0; }

// Every entry above must match its declaration in the interface.
#define GF_CHECK_SIGNATURE(name, result, params, args) \
    static_assert(std::is_same_v<decltype(&name), result(*) params>, #name);
// Has to follow the definitions, since it takes the address of each listed entry. A changed
// parameter or result type then stops the build, naming the entry, instead of failing at the
// caller.
GF_ENTRY_POINTS(GF_CHECK_SIGNATURE)
