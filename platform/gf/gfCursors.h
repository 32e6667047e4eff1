// System cursors made from 1-bit data and mask pictures.
#pragma once

#include <SDL.h>

#include <set>

#include "gfApi.h"

namespace vek {

class gfCursors {
public:
    ~gfCursors();

    // A cursor handle, null for unusable arguments. The handle stays valid even where the video
    // driver has no cursors (as the dummy driver), so the program's bookkeeping still works.
    gfCursor* create(const uint8_t* data, const uint8_t* mask, int w, int h, int hotX, int hotY);
    void free(gfCursor* cursor);
    void select(gfCursor* cursor);
    gfCursor* current() const { return current_; }
    // Answers whether the cursor was shown before.
    bool show(bool visible);
    bool visible() const;
    void freeAll();

private:
    std::set<gfCursor*> cursors_;
    gfCursor* current_ = nullptr;
};

}  // namespace vek
