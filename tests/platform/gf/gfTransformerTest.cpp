// Rotated and scaled copies.
#include <cmath>
#include <limits>

#include "gfLibraryFixture.h"

namespace vek::test {
namespace {

using gfTransformerTest = gfLibraryTest;

// A picture whose every pixel tells where it came from.
gfTexture* numbered(int w, int h) {
    gfTexture* t = gfLibraryTest::solidTexture(w, h, 0);
    // Green holds the row and blue the column, so pixel (29, 19) reads 0xFF00131D. This stays
    // unambiguous only up to 256 pixels a side; a larger x would spill into the row's bits. The
    // caller frees the texture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) gfLibraryTest::pixel(t, x, y) = 0xFF000000u | (y << 8) | x;
    return t;
}

TEST_F(gfTransformerTest, QuarterTurnsSwapTheSidesAndTurnCounterClockwise) {
    gfTexture* source = numbered(30, 20);
    gfTexture* turned = gfSDLRotateTexture(source, 90.0f, 0);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->width, 20);
    EXPECT_EQ(turned->height, 30);
    EXPECT_EQ(turned->refCount, 1);
    // The right edge goes to the top: the top-right pixel ends top-left.
    EXPECT_EQ(pixel(turned, 0, 0), pixel(source, 29, 0));
    // A quarter turn takes (x, y) of a picture W wide to (y, W - 1 - x), so (0, 19) lands at (19,
    // 29). Checking the opposite corner as well tells a turn from a mirrored copy.
    EXPECT_EQ(pixel(turned, 19, 29), pixel(source, 0, 19));
    gfTexture* half = gfSDLRotateTexture(source, 180.0f, 1);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 30);
    EXPECT_EQ(pixel(half, 0, 0), pixel(source, 29, 19)) << "exact at whole turns, even smooth";
    for (gfTexture* t : {source, turned, half}) gfSDLFreeTexture(t);
}

TEST_F(gfTransformerTest, WholeQuarterTurnsMovePixelsExactly) {
    gfTexture* source = numbered(5, 3);
    // The marked pixel sits off the centre (2, 1), so a half turn moves it to (3, 1) instead of
    // leaving it in place.
    pixel(source, 1, 1) = 0x00123456u;  // transparent, with a colour
    struct Case {
        float angle;
        int width;
        int fromX, fromY;  // the source pixel that lands top-left
        int clearX, clearY;  // where the transparent pixel lands
    };
    // Angles count modulo 360: -270 and 450 must give what 90 gives, -90 what 270 gives, and 360
    // the picture unturned.
    for (const Case& c : {Case{90, 3, 4, 0, 1, 3}, Case{-270, 3, 4, 0, 1, 3}, Case{180, 5, 4, 2, 3, 1},
                          Case{270, 3, 0, 2, 1, 1}, Case{-90, 3, 0, 2, 1, 1}, Case{450, 3, 4, 0, 1, 3},
                          Case{360, 5, 0, 0, 1, 1}}) {
        SCOPED_TRACE(c.angle);
        for (int smooth : {0, 1}) {
            gfTexture* turned = gfSDLRotateTexture(source, c.angle, smooth);
            ASSERT_NE(turned, nullptr);
            EXPECT_EQ(turned->width, c.width);
            EXPECT_EQ(pixel(turned, 0, 0), pixel(source, c.fromX, c.fromY));
            EXPECT_EQ(pixel(turned, c.clearX, c.clearY), smooth ? 0u : 0x00123456u) << "smoothing clears its colour";
            gfSDLFreeTexture(turned);
        }
    }
    gfSDLFreeTexture(source);
}

TEST_F(gfTransformerTest, ScalingSizesByTheFactors) {
    gfTexture* source = numbered(10, 4);
    gfTexture* scaled = gfSDLScaleTexture(source, 2.0f, 0.5f, 0);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->width, 20);
    EXPECT_EQ(scaled->height, 2);
    // Column 5 has its centre at 5.5 / 2 = 2.75 and row 0 at 0.5 / 0.5 = 1, and rounding down
    // picks source pixel (2, 1).
    EXPECT_EQ(pixel(scaled, 5, 0), pixel(source, 2, 1));  // pixel centres map back to (2.75, 1)
    gfSDLFreeTexture(scaled);
    gfSDLFreeTexture(source);
}

