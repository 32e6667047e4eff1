/*
 * Works out unions and intersections on edges rather than sizes: right and bottom are combined
 * with min and max, then turned back into a width and height. The containment tests compare the
 * same edges, and overlaps asks whether the intersection is empty.
 */
#include "xuiRect.h"

#include <algorithm>

namespace vek {

void xuiRect::unite(const xuiRect& other) {
    // An empty rectangle still has a position, which would otherwise stretch the union towards it.
    if (other.isEmpty()) return;
    if (isEmpty()) {
        *this = other;
        return;
    }
    int32_t left = std::min(x, other.x);
    int32_t top = std::min(y, other.y);
    int32_t farRight = std::max(right(), other.right());
    int32_t farBottom = std::max(bottom(), other.bottom());
    *this = {left, top, farRight - left, farBottom - top};
}

void xuiRect::intersect(const xuiRect& other) {
    if (other.isEmpty()) {
        *this = {};
        return;
    }
    int32_t left = std::max(x, other.x);
    int32_t top = std::max(y, other.y);
    int32_t nearRight = std::min(right(), other.right());
    int32_t nearBottom = std::min(bottom(), other.bottom());
    *this = {left, top, std::max(0, nearRight - left), std::max(0, nearBottom - top)};
}

bool xuiRect::contains(const xuiRect& other) const {
    // An empty other passes too when its edges lie within.
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

bool xuiRect::containsPoint(int32_t px, int32_t py) const {
    return x <= px && px < right() && y <= py && py < bottom();
}

bool xuiRect::overlaps(const xuiRect& other) const {
    return !intersection(*this, other).isEmpty();
}

xuiRect xuiRect::intersection(xuiRect a, const xuiRect& b) {
    a.intersect(b);
    return a;
}

}  // namespace vek
