/*
 * Turns SDL2 key codes and modifier states into SDL 1.2 numbers with two constant tables and no
 * other state. Key codes from 1 to 127 pass through unchanged and the rest are looked up by a
 * linear scan, while a modifier state is rebuilt bit by bit.
 */
#include "gfKeyMap.h"

#include <SDL_keyboard.h>

namespace vek {

namespace {

struct KeyPair {
    SDL_Keycode key;
    int32_t legacy;
};

// Keys whose SDL2 code is not their SDL 1.2 symbol.
constexpr KeyPair kKeys[] = {
    {SDLK_KP_0, 256},      {SDLK_KP_1, 257},        {SDLK_KP_2, 258},
    {SDLK_KP_3, 259},      {SDLK_KP_4, 260},        {SDLK_KP_5, 261},
    {SDLK_KP_6, 262},      {SDLK_KP_7, 263},        {SDLK_KP_8, 264},
    {SDLK_KP_9, 265},      {SDLK_KP_PERIOD, 266},   {SDLK_KP_DIVIDE, 267},
    {SDLK_KP_MULTIPLY, 268}, {SDLK_KP_MINUS, 269},  {SDLK_KP_PLUS, 270},
    {SDLK_KP_ENTER, 271},  {SDLK_KP_EQUALS, 272},   {SDLK_UP, 273},
    {SDLK_DOWN, 274},      {SDLK_RIGHT, 275},       {SDLK_LEFT, 276},
    {SDLK_INSERT, 277},    {SDLK_HOME, 278},        {SDLK_END, 279},
    {SDLK_PAGEUP, 280},    {SDLK_PAGEDOWN, 281},    {SDLK_F1, 282},
    {SDLK_F2, 283},        {SDLK_F3, 284},          {SDLK_F4, 285},
    {SDLK_F5, 286},        {SDLK_F6, 287},          {SDLK_F7, 288},
    {SDLK_F8, 289},        {SDLK_F9, 290},          {SDLK_F10, 291},
    {SDLK_F11, 292},       {SDLK_F12, 293},         {SDLK_F13, 294},
    {SDLK_F14, 295},       {SDLK_F15, 296},         {SDLK_NUMLOCKCLEAR, 300},
    {SDLK_CAPSLOCK, 301},  {SDLK_SCROLLLOCK, 302},  {SDLK_RSHIFT, 303},
    {SDLK_LSHIFT, 304},    {SDLK_RCTRL, 305},       {SDLK_LCTRL, 306},
    {SDLK_RALT, 307},      {SDLK_LALT, 308},        {SDLK_LGUI, 311},
    {SDLK_RGUI, 312},      {SDLK_MODE, 313},        {SDLK_HELP, 315},
    {SDLK_PRINTSCREEN, 316}, {SDLK_SYSREQ, 317},    {SDLK_PAUSE, 19},
    {SDLK_MENU, 319},      {SDLK_POWER, 320},       {SDLK_UNDO, 322},
    {SDLK_CLEAR, 12},
};

struct ModPair {
    uint16_t modern;
    int32_t legacy;
};

constexpr ModPair kModifiers[] = {
    {KMOD_LSHIFT, 0x1},   {KMOD_RSHIFT, 0x2},   {KMOD_LCTRL, 0x40},  {KMOD_RCTRL, 0x80},
    {KMOD_LALT, 0x100},   {KMOD_RALT, 0x200},   {KMOD_LGUI, 0x400},  {KMOD_RGUI, 0x800},
    {KMOD_NUM, 0x1000},   {KMOD_CAPS, 0x2000},  {KMOD_MODE, 0x4000},
};

}  // namespace

int32_t gfKeyMap::legacySymbol(SDL_Keycode key) {
    // Printable keys, backspace, tab, return, escape, space and delete share their ASCII code.
    if (key > 0 && key < 128) return key;
    // SDL2 builds the codes of keys without a character from their scancode with bit 30 set, so
    // they lie far above 127 and reach this scan. That is how Pause can become 19 and Clear 12,
    // although both results are in the ASCII range.
    for (const KeyPair& pair : kKeys)
        if (pair.key == key) return pair.legacy;
    // Character keys from 128 up, such as 233 for é, have no row and end here too.
    return 0;
}

int32_t gfKeyMap::legacyModifiers(uint16_t modifiers) {
    int32_t bits = 0;
    // Several modifiers may be held at once, so the loop doesn't stop at a match: left Ctrl with
    // Num Lock gives 0x40 | 0x1000 = 0x1040. A bit without a row is dropped.
    for (const ModPair& pair : kModifiers)
        if (modifiers & pair.modern) bits |= pair.legacy;
    return bits;
}

}  // namespace vek
