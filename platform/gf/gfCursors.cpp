/*
 * Hands out cursor handles and keeps them in a set, which decides whether a handle passed back is
 * still known. Handles are owned here and end with free or the destructor.
 */
#include "gfCursors.h"

extern "C" struct gfCursor {
    SDL_Cursor* system;
};

namespace vek {

namespace {

constexpr int kMaxCursorSide = 256;

}  // namespace

gfCursors::~gfCursors() { freeAll(); }

gfCursor* gfCursors::create(const uint8_t* data, const uint8_t* mask, int w, int h, int hotX,
                            int hotY) {
    // SDL wants whole bytes per row.
    if (!data || !mask || w <= 0 || h <= 0 || w % 8 != 0 || w > kMaxCursorSide ||
        h > kMaxCursorSide || hotX < 0 || hotY < 0 || hotX >= w || hotY >= h)
        return nullptr;
    // The system cursor may be null here; the handle is kept all the same, and later uses test for
    // it.
    auto* cursor = new gfCursor{SDL_CreateCursor(data, mask, w, h, hotX, hotY)};
    cursors_.insert(cursor);
    return cursor;
}

void gfCursors::free(gfCursor* cursor) {
    // Erasing first makes a null, unknown or already freed handle a no-op.
    if (!cursors_.erase(cursor)) return;
    if (current_ == cursor) {
        // The default cursor takes over before the selected one is destroyed.
        SDL_SetCursor(SDL_GetDefaultCursor());
        current_ = nullptr;
    }
    if (cursor->system) SDL_FreeCursor(cursor->system);
    delete cursor;
}

void gfCursors::select(gfCursor* cursor) {
    if (cursor && !cursors_.count(cursor)) return;
    current_ = cursor;
    SDL_Cursor* system = cursor ? cursor->system : SDL_GetDefaultCursor();
    if (system) SDL_SetCursor(system);
}

bool gfCursors::show(bool visible) {
    bool before = this->visible();
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    return before;
}

bool gfCursors::visible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

// Each free removes its handle from the set, so begin is fetched anew.
void gfCursors::freeAll() {
    while (!cursors_.empty()) free(*cursors_.begin());
}

}  // namespace vek
