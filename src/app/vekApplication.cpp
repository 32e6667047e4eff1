#include "vekApplication.h"

namespace vek {

void vekApplication::frameTick() { gfSDLFlip(display); }

void vekApplication::setFullscreen(bool on) {
    if (!display) return;
    fullscreen = on;
    gfSDLDisplayMode(display, on ? gfFullscreen : gfWindowed);
    // The mode switch makes a new screen texture.
    if (screenTexture) gfSDLFreeTexture(screenTexture);
    screenTexture = gfSDLGetRenderTarget();
    if (screenTexture) ++screenTexture->refCount;
    if (on) gfSDLMoveMouse(400, 300);
}

}  // namespace vek
