// An integer rectangle (x, y, w, h) covering columns x..x+w-1 and rows y..y+h-1.
#pragma once

#include <cstdint>

namespace vek {

// The logical screen every document is drawn on.
inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;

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
    void unite(const xuiRect& other);
    // Shrinks this rectangle to the part it shares with other. The size is clamped at 0 and the
    // position is the larger of the two even when nothing overlaps.
    void intersect(const xuiRect& other);

    bool contains(const xuiRect& other) const;
    // Half-open: the left column and top row are inside, the right and bottom ones are not.
    bool containsPoint(int32_t px, int32_t py) const;
    bool overlaps(const xuiRect& other) const;

    xuiRect offsetBy(int32_t dx, int32_t dy) const { return {x + dx, y + dy, w, h}; }
    static xuiRect intersection(xuiRect a, const xuiRect& b);
};

inline constexpr xuiRect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

}  // namespace vek
