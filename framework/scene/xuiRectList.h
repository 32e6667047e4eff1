// A region as an ordered list of disjoint rectangles; the order is the order of drawing.
#pragma once

#include <cstddef>
#include <vector>

#include "xuiRect.h"

namespace vek {

class xuiRectList {
public:
    using const_iterator = std::vector<xuiRect>::const_iterator;

    // Adds r so that the list stays disjoint: r is dropped when already covered, merged with a
    // neighbour of the same column or row, or else the rectangles it overlaps are cut around it.
    void addRect(const xuiRect& r);
    void addRects(const xuiRectList& other);
    void clipTo(const xuiRect& r);
    // Keeps every non-empty intersection of a rectangle of other with one of this list.
    void intersectWith(const xuiRectList& other);
    void offset(int32_t dx, int32_t dy);
    void clipToScreen();

    void clear() { rects.clear(); }
    bool isEmpty() const { return rects.empty(); }
    std::size_t size() const { return rects.size(); }
    const xuiRect& operator[](std::size_t i) const { return rects[i]; }
    const_iterator begin() const { return rects.begin(); }
    const_iterator end() const { return rects.end(); }
    const std::vector<xuiRect>& items() const { return rects; }

private:
    bool mergedWithNeighbour(const xuiRect& r);
    void cutAround(const xuiRect& r);

    std::vector<xuiRect> rects;
};

}  // namespace vek
