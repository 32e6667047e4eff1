/*
 * Checks the document's invalid region, the list of screen rectangles waiting to be redrawn.
 * Rectangles are cut to the 800 by 600 screen as they come in, so readers of the region never meet
 * coordinates outside it.
 */
#include <gtest/gtest.h>

#include "xuiDocument.h"

namespace vek {
namespace {

std::vector<xuiRect> regionOf(const xuiDocument& document) {
    return document.getInvalidRegion().items();
}

TEST(xuiDocumentTest, KeepsOnlyTheOnScreenPartOfInvalidations) {
    xuiDocument document;
    document.addInvalidRect({-10, -10, 20, 20});
    document.addInvalidRect({790, 595, 30, 30});
    document.addInvalidRect({900, 10, 5, 5});
    // The second rectangle would reach 820 by 625, so 10 by 5 remains of it; the third starts
    // beyond x 800 and vanishes.
    EXPECT_EQ(regionOf(document), (std::vector<xuiRect>{{0, 0, 10, 10}, {790, 595, 10, 5}}));
    EXPECT_TRUE(document.hasInvalidRegion());
    document.clearInvalidRegion();
    EXPECT_FALSE(document.hasInvalidRegion());
}

TEST(xuiDocumentTest, AddsARegionPartByPart) {
    xuiDocument document;
    xuiRectList list;
    list.addRect({-5, 0, 10, 10});
    list.addRect({0, 590, 10, 20});
    list.addRect({1000, 1000, 5, 5});
    document.addInvalidRegion(list);
    EXPECT_EQ(regionOf(document), (std::vector<xuiRect>{{0, 0, 5, 10}, {0, 590, 10, 10}}));
}

TEST(xuiDocumentTest, InvalidatingAllCoversTheScreen) {
    xuiDocument document;
    document.addInvalidRect({10, 10, 10, 10});
    document.invalidateAll();
    // The earlier small rectangle is swallowed: a single screen-sized entry remains.
    EXPECT_EQ(regionOf(document), (std::vector<xuiRect>{kScreenRect}));
    EXPECT_EQ(document.getKind(), xuiKindDocument);
    EXPECT_TRUE(document.isA(xuiKindGroup));
}

TEST(xuiDocumentTest, RegionWithinCutsTheRegionToARectangle) {
    xuiDocument document;
    document.addInvalidRect({0, 0, 100, 100});
    document.addInvalidRect({200, 0, 100, 100});
    xuiRectList within = document.regionWithin({50, 50, 200, 10});
    // The asked strip spans x 50 to 250, so it takes 50 to 100 from the first rectangle and 200 to
    // 250 from the second, leaving out the gap.
    EXPECT_EQ(within.items(), (std::vector<xuiRect>{{50, 50, 50, 10}, {200, 50, 50, 10}}));
    EXPECT_TRUE(document.regionWithin({120, 0, 10, 10}).isEmpty());
}

}  // namespace
}  // namespace vek
