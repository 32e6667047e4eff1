// The framework's input event: the display library's record with framework type numbers and
// signed coordinates, so that positions left of or above a container stay negative.
#pragma once

#include <cstdint>

#include "gfApi.h"

namespace vek {

enum xuiEventType : int32_t {
    xuiNoEvent = 0,
    xuiKeyDown = 1,
    xuiKeyUp = 2,
    xuiMouseMotion = 3,
    xuiMouseButtonDown = 4,
    xuiMouseButtonUp = 5,
    xuiJoyAxis = 6,
    xuiJoyButtonDown = 7,
    xuiJoyButtonUp = 8,
};

struct xuiEvent {
    int32_t type = xuiNoEvent;
    uint8_t device = 0;
    uint8_t state = 0;   // key: bit 0 pressed; motion: button bits; button: pressed
    uint8_t button = 0;  // mouse or joystick button number (1 = left)
    uint8_t axis = 0;    // joystick axis
    int32_t x = 0, y = 0;
    int32_t xrel = 0, yrel = 0;
    int32_t key = 0;        // SDL 1.2 key symbol
    int32_t modifiers = 0;  // SDL 1.2 modifier bits
    uint8_t character = 0;  // the typed character, 0 when none
    int16_t value = 0;      // joystick axis value

    // Converts a display-library event; the type stays 0 for kinds the framework does not know.
    static void fromDisplayEvent(xuiEvent* out, const gfEvent* in);
};

}  // namespace vek
