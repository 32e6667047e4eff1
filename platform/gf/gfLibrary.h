// The library's state behind its entry points: SDL start-up, the window, the drawing state
// (render target, bound texture, features), the event queue, timers, cursors and file access.
#pragma once

#include <memory>

#include "gfApi.h"
#include "gfCursors.h"
#include "gfEventQueue.h"
#include "gfEventTranslator.h"
#include "gfFileCallbacks.h"
#include "gfRasterizer.h"
#include "gfTimers.h"
#include "gfWindow.h"

namespace vek {

class gfLibrary {
public:
    static gfLibrary& instance();

    bool initialize();
    void terminate();
    bool initialized() const { return initialized_; }

    gfDisplay* openDisplay(int width, int height);
    void closeDisplay(gfDisplay* display);
    gfWindow* window(gfDisplay* display) const;
    gfWindow* window() const { return window_.get(); }
    gfDisplay* display() const;
    bool setDisplayMode(gfDisplay* display, int mode);

    // Drawing state.
    gfTexture* setRenderTarget(gfTexture* target);
    gfTexture* renderTarget() const { return target_; }
    void bind(gfTexture* texture) { bound_ = texture; }
    void enable(int feature) { features_ |= feature; }
    void disable(int feature) { features_ &= ~feature; }
    void draw(const gfGeometry& quad);
    // The program is about to write or has written the texture's pixels itself.
    void noteDirectWrites(const gfTexture* texture);
    void setClearColour(uint32_t argb) { clearColour_ = argb; }
    void clear();
    // Forgets a texture about to be freed wherever the drawing state refers to it.
    void forget(gfTexture* texture);
    void freeTexture(gfTexture* texture);

    // Events: pumping SDL needs the main thread and an initialised library.
    void pumpEvents();
    int waitEvent(gfEvent* event);

    gfEventQueue& events() { return events_; }
    gfTimers& timers() { return timers_; }
    gfCursors& cursors() { return cursors_; }
    gfFileCallbacks& files() { return files_; }

    // The program's callbacks asked when the display opens.
    void setWindowClassCallback(gfWindowClassCallback callback, void* context) {
        windowClassCallback_ = callback;
        windowClassContext_ = context;
    }
    void setOpenDisplayCallback(gfOpenDisplayCallback callback, void* context) {
        openDisplayCallback_ = callback;
        openDisplayContext_ = context;
    }

private:
    // What changed in the screen texture is uploaded at the next flip.
    void noteChange(const gfTexture* texture, const gfPixelRect& changed);

    gfWindowClassCallback windowClassCallback_ = nullptr;
    void* windowClassContext_ = nullptr;
    gfOpenDisplayCallback openDisplayCallback_ = nullptr;
    void* openDisplayContext_ = nullptr;
    bool initialized_ = false;
    std::unique_ptr<gfWindow> window_;
    gfTexture* target_ = nullptr;
    gfTexture* bound_ = nullptr;
    int features_ = 0;
    uint32_t clearColour_ = 0xFF000000u;
    gfRasterizer rasterizer_;
    gfEventQueue events_;
    gfEventTranslator translator_;
    gfTimers timers_;
    gfCursors cursors_;
    gfFileCallbacks files_;
};

}  // namespace vek
