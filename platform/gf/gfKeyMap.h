// Translation of SDL2 key codes and modifier states into the SDL 1.2 numbers the program knows.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>

namespace vek {

class gfKeyMap {
public:
    // One past the highest SDL 1.2 key symbol.
    static constexpr int kLegacyKeyCount = 323;

    // The SDL 1.2 key symbol for a key, 0 for keys it had no symbol for.
    static int32_t legacySymbol(SDL_Keycode key);

    // The SDL 1.2 modifier bits for a modifier state.
    static int32_t legacyModifiers(uint16_t modifiers);
};

}  // namespace vek
