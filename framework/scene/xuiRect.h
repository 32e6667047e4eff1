// An integer rectangle (x, y, w, h) covering columns x..x+w-1 and rows y..y+h-1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vek {

// The logical screen every document is drawn on.
inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;
// Positions summed over a tree (container offsets, moved rectangles) are held within this, so
// that adding a size or another position to one can never overflow.
inline constexpr int32_t kCoordinateLimit = 1 << 28;

struct xuiRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    bool operator==(const xuiRect&) const = default;

    int32_t right() const { return x + w; }
    int32_t bottom() const { return y + h; }
    bool isEmpty() const { return w < 1 || h < 1; }

    // Grows this rectangle to cover other as well; empty rectangles add nothing.
    void unite(const xuiRect& other) {
        if (other.isEmpty()) return;
        if (isEmpty()) {
            *this = other;
            return;
        }
        int32_t left = std::min(x, other.x), top = std::min(y, other.y);
        *this = {left, top, std::max(right(), other.right()) - left,
                 std::max(bottom(), other.bottom()) - top};
    }

    // Shrinks this rectangle to the part it shares with other. The size is clamped at 0 and the
    // position is the larger of the two even when nothing overlaps.
    void intersect(const xuiRect& other) {
        if (other.isEmpty()) {
            *this = {};
            return;
        }
        int32_t left = std::max(x, other.x), top = std::max(y, other.y);
        *this = {left, top, std::max(0, std::min(right(), other.right()) - left),
                 std::max(0, std::min(bottom(), other.bottom()) - top)};
    }

    bool contains(const xuiRect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y &&
               other.bottom() <= bottom();
    }

    // Half-open: the left column and top row are inside, the right and bottom ones are not.
    bool containsPoint(int32_t px, int32_t py) const {
        return x <= px && px < right() && y <= py && py < bottom();
    }

    bool overlaps(const xuiRect& other) const { return !intersection(*this, other).isEmpty(); }

    xuiRect offsetBy(int32_t dx, int32_t dy) const { return {clampedSum(x, dx), clampedSum(y, dy), w, h}; }

    // a + b held to the coordinate limit.
    static constexpr int32_t clampedSum(int32_t a, int32_t b) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, -kCoordinateLimit, kCoordinateLimit));
    }

    static xuiRect intersection(xuiRect a, const xuiRect& b) {
        a.intersect(b);
        return a;
    }
};

inline constexpr xuiRect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

}  // namespace vek
