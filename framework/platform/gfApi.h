// The display library's interface: the records it exchanges with the program and its 59 entry
// points, shared by the binding (which resolves them by name) and by the library itself.
#pragma once

#include <cstdint>
#include <cwchar>

extern "C" {

struct gfDisplay;  // opaque: one window
struct gfCursor;   // opaque: one system cursor

// A picture with a reference count, laid out field by field as the program reads it.
struct gfTexture {
    int32_t reserved0;
    int32_t reserved4;
    int32_t bitsPerPixel;  // 8, 16, 24 or 32
    uint32_t rMask, gMask, bMask, aMask;
    uint8_t rShift, gShift, bShift, aShift;
    uint8_t rLoss, gLoss, bLoss, aLoss;
    int32_t refCount;  // 1 after creation
    int32_t reserved40;
    int32_t width;
    int32_t height;
    uint8_t alpha;  // opacity applied when the texture is drawn
    uint8_t reserved53[3];
    int32_t pitch;  // bytes per row
    int32_t reserved60[4];
    void* pixels;    // first pixel
    void* internal;  // the library's own data
};

// One corner of a quad: position in target pixels, texture coordinates in pixels of the bound
// texture, and the colour word red << 24 | green << 16 | blue << 8 | alpha.
struct gfVertex {
    float x, y;
    uint32_t reserved[4];
    float u, v;
    uint32_t colour;
};

// One axis-aligned quad: kind 4, top-left corner then bottom-right corner.
struct gfGeometry {
    int32_t kind;
    gfVertex corners[2];
};

// Filled by the program's open-display callback before the window opens.
struct gfWindowSettings {
    int32_t width, height, bitsPerPixel, mode;
    int32_t reserved[3];
    const char* title;
    int32_t last;
};

// Filled by the program's window-class callback.
struct gfWindowClass {
    int32_t iconId;
    int32_t reserved;
};

// The library's event types (SDL 1.2 numbering).
enum gfEventType : int32_t {
    gfNoEvent = 0,
    gfKeyDown = 2,
    gfKeyUp = 3,
    gfMouseMotion = 4,
    gfMouseButtonDown = 5,
    gfMouseButtonUp = 6,
    gfJoyAxisMotion = 7,
    gfJoyBallMotion = 8,
    gfJoyHatMotion = 9,
    gfJoyButtonDown = 10,
    gfJoyButtonUp = 11,
    gfQuit = 12,
    gfSysWM = 13,
    gfTick = 24,
};

// The actions of gfSDLPollEvents(buffer, count, action, type): gfGetEvents takes up to count
// queued events whose type equals `type` (0 = any) into the buffer, oldest first, and answers how
// many; gfPeekEvents copies them without removing; gfAddEvents queues count events from the
// buffer. The main loop's drain (buffer, 10, gfGetEvents, gfTick) thus removes ticks only.
// gfSDLPushEvent answers 1 when the event was queued, 0 when not.
enum gfEventAction : int32_t { gfAddEvents = 0, gfPeekEvents = 1, gfGetEvents = 2 };

struct gfKeyboardEvent {
    int32_t type;
    uint8_t device;
    uint8_t state;  // bit 0 set = pressed
    uint16_t reserved6;
    int32_t sym;        // SDL 1.2 key symbol
    int32_t mod;        // SDL 1.2 modifier bits
    uint8_t character;  // the character the key typed, 0 when none or above 255
    uint8_t reserved17[3];
};

struct gfMouseMotionEvent {
    int32_t type;
    uint8_t device;
    uint8_t state;  // button state bits, bit 0 = left
    uint16_t x, y;
    int16_t xrel, yrel;
    uint8_t reserved14[6];
};

struct gfMouseButtonEvent {
    int32_t type;
    uint8_t device;
    uint8_t button;  // 1 left, 2 middle, 3 right, 4 wheel up, 5 wheel down
    uint8_t state;
    uint8_t reserved7;
    uint16_t x, y;
    uint8_t reserved12[8];
};

struct gfJoyAxisEvent {
    int32_t type;
    uint8_t device;
    uint8_t axis;
    int16_t value;
    uint8_t reserved8[12];
};

struct gfJoyButtonEvent {
    int32_t type;
    uint8_t device;
    uint8_t button;
    uint8_t state;
    uint8_t reserved7[13];
};

// A window-system message: 0x86 activation (param 1 or 0), 0x112 system command (0xF030 maximize).
struct gfSysWMEvent {
    int32_t type;
    int32_t reserved4;
    int32_t message;
    int32_t param;
    int32_t reserved16;
};

struct gfUserEvent {
    int32_t type;
    int32_t code;
    uint32_t data1, data2;
    int32_t reserved16;
};

// The 20-byte event record.
union gfEvent {
    int32_t type;
    gfKeyboardEvent key;
    gfMouseMotionEvent motion;
    gfMouseButtonEvent button;
    gfJoyAxisEvent jaxis;
    gfJoyButtonEvent jbutton;
    gfSysWMEvent syswm;
    gfUserEvent user;
    uint8_t bytes[20];
};

// File operations the library uses to open files by name, so that names may carry a mount.
typedef void* (*gfOpenFn)(const wchar_t* path, const char* mode);
typedef int (*gfSeekFn)(void* handle, long offset, int origin);
typedef long (*gfReadFn)(void* buffer, long size, long count, void* handle);
typedef long (*gfWriteFn)(const void* buffer, long size, long count, void* handle);
typedef int (*gfCloseFn)(void* handle);

typedef void (*gfWindowClassCallback)(void* unused, gfWindowClass* record);
typedef void (*gfOpenDisplayCallback)(void* context, gfWindowSettings* settings);
// Runs on a thread of the library; answers the next interval, 0 stops the timer.
typedef uint32_t (*gfTimerCallback)(uint32_t param, uint32_t interval);
typedef int (*gfEventFilter)(void* context, const gfEvent* event);

}  // extern "C"

