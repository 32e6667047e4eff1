// What the desktop around the window can do for it.
#pragma once

#include <SDL.h>

namespace vek {

class gfDesktop {
public:
    // Whether asking SDL for full screen makes the window cover the screen. Under X11 that is the
    // window manager's to do: with none running that supports it (a bare X server, a virtual
    // display), SDL takes the window for full screen while the X window keeps its size, and
    // would draw and map the mouse as if it covered the screen.
    static bool grantsFullscreen(SDL_Window* window);
};

}  // namespace vek
