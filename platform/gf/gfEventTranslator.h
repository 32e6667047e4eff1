// Turns SDL2 events into the library's events in SDL 1.2 numbering and layout.
#pragma once

#include <SDL.h>

#include <vector>

#include "gfApi.h"

namespace vek {

class gfEventQueue;
class gfWindow;

class gfEventTranslator {
public:
    // Window-system messages of the program's loop.
    static constexpr int32_t kActivateMessage = 0x86;
    static constexpr int32_t kSystemCommandMessage = 0x112;
    static constexpr int32_t kMaximizeCommand = 0xF030;
    // The legacy numbers of the extra mouse buttons; 4 and 5 are the wheel.
    static constexpr uint8_t kWheelUp = 4, kWheelDown = 5, kExtraButton1 = 6, kExtraButton2 = 7;

    // Moves every pending SDL event into the queue, and tells the window when it must be
    // painted again. Main thread only.
    void pump(gfEventQueue& queue, gfWindow* window);

    // The events one SDL event gives; next is the SDL event after it (or null), consumed when it
    // is the text that a key press typed.
    std::vector<gfEvent> translate(const SDL_Event& event, const SDL_Event* next, bool* usedNext,
                                   const gfWindow* window) const;

private:
    static void noteRepaint(const SDL_Event& event, gfWindow& window);

    std::vector<SDL_Event> pending_;
};

}  // namespace vek
