// Where a window of any size shows the 800 x 600 picture, and how its points map both ways.
#include <gtest/gtest.h>

#include "gfPictureFit.h"

namespace vek::test {
namespace {

struct FitCase {
    int windowW, windowH;
    gfPixelRect area;  // the picture's place in the window
};

class gfPictureFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(gfPictureFitTest, ThePictureFillsOneSideCentredAndItsCornersMapBothWays) {
    const FitCase c = GetParam();
    const gfPictureFit fit(800, 600, c.windowW, c.windowH);
    const gfPixelRect area = fit.area();
    EXPECT_EQ(area.x0, c.area.x0);
    EXPECT_EQ(area.y0, c.area.y0);
    EXPECT_EQ(area.x1, c.area.x1);
    EXPECT_EQ(area.y1, c.area.y1);

    int x = area.x0, y = area.y0;
    fit.toPicture(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    x = area.x1 - 1, y = area.y1 - 1;
    fit.toPicture(&x, &y);
    EXPECT_EQ(x, 799);
    EXPECT_EQ(y, 599);
    x = 400, y = 300;
    fit.toWindow(&x, &y);
    fit.toPicture(&x, &y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
}

TEST_P(gfPictureFitTest, AChangedPixelsWindowPixelsStayInsideThePicture) {
    const FitCase c = GetParam();
    const gfPictureFit fit(800, 600, c.windowW, c.windowH);
    for (gfPixelRect changed : {gfPixelRect{0, 0, 1, 1}, gfPixelRect{799, 599, 800, 600}, gfPixelRect{0, 0, 800, 600}}) {
        const gfPixelRect pixels = fit.windowPixelsOf(changed);
        EXPECT_GE(pixels.x0, c.area.x0);
        EXPECT_GE(pixels.y0, c.area.y0);
        EXPECT_LE(pixels.x1, c.area.x1);
        EXPECT_LE(pixels.y1, c.area.y1);
        EXPECT_FALSE(pixels.empty());
    }
    // Unscaled, a pixel is its window pixel; scaled, it reaches the window pixels on both sides
    // of its scaled place, which blend it with its neighbours.
    const gfPixelRect middle = fit.windowPixelsOf({400, 300, 401, 301});
    if (c.windowW == 800 && c.windowH == 600) {
        EXPECT_EQ(middle.x0, 400);
        EXPECT_EQ(middle.x1, 401);
    } else {
        EXPECT_LE(middle.x0, c.area.x0 + static_cast<int>(399 * fit.scale()));
        EXPECT_GE(middle.x1, c.area.x0 + static_cast<int>(402 * fit.scale()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, gfPictureFitTest,
    ::testing::Values(FitCase{800, 600, {0, 0, 800, 600}},        // the window of the picture's size
                      FitCase{1024, 768, {0, 0, 1024, 768}},      // a 4:3 screen
                      FitCase{1280, 720, {160, 0, 1120, 720}},    // a wide screen: bars left and right
                      FitCase{1920, 1080, {240, 0, 1680, 1080}},
                      FitCase{800, 800, {0, 100, 800, 700}},      // a tall window: bars above and below
                      FitCase{1366, 768, {171, 0, 1195, 768}}));  // an odd width

}  // namespace
}  // namespace vek::test
