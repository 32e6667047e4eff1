// Pointer and key events for tests that send input through the scene graph.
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

// A key press with the character it typed (0 for none) and the modifier bits held.
inline xuiEvent keyPressEvent(int symbol, uint8_t character = 0, int modifiers = 0) {
    xuiEvent ev;
    ev.type = xuiKeyDown;
    ev.state = 1;
    ev.key = symbol;
    ev.character = character;
    ev.modifiers = modifiers;
    return ev;
}

}  // namespace vek::test