// Nothing lies outside a picture that is only scaled: its rim keeps the edge pixels' colour and
// opacity, as a dialog frame's centre piece stretched over the whole dialog needs.
TEST_F(gfTransformerTest, ASmoothlyScaledPictureStaysOpaqueToItsRim) {
    struct Case {
        float sx, sy;
    };
    // The factors stretch both sides, shrink both, and leave one unchanged. Some give fractional
    // sizes, such as 24 * 5.7 = 136.8, so the loops below take their bounds from the result.
    for (const Case& c : {Case{16.5f, 5.7f}, Case{0.45f, 0.8f}, Case{3.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy);
        gfTexture* source = solidTexture(24, 24, 0xFF243F4Au);
        gfTexture* scaled = gfSDLScaleTexture(source, c.sx, c.sy, 1);
        ASSERT_NE(scaled, nullptr);
        int differing = 0;
        for (int y = 0; y < scaled->height; ++y)
            for (int x = 0; x < scaled->width; ++x) differing += pixel(scaled, x, y) != 0xFF243F4Au;
        EXPECT_EQ(differing, 0) << "of " << scaled->width << " x " << scaled->height;
        gfSDLFreeTexture(scaled);
        gfSDLFreeTexture(source);
    }
    // A transparent rim stays transparent: the copy shows the picture, not its surroundings.
    gfTexture* framed = solidTexture(6, 6, 0);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) pixel(framed, x, y) = 0xFFFFFFFFu;
    // The opaque block at 2..3 covers 8..15 after scaling. Pixel (12, 12) maps back between source
    // pixels 2 and 3, both opaque white, so blending leaves it unchanged.
    gfTexture* scaled = gfSDLScaleTexture(framed, 4.0f, 4.0f, 1);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(pixel(scaled, 0, 0), 0u);
    EXPECT_EQ(pixel(scaled, 12, 12), 0xFFFFFFFFu);
    gfSDLFreeTexture(scaled);
    gfSDLFreeTexture(framed);
}

TEST_F(gfTransformerTest, OutsideThePictureIsTransparentAndSmoothEdgesFade) {
    gfTexture* source = solidTexture(20, 20, 0xFF8040C0);
    // This opacity belongs to the whole texture and is separate from the pixels' own alpha, which
    // still reads 0xFF at the centre below.
    source->alpha = 77;
    gfTexture* turned = gfSDLTransformTexture(source, 45.0f, 1.5f, 1.5f, 1);
    ASSERT_NE(turned, nullptr);
    // Each side scales to 20 * 1.5 = 30, and at 45 degrees the box around it is the diagonal,
    // 42.43, rounded up to 43.
    const int expectedSide = static_cast<int>(std::ceil(30 * std::sqrt(2.0)));
    EXPECT_NEAR(turned->width, expectedSide, 1);
    EXPECT_EQ(turned->alpha, 77) << "keeps the texture's opacity";
    EXPECT_EQ(pixel(turned, 0, 0), 0u);
    EXPECT_EQ(pixel(turned, turned->width - 1, turned->height - 1), 0u);
    const int c = turned->width / 2;
    EXPECT_EQ(pixel(turned, c, c), 0xFF8040C0u) << "bilinear keeps a flat colour";
    int partly = 0;
    // The middle row runs through the left and right tips of the turned square, where smoothing
    // must leave alpha strictly between 0 and 255.
    for (int x = 0; x < turned->width; ++x) {
        uint32_t a = pixel(turned, x, c) >> 24;
        partly += a > 0 && a < 255;
    }
    EXPECT_GT(partly, 0) << "smooth edges";
    gfSDLFreeTexture(turned);
    gfSDLFreeTexture(source);
}

TEST_F(gfTransformerTest, UnusableArgumentsGiveNoTexture) {
    gfTexture* source = solidTexture(4, 4, 0xFFFFFFFF);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(gfSDLScaleTexture(source, 0.0f, 1.0f, 1), nullptr);
    EXPECT_EQ(gfSDLScaleTexture(source, 1.0f, -2.0f, 1), nullptr);
    EXPECT_EQ(gfSDLRotateTexture(source, nan, 1), nullptr);
    EXPECT_EQ(gfSDLScaleTexture(source, 1e9f, 1.0f, 1), nullptr) << "too large";
    // This asks for 4000 x 4400, or 17.6 million pixels, so the area has a limit even where
    // neither side is as extreme as in the case above.
    EXPECT_EQ(gfSDLScaleTexture(source, 1000.0f, 1100.0f, 1), nullptr) << "more pixels than any picture";
    // Scaling alone gives 3200 x 3200, about 10.2 million pixels, but the box around it at 30
    // degrees is about 4371 a side, or 19.1 million.
    EXPECT_EQ(gfSDLTransformTexture(source, 30.0f, 800.0f, 800.0f, 1), nullptr) << "more pixels than any picture";
    EXPECT_EQ(gfSDLRotateTexture(nullptr, 10.0f, 1), nullptr);
    gfSDLFreeTexture(source);
}

}  // namespace
}  // namespace vek::test
