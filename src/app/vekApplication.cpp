#include "vekApplication.h"

namespace vek {

void vekApplication::frameTick() { gfSDLFlip(display); }

void vekApplication::setFullscreen(bool on) {
    if (!display) return;
    fullscreen = on;
    // The mode switch makes a new screen texture; drawing that went to the old screen goes to the
    // new one, and an off-screen target stays selected.
    gfTexture* previous = gfSDLSetRenderTarget(nullptr);
    bool previousWasScreen = screenTexture && previous == screenTexture->getTexture();
    gfSDLDisplayMode(display, on ? gfFullscreen : gfWindowed);
    if (screenTexture) screenTexture->wrap(gfSDLGetRenderTarget());
    gfSDLSetRenderTarget(previousWasScreen ? nullptr : previous);
    if (on) gfSDLMoveMouse(400, 300);
}

}  // namespace vek
