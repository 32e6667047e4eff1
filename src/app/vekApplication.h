// The one application object: owns the display, the screen texture and the frame; the shell
// hands it every frame, input event and window reaction.
#pragma once

#include "gf.h"
#include "xuiTexture.h"
#include "xuiEvent.h"

namespace vek {

class vekApplication {
public:
    virtual ~vekApplication() = default;

    // The second start-up phase, once the display is open.
    virtual void initialize() {}
    virtual void shutdown() {}

    // One frame: presents the screen texture.
    virtual void frameTick();
    virtual void routeInput(const xuiEvent& event) { (void)event; }
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void setFullscreen(bool on);
    virtual void savePlayer(bool force) { (void)force; }

    int width = 800;
    int height = 600;
    bool quitRequested = false;
    bool fullscreen = false;
    gfDisplay* display = nullptr;
    xuiTexture* screenTexture = nullptr;  // wraps the display's render target; owned
};

}  // namespace vek
