/*
 * Merges changed rectangles into a list of at most kMaxRectangles. A new one is dropped if already
 * covered, widens the first entry it meets, is appended while there is room, and otherwise widens
 * the entry whose area grows least. Nothing shrinks before clear, so all that was added stays
 * covered, though widened entries may overlap.
 */
#include "gfChangedArea.h"

#include <algorithm>
#include <cstdint>

namespace vek {

namespace {

gfPixelRect united(const gfPixelRect& a, const gfPixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

int64_t area(const gfPixelRect& r) { return int64_t{r.x1 - r.x0} * (r.y1 - r.y0); }

bool contains(const gfPixelRect& outer, const gfPixelRect& inner) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Sharing pixels or an edge: the two upload as one at no extra cost.
bool meets(const gfPixelRect& a, const gfPixelRect& b) {
    // Right and bottom ends are exclusive, so 0..10 and 10..20 meet at 10.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

void gfChangedArea::add(const gfPixelRect& r) {
    if (r.empty()) return;
    for (gfPixelRect& each : rects_) {
        if (contains(each, r)) return;
        if (meets(each, r)) {
            each = united(each, r);
            return;
        }
    }
    if (rects_.size() < kMaxRectangles) {
        rects_.push_back(r);
        return;
    }
    auto growth = [&](const gfPixelRect& each) { return area(united(each, r)) - area(each); };
    auto least = std::min_element(rects_.begin(), rects_.end(),
                                  [&](const gfPixelRect& a, const gfPixelRect& b) { return growth(a) < growth(b); });
    *least = united(*least, r);
}

}  // namespace vek
