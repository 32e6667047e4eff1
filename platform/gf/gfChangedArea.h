// The parts of the screen texture that changed since it was last shown: a few rectangles, so
// that sprites far apart are uploaded one by one rather than as the box around them all.
#pragma once

#include <vector>

#include "gfTextures.h"

namespace vek {

class gfChangedArea {
public:
    // Beyond this many rectangles a new one joins the rectangle it enlarges least.
    static constexpr size_t kMaxRectangles = 16;

    void add(const gfPixelRect& r);
    void clear() { rects_.clear(); }
    bool empty() const { return rects_.empty(); }
    const std::vector<gfPixelRect>& rects() const { return rects_; }

private:
    std::vector<gfPixelRect> rects_;
};

}  // namespace vek