// The 59 entry points in table order: name, result type, parameters, argument names.
#define GF_ENTRY_POINTS(X)                                                                        \
    X(SDLInitialize, int, (const char* options), (options))                                       \
    X(SDLTerminate, void, (), ())                                                                 \
    X(gfSDLSetCallBacksForRWOps, void,                                                            \
      (gfOpenFn open, gfSeekFn seek, gfReadFn read, gfWriteFn write, gfCloseFn close),           \
      (open, seek, read, write, close))                                                           \
    X(gfSDLOpenDisplay, gfDisplay*, (int width, int height, int bpp, int flags),                  \
      (width, height, bpp, flags))                                                                \
    X(gfSDLCloseDisplay, void, (gfDisplay * display), (display))                                  \
    X(gfSDLDisplayMode, int, (gfDisplay * display, int mode), (display, mode))                    \
    X(gfSDLSetActiveDisplay, void, (gfDisplay * display), (display))                              \
    X(gfSDLGetActiveDisplay, gfDisplay*, (), ())                                                  \
    X(gfSDLUpdateRect, void, (gfDisplay * display, int x, int y, int w, int h),                   \
      (display, x, y, w, h))                                                                      \
    X(gfSDLUpdateRects, void, (gfDisplay * display, int count, const int* rects),                 \
      (display, count, rects))                                                                    \
    X(gfSDLFlip, int, (gfDisplay * display), (display))                                           \
    X(gfSDLShowDisplay, void, (gfDisplay * display, int show), (display, show))                   \
    X(gfSDLWINSetWindowClassCallback, void, (gfWindowClassCallback callback, void* context),      \
      (callback, context))                                                                        \
    X(gfSDLWINSetOpenDisplayCallback, void, (gfOpenDisplayCallback callback, void* context),      \
      (callback, context))                                                                        \
    X(gfSDLWINGetDisplayHWND, void*, (gfDisplay * display), (display))                            \
    X(gfSDLSetRenderTarget, gfTexture*, (gfTexture * target), (target))                           \
    X(gfSDLGetRenderTarget, gfTexture*, (), ())                                                   \
    X(gfSDLClearColor, void, (float r, float g, float b, float a), (r, g, b, a))                  \
    X(gfSDLClear, void, (), ())                                                                   \
    X(gfSDLSetClipRect, void, (float x, float y, float w, float h), (x, y, w, h))                 \
    X(gfSDLGetClipRect, void, (float* x, float* y, float* w, float* h), (x, y, w, h))             \
    X(gfSDLDrawGeometry, void, (const gfGeometry* geometry), (geometry))                          \
    X(gfSDLDrawGeometries, void, (const gfGeometry* geometries, int count), (geometries, count))  \
    X(gfSDLEnable, void, (int feature), (feature))                                                \
    X(gfSDLDisable, void, (int feature), (feature))                                               \
    X(gfSDLBlendMode, void, (int source, int destination), (source, destination))                 \
    X(gfSDLStretchMode, void, (int mode), (mode))                                                 \
    X(gfSDLFlushTextureCache, void, (), ())                                                       \
    X(gfSDLTextureCacheSize, int, (), ())                                                         \
    X(gfSDLBindTexture, void, (gfTexture * texture), (texture))                                   \
    X(gfSDLGetModState, int, (), ())                                                              \
    X(gfSDLGetKeyState, const uint8_t*, (int* count), (count))                                    \
    X(gfSDLGetMouseState, int, (int* x, int* y), (x, y))                                          \
    X(gfSDLMoveMouse, void, (int x, int y), (x, y))                                               \
    X(gfSDLCreateCursor, gfCursor*,                                                               \
      (const uint8_t* data, const uint8_t* mask, int w, int h, int hotX, int hotY),              \
      (data, mask, w, h, hotX, hotY))                                                             \
    X(gfSDLFreeCursor, void, (gfCursor * cursor), (cursor))                                       \
    X(gfSDLSetCursor, void, (gfCursor * cursor), (cursor))                                        \
    X(gfSDLGetCursor, gfCursor*, (), ())                                                          \
    X(gfSDLShowCursor, int, (int show), (show))                                                   \
    X(gfSDLIsCursorVisible, int, (), ())                                                          \
    X(gfSDLPollEvents, int, (gfEvent * events, int count, int action, int type),                 \
      (events, count, action, type))                                                              \
    X(gfSDLWaitEvent, int, (gfEvent * event), (event))                                            \
    X(gfSDLPushEvent, int, (const gfEvent* event), (event))                                       \
    X(gfSDLAddEventFilter, void, (gfEventFilter filter, void* context), (filter, context))        \
    X(gfSDLRemoveEventFilter, void, (gfEventFilter filter, void* context), (filter, context))     \
    X(gfSDLCreateTexture, gfTexture*,                                                             \
      (int w, int h, int bpp, uint32_t rMask, uint32_t gMask, uint32_t bMask, uint32_t aMask),   \
      (w, h, bpp, rMask, gMask, bMask, aMask))                                                    \
    X(gfSDLCreateTextureFrom, gfTexture*,                                                         \
      (const void* pixels, int w, int h, int bpp, int pitch, uint32_t rMask, uint32_t gMask,     \
       uint32_t bMask, uint32_t aMask),                                                           \
      (pixels, w, h, bpp, pitch, rMask, gMask, bMask, aMask))                                     \
    X(gfSDLLoadTexture, gfTexture*, (const wchar_t* name), (name))                                \
    X(gfSDLSaveTexture, int, (gfTexture * texture, const wchar_t* name), (texture, name))         \
    X(gfSDLFreeTexture, void, (gfTexture * texture), (texture))                                   \
    X(gfSDLLockTexture, int, (gfTexture * texture), (texture))                                    \
    X(gfSDLUnlockTexture, void, (gfTexture * texture), (texture))                                 \
    X(gfSDLRotateTexture, gfTexture*, (gfTexture * texture, float angle, int smooth),             \
      (texture, angle, smooth))                                                                   \
    X(gfSDLScaleTexture, gfTexture*, (gfTexture * texture, float sx, float sy, int smooth),       \
      (texture, sx, sy, smooth))                                                                  \
    X(gfSDLTransformTexture, gfTexture*,                                                          \
      (gfTexture * texture, float angle, float sx, float sy, int smooth),                        \
      (texture, angle, sx, sy, smooth))                                                           \
    X(gfSDLGetTicks, uint32_t, (), ())                                                            \
    X(gfSDLSleep, void, (uint32_t ms), (ms))                                                      \
    X(gfSDLSetTimer, int, (uint32_t interval, gfTimerCallback callback, void* param, int flags),  \
      (interval, callback, param, flags))                                                         \
    X(gfSDLRemoveTimer, int, (int id), (id))

// Feature numbers of gfSDLEnable / gfSDLDisable as the framework uses them.
enum gfFeature : int {
    gfFeatureTexture = 1,       // quads take their colours from the bound texture
    gfFeatureTextureAlpha = 4,  // textured quads blend with the colour word's low byte as opacity
    gfFeatureRawWrite = 32,     // the colour word is written unchanged, without blending
    gfFeatureSolidFill = 64,    // untextured quads blend their colour by its alpha
    gfFeatureBlend = 128,       // source-over blending that keeps the destination's alpha
};

// Display modes of gfSDLDisplayMode.
enum gfDisplayModeValue : int { gfFullscreen = 1, gfWindowed = 2 };

// The internal pixel format of every texture: 32-bit ARGB.
constexpr uint32_t gfPixelAMask = 0xFF000000u;
constexpr uint32_t gfPixelRMask = 0x00FF0000u;
constexpr uint32_t gfPixelGMask = 0x0000FF00u;
constexpr uint32_t gfPixelBMask = 0x000000FFu;

static_assert(sizeof(gfEvent) == 20, "the event record is 20 bytes");
static_assert(sizeof(gfVertex) == 36, "a corner is 36 bytes");
