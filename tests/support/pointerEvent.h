// Pointer events for tests that send input through the scene graph.
#pragma once

#include <cstdint>

#include "xuiEvent.h"

namespace vek::test {

// A pointer event at (x, y); held sets the left button's bit of a motion's button state.
inline xuiEvent pointerEvent(int type, int x, int y, uint8_t button = 1, bool held = false) {
    xuiEvent ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    ev.state = held ? 1 : 0;
    return ev;
}

}  // namespace vek::test
