/*
 * Translates one display-library record into the framework's event by switching on the library's
 * type number and reading only the union member that belongs to that type. Fields that a kind does
 * not carry keep the defaults of a fresh event.
 */
#include "xuiEvent.h"

namespace vek {

void xuiEvent::fromDisplayEvent(xuiEvent* out, const gfEvent* in) {
    *out = xuiEvent();
    switch (in->type) {
    case gfKeyDown:
    case gfKeyUp:
        // The two numberings differ, so types are mapped and not copied: gfKeyDown is 2, but 2 in
        // the framework's numbering is xuiKeyUp.
        out->type = in->type == gfKeyDown ? xuiKeyDown : xuiKeyUp;
        out->device = in->key.device;
        out->state = in->key.state;
        out->key = in->key.sym;
        out->modifiers = in->key.mod;
        out->character = in->key.character;
        break;
    case gfMouseMotion:
        out->type = xuiMouseMotion;
        out->device = in->motion.device;
        out->state = in->motion.state;
        out->x = in->motion.x;
        out->y = in->motion.y;
        out->xrel = in->motion.xrel;
        out->yrel = in->motion.yrel;
        break;
    case gfMouseButtonDown:
    case gfMouseButtonUp:
        out->type = in->type == gfMouseButtonDown ? xuiMouseButtonDown : xuiMouseButtonUp;
        out->device = in->button.device;
        out->button = in->button.button;
        out->state = in->button.state;
        out->x = in->button.x;
        out->y = in->button.y;
        break;
    case gfJoyAxisMotion:
        out->type = xuiJoyAxis;
        out->device = in->jaxis.device;
        out->axis = in->jaxis.axis;
        out->value = in->jaxis.value;
        break;
    case gfJoyButtonDown:
    case gfJoyButtonUp:
        out->type = in->type == gfJoyButtonDown ? xuiJoyButtonDown : xuiJoyButtonUp;
        out->device = in->jbutton.device;
        out->button = in->jbutton.button;
        out->state = in->jbutton.state;
        break;
    // Ball, hat, quit, window-system and tick events leave with type xuiNoEvent from the reset
    // above.
    default:
        break;
    }
}

}  // namespace vek
