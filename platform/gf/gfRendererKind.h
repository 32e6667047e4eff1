// Whether an SDL renderer draws with graphics hardware. SDL calls its GL renderers accelerated
// whatever stands behind them; Mesa's software rasterizers (on a virtual X server, a virtual
// machine, a remote desktop) draw on the processor, and drawing the whole picture as a texture
// for every present then costs far more than the window's own surface.
#pragma once

#include <SDL.h>

namespace vek {

class gfRendererKind {
public:
    static bool drawsInHardware(SDL_Renderer* renderer);
    // Whether the user named the renderer to use (SDL's render-driver hint): it is used as it is.
    static bool askedForByName();
    // Whether a GL renderer string names a rasterizer that runs on the processor.
    static bool namesSoftwareRasterizer(const char* glRenderer);
};

}  // namespace vek
