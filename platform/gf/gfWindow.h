// The one window and the screen texture that the program draws into. Where graphics hardware
// draws, an SDL renderer with a logical size shows the picture, so that full screen scales and
// letterboxes it; elsewhere the window's own surface does, scaled and letterboxed alike.
#pragma once

#include <SDL.h>

#include "gfApi.h"
#include "gfChangedArea.h"
#include "gfPictureFit.h"
#include "gfSurfacePresenter.h"

namespace vek {

class gfWindow {
public:
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;

    ~gfWindow();

    // Opens the window (hidden until shown) as the settings ask; false when SDL cannot.
    bool open(const gfWindowSettings& settings);
    void show(bool visible);
    // Switches between desktop full screen and a window of the picture's size; the screen
    // texture becomes a new one holding the same picture, and the library's reference to the old
    // one is dropped.
    bool setMode(int mode);
    // Uploads the parts of the screen texture that changed and shows the picture; does nothing
    // at all when nothing changed and the window needs no repainting.
    bool present();

    // The screen texture's pixels inside r changed (drawing, clearing, copying into it).
    void markChanged(const gfPixelRect& r) { changed_.add(r); }
    void markAllChanged();
    // The window must be painted again though the picture did not change (it was exposed,
    // resized or shown).
    void markExposed() { exposed_ = true; }

    gfTexture* screen() const { return screen_; }
    SDL_Window* sdlWindow() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The mouse in logical pixels, kept inside the picture; answers the button bits.
    int mouse(int* x, int* y) const;
    void moveMouse(int x, int y) const;
    // A point in logical pixels kept inside the picture.
    void clampToPicture(int* x, int* y) const;
    // A mouse event's window point in logical pixels, kept inside the picture (a renderer has
    // already brought its events' points to logical pixels).
    void eventToPicture(int* x, int* y) const;

private:
    void showWindowed();
    void coverScreen();
    bool keepsItsPicture() const;
    gfPictureFit fit() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* stream_ = nullptr;
    gfSurfacePresenter surface_;  // presents when there is no renderer
    gfTexture* screen_ = nullptr;
    gfChangedArea changed_;
    bool exposed_ = true;
    bool softwareRenderer_ = false;
    bool coversScreen_ = false;  // full screen as a plain window over the whole screen
    int windowedX_ = 0, windowedY_ = 0;  // where the window stood before it covered the screen
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace vek
