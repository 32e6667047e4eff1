/*
 * Checks the list of rectangles that describes a region without overlaps. The first tests fix the
 * exact rectangles and their order after adding, merging, cutting and clipping, so a change in how
 * the list splits its area shows up here even if the area stays right. The random tests at the end
 * look just at the area: they paint the same rectangles into a grid of cells and compare it with
 * the list. The last one does so through a document's invalid region.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "xuiDocument.h"
#include "xuiRectList.h"

namespace vek {
namespace {

std::vector<xuiRect> listOf(const xuiRectList& list) { return list.items(); }

xuiRectList built(std::initializer_list<xuiRect> rects) {
    xuiRectList list;
    for (const xuiRect& r : rects) list.addRect(r);
    return list;
}

TEST(xuiRectListTest, TouchingRectanglesOfOneColumnOrRowMerge) {
    // Both have x 0 and width 10, and the second begins at y 10 where the first ends, so they
    // become one of height 15. The next one then shares y 0 and height 15 with that result and
    // extends it to width 15.
    xuiRectList list = built({{0, 0, 10, 10}, {0, 10, 10, 5}});
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 10, 15}}));
    list.addRect({10, 0, 5, 15});
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 15, 15}}));
}

TEST(xuiRectListTest, OverlappingRectangleCutsWhatItCovers) {
    // The newer rectangle stays whole and goes last, while the older one is split around it: a
    // left strip of full height, x 0..4, and the piece above the overlap, x 5..9 and y 0..4.
    xuiRectList list = built({{0, 0, 10, 10}, {5, 5, 10, 10}});
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 5, 10}, {5, 0, 5, 5}, {5, 5, 10, 10}}));
}

TEST(xuiRectListTest, CoveredOrEmptyRectanglesChangeNothing) {
    xuiRectList list = built({{0, 0, 10, 10}});
    for (xuiRect r : {xuiRect{2, 2, 3, 3}, xuiRect{0, 0, 10, 10}, xuiRect{4, 4, 0, 9},
                      xuiRect{4, 4, 3, -2}}) {
        list.addRect(r);
        EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 10, 10}}));
    }
}

TEST(xuiRectListTest, ARectangleSpanningAnotherOfItsColumnReplacesIt) {
    // Same x and width, and y 0..29 contains y 10..14, so nothing of the older rectangle remains
    // to be kept.
    xuiRectList list = built({{0, 10, 10, 5}, {0, 0, 10, 30}});
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 10, 30}}));
}

TEST(xuiRectListTest, ClipToScreenCutsAndDropsWhatLiesOutside) {
    // The screen is 800 by 600. The first two rectangles straddle the corners and keep 10 by 10
    // pixels each; the other three lie wholly to the right, below and to the left, and vanish
    // instead of staying as empty entries.
    xuiRectList list = built({{-10, -10, 20, 20}, {790, 590, 50, 50}, {900, 0, 10, 10},
                              {100, 700, 10, 10}, {-30, 100, 20, 10}});
    list.clipToScreen();
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 10, 10}, {790, 590, 10, 10}}));
}

TEST(xuiRectListTest, ClipToAndIntersectWithKeepOnlyCommonParts) {
    xuiRectList list = built({{0, 0, 10, 10}, {20, 0, 10, 10}});
    xuiRectList clipped = list;
    // The clip spans x 5..24 and y 0..4, which leaves the right half of the first rectangle and
    // the left half of the second.
    clipped.clipTo({5, 0, 20, 5});
    EXPECT_EQ(listOf(clipped), (std::vector<xuiRect>{{5, 0, 5, 5}, {20, 0, 5, 5}}));

    // The first rectangle here meets just the one at x 20, giving x 25..29 and y 5..9. The second
    // lies inside the one at x 0 and comes through unchanged.
    xuiRectList other = built({{25, 5, 10, 10}, {0, 5, 3, 3}});
    list.intersectWith(other);
    // Outer loop over the other list, inner over this one.
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{25, 5, 5, 5}, {0, 5, 3, 3}}));
}

TEST(xuiRectListTest, AddRectsAcceptsItself) {
    xuiRectList list = built({{0, 0, 10, 10}, {20, 20, 5, 5}});
    // The list is both source and destination. Its own rectangles are already covered, so the call
    // must end with the same two in the same order.
    list.addRects(list);
    EXPECT_EQ(listOf(list), (std::vector<xuiRect>{{0, 0, 10, 10}, {20, 20, 5, 5}}));
}

// Pixel-exact model of a region on a small field, to check the list against.
class Coverage {
public:
    Coverage(int width, int height) : width(width), height(height), cells(width * height, 0) {}

    // The loops are clamped to the field, so parts of r outside it are ignored, and a rectangle
    // with a zero or negative side paints nothing.
    void paint(const xuiRect& r) {
        for (int y = std::max(0, r.y); y < std::min(height, r.bottom()); ++y)
            for (int x = std::max(0, r.x); x < std::min(width, r.right()); ++x) cells[y * width + x] = 1;
    }

    // Fails unless the list covers exactly the painted cells, each once, and nothing else.
    void expectMatches(const xuiRectList& list) const {
        // A painted cell holds 1 however often it was painted. Comparing counts with cells
        // therefore catches gaps and spills, and also overlaps, where the count would be 2.
        std::vector<int> counts(cells.size(), 0);
        for (const xuiRect& r : list) {
            // These assertions return from the function on failure, which keeps the loops below
            // from indexing outside counts.
            ASSERT_FALSE(r.isEmpty());
            ASSERT_GE(r.x, 0);
            ASSERT_GE(r.y, 0);
            ASSERT_LE(r.right(), width);
            ASSERT_LE(r.bottom(), height);
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) ++counts[y * width + x];
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ASSERT_EQ(counts[i], cells[i]) << "at " << i % width << ", " << i / width;
        }
    }

private:
    int width, height;
    std::vector<int> cells;
};

// Gives rectangles that may be empty or stick out of the field. With a field 120 wide and maxSide
// 40, x runs from -20 to 120 and the sides from 0 to 40, both ends included. The braces fix the
// order of the draws as x, y, width, height, so a seed gives the same sequence each time.
xuiRect randomRect(std::mt19937& random, int fieldW, int fieldH, int maxSide) {
    std::uniform_int_distribution<int> x(-maxSide / 2, fieldW), y(-maxSide / 2, fieldH);
    std::uniform_int_distribution<int> side(0, maxSide);
    return {x(random), y(random), side(random), side(random)};
}

TEST(xuiRectListTest, RandomInsertionsStayDisjointAndCoverTheirUnion) {
    // The fixed seed makes a failure repeatable, and the trace below names the round it happened
    // in.
    std::mt19937 random(12345);
    for (int round = 0; round < 60; ++round) {
        xuiRectList list;
        Coverage expected(120, 90);
        for (int i = 0; i < 40; ++i) {
            // Keep everything on the field so that the model needs no clipping.
            xuiRect r = randomRect(random, 120, 90, 40);
            r.intersect({0, 0, 120, 90});
            list.addRect(r);
            if (!r.isEmpty()) expected.paint(r);
        }
        SCOPED_TRACE(round);
        expected.expectMatches(list);
    }
}

TEST(xuiRectListTest, RandomInvalidationsOfADocumentStayOnScreen) {
    std::mt19937 random(777);
    for (int round = 0; round < 12; ++round) {
        xuiDocument document;
        Coverage expected(kScreenWidth, kScreenHeight);
        for (int i = 0; i < 200; ++i) {
            // Unlike in the test above, r is not cut to the field first. The document has to keep
            // its region on the screen itself, since expectMatches rejects rectangles that reach
            // beyond it; paint clamps the model's side.
            xuiRect r = randomRect(random, kScreenWidth, kScreenHeight, 160);
            document.addInvalidRect(r);
            expected.paint(r);
        }
        SCOPED_TRACE(round);
        expected.expectMatches(document.getInvalidRegion());
    }
}

}  // namespace
}  // namespace vek
