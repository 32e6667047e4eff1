/*
 * Checks the arithmetic of a single rectangle: union, intersection, point tests and emptiness. The
 * two table-driven tests share one case type and change a in place with b before comparing.
 * Throughout, x and y are inside the rectangle while x plus width and y plus height are already
 * outside.
 */
#include <gtest/gtest.h>

#include "xuiRect.h"

namespace vek {
namespace {

struct RectCase {
    xuiRect a, b, expected;
};

class UniteTest : public testing::TestWithParam<RectCase> {};

TEST_P(UniteTest, CoversBoth) {
    xuiRect r = GetParam().a;
    r.unite(GetParam().b);
    EXPECT_EQ(r, GetParam().expected);
}

// In the third case the right edge is max(30, 60) = 60 and the bottom is max(30, 10) = 30;
// measured from the smaller corner (10, 0), that gives 50 by 30.
INSTANTIATE_TEST_SUITE_P(Cases, UniteTest, testing::Values(
    RectCase{{0, 0, 10, 10}, {0, 0, 0, 5}, {0, 0, 10, 10}},        // empty b leaves a
    RectCase{{3, 4, 0, 0}, {5, 6, 7, 8}, {5, 6, 7, 8}},            // empty a becomes b
    RectCase{{10, 10, 20, 20}, {50, 0, 10, 10}, {10, 0, 50, 30}},
    RectCase{{-5, -5, 10, 10}, {0, 0, 2, 2}, {-5, -5, 10, 10}}));

class IntersectTest : public testing::TestWithParam<RectCase> {};

TEST_P(IntersectTest, KeepsCommonPart) {
    xuiRect r = GetParam().a;
    r.intersect(GetParam().b);
    EXPECT_EQ(r, GetParam().expected);
}

// When both are non-empty but apart, the size is zero and never negative, and the position is the
// larger x and y. An empty b instead resets the position to zero as well.
INSTANTIATE_TEST_SUITE_P(Cases, IntersectTest, testing::Values(
    RectCase{{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
    RectCase{{0, 0, 10, 10}, {2, 2, 0, 3}, {0, 0, 0, 0}},          // empty b clears a
    RectCase{{0, 0, 10, 10}, {20, 30, 5, 5}, {20, 30, 0, 0}},      // disjoint: larger position
    RectCase{{-10, -10, 20, 20}, {0, 0, 800, 600}, {0, 0, 10, 10}}));

TEST(xuiRectTest, PointsOnTheRightAndBottomEdgesAreOutside) {
    // Covers x 10..14 and y 20..24, so (14, 24) is the last point inside.
    xuiRect r{10, 20, 5, 5};
    EXPECT_TRUE(r.containsPoint(10, 20));
    EXPECT_TRUE(r.containsPoint(14, 24));
    EXPECT_FALSE(r.containsPoint(15, 20));
    EXPECT_FALSE(r.containsPoint(10, 25));
    EXPECT_FALSE(r.containsPoint(9, 20));
}

TEST(xuiRectTest, EmptinessNeedsBothSidesAboveZero) {
    EXPECT_TRUE((xuiRect{0, 0, 0, 5}).isEmpty());
    EXPECT_TRUE((xuiRect{0, 0, 5, -1}).isEmpty());
    EXPECT_FALSE((xuiRect{0, 0, 1, 1}).isEmpty());
}

}  // namespace
}  // namespace vek
