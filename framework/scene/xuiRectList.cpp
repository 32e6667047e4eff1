/*
 * Keeps a region as rectangles that do not overlap. addRect first tries to absorb the new
 * rectangle into an existing one; failing that, cutAround splits what it overlaps and puts it
 * last. Both paths feed their results back through addRect, since a joined rectangle or a piece
 * may fit another neighbour. Clipping and intersecting write the list directly, as shrinking
 * disjoint rectangles cannot make them overlap.
 */
#include "xuiRectList.h"

#include <algorithm>
#include <array>

namespace vek {

namespace {

// Whether the span starting at start with length len touches or overlaps [first, first + size).
bool spanTouches(int32_t first, int32_t size, int32_t start, int32_t len) {
    int32_t last = start + len - 1;
    // With first 10 and size 5 this accepts 9 to 15, so a span starting at 15 touches and one
    // starting at 16 does not.
    auto near = [&](int32_t v) { return v >= first - 1 && v <= first + size; };
    return near(start) || near(last);
}

struct Span {
    int32_t start, end;  // end exclusive
};

// Splits [from, to) at the cut points that fall strictly inside it.
int splitSpan(int32_t from, int32_t to, int32_t cutA, int32_t cutB, std::array<Span, 3>& out) {
    // Cutting [0, 10) at 3 and 7 gives [0, 3), [3, 7) and [7, 10); cuts at 5 and 20 give two
    // spans. cutA must not exceed cutB.
    int count = 0;
    int32_t start = from;
    for (int32_t cut : {cutA, cutB}) {
        if (cut > start && cut < to) {
            out[count++] = {start, cut};
            start = cut;
        }
    }
    out[count++] = {start, to};
    return count;
}

}  // namespace

void xuiRectList::addRect(const xuiRect& r) {
    if (r.isEmpty()) return;
    if (mergedWithNeighbour(r)) return;
    cutAround(r);
}

bool xuiRectList::mergedWithNeighbour(const xuiRect& r) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const xuiRect existing = rects[i];
        if (!existing.isEmpty() && existing.contains(r)) return true;
        bool sameColumn = existing.x == r.x && existing.w == r.w;
        bool sameRow = existing.y == r.y && existing.h == r.h;
        bool merge = sameColumn ? spanTouches(existing.y, existing.h, r.y, r.h)
                                : sameRow && spanTouches(existing.x, existing.w, r.x, r.w);
        if (merge) {
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            xuiRect joined = existing;
            joined.unite(r);
            addRect(joined);
            // Returns at once, because the erase and the nested addRect have changed the list
            // under the index.
            return true;
        }
    }
    return false;
}

void xuiRectList::cutAround(const xuiRect& r) {
    std::vector<xuiRect> pieces;
    for (auto it = rects.begin(); it != rects.end();) {
        if (!it->overlaps(r)) {
            ++it;
            continue;
        }
        const xuiRect cut = *it;
        it = rects.erase(it);
        std::array<Span, 3> columns, rows;
        int columnCount = splitSpan(cut.x, cut.right(), r.x, r.right(), columns);
        int rowCount = splitSpan(cut.y, cut.bottom(), r.y, r.bottom(), rows);
        for (int c = 0; c < columnCount; ++c) {
            for (int w = 0; w < rowCount; ++w) {
                xuiRect piece{columns[c].start, rows[w].start, columns[c].end - columns[c].start,
                              rows[w].end - rows[w].start};
                // The cuts run along r's edges, so a piece lies wholly inside r or wholly outside
                // it: a 10 by 10 rectangle with a 4 by 4 r in its middle gives nine pieces and
                // keeps eight.
                if (!r.contains(piece)) pieces.push_back(piece);
            }
        }
    }
    // Added after the loop, since addRect changes the vector the loop iterates over.
    for (const xuiRect& piece : pieces) addRect(piece);
    rects.push_back(r);
}

void xuiRectList::addRects(const xuiRectList& other) {
    // Copied first: other may be this list.
    std::vector<xuiRect> incoming = other.rects;
    for (const xuiRect& r : incoming) addRect(r);
}

void xuiRectList::clipTo(const xuiRect& r) {
    for (xuiRect& each : rects) each.intersect(r);
    std::erase_if(rects, [](const xuiRect& each) { return each.isEmpty(); });
}

void xuiRectList::intersectWith(const xuiRectList& other) {
    std::vector<xuiRect> result;
    for (const xuiRect& outer : other.rects) {
        for (const xuiRect& inner : rects) {
            xuiRect common = xuiRect::intersection(inner, outer);
            if (!common.isEmpty()) result.push_back(common);
        }
    }
    rects = std::move(result);
}

void xuiRectList::offset(int32_t dx, int32_t dy) {
    for (xuiRect& each : rects) each = each.offsetBy(dx, dy);
}

void xuiRectList::clipToScreen() {
    for (xuiRect& r : rects) {
        if (r.x < 0) {
            // x -20 and w 50 become 0 and 30; with x -60 the width goes to -10, is raised to 0
            // below and the rectangle is dropped.
            r.w += r.x;
            r.x = 0;
        }
        if (r.y < 0) {
            r.h += r.y;
            r.y = 0;
        }
        r.w = std::max(0, std::min(r.w, kScreenWidth - r.x));
        r.h = std::max(0, std::min(r.h, kScreenHeight - r.y));
    }
    std::erase_if(rects, [](const xuiRect& r) { return r.w == 0 || r.h == 0; });
}

}  // namespace vek
