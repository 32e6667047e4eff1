// Quads: coverage, fills, blending, raw clears, clips per target and textured copies.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gfLibraryFixture.h"

namespace vek::test {
namespace {

using gfDrawingTest = gfLibraryTest;

// Draws quads into small textures and compares the pixels that come back. Plain cases go through
// the fixture's fillRect, clearRect and drawTexture; tests that need stretching or odd coordinates
// select the target themselves and call gfSDLDrawGeometry. The selected target and bound texture
// are library state that outlasts a call, so those tests set them back to null before freeing the
// textures. Pixels are read as ARGB, whereas the colour word of a fill is red, green, blue, alpha,
// so the same number means different things in the two places.
constexpr uint32_t kBackground = 0xFF000000;

// The rectangle of pixels that differ from the background.
struct Covered {
    // Starts as an empty rectangle: the minimums lie above any pixel index and the maximums below,
    // so the first differing pixel sets all four edges. If no pixel differs, coverage returns
    // these values.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool operator==(const Covered&) const = default;
};

Covered coverage(gfTexture* t, uint32_t background) {
    Covered c;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x)
            if (gfLibraryTest::pixel(t, x, y) != background) {
                // The far edges are exclusive, hence the added one: a single pixel at (3, 4) gives
                // 3, 4, 4, 5.
                c = {std::min(c.x0, x), std::min(c.y0, y), std::max(c.x1, x + 1),
                     std::max(c.y1, y + 1)};
            }
    return c;
}

// Complements coverage, which sees only the outer edges: a rectangle with a hole in it keeps its
// bounds but has a lower count.
int countDifferent(gfTexture* t, uint32_t background) {
    int n = 0;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) n += gfLibraryTest::pixel(t, x, y) != background;
    return n;
}

TEST_F(gfDrawingTest, FillTextureCopyAndClearEachCoverExactlyTheirRectangle) {
    gfTexture* source = solidTexture(16, 16, 0xFF336699);
    const struct {
        const char* what;
        // Lambdas without captures convert to this plain pointer. All three share one signature,
        // so the source is passed even to the draws that ignore it.
        void (*draw)(gfTexture* target, gfTexture* source);
    } cases[] = {
        {"fill", [](gfTexture* t, gfTexture*) { fillRect(t, 3, 4, 5, 6, 0xFF0000FF); }},
        {"copy", [](gfTexture* t, gfTexture* s) { drawTexture(t, s, 2, 2, 5, 6, 3, 4); }},
        {"clear", [](gfTexture* t, gfTexture*) { clearRect(t, 3, 4, 5, 6, 0x00000000); }},
    };
    for (const auto& c : cases) {
        gfTexture* target = solidTexture(20, 20, kBackground);
        c.draw(target, source);
        // 5 by 6 pixels from (3, 4) end at 3 + 5 = 8 and 4 + 6 = 10, and 5 * 6 = 30 pixels must
        // have changed. The copy reads from (2, 2), so swapping source and target positions would
        // move the rectangle.
        EXPECT_EQ(coverage(target, kBackground), (Covered{3, 4, 8, 10})) << c.what;
        EXPECT_EQ(countDifferent(target, kBackground), 30) << c.what;
        gfSDLFreeTexture(target);
    }
    gfSDLFreeTexture(source);
}

TEST_F(gfDrawingTest, FillColourWordIsRedGreenBlueAlpha) {
    gfTexture* target = solidTexture(4, 4, kBackground);
    // The OR raises the last byte from 0x44 to 0xFF, which makes the word 0x112233FF: opaque, with
    // red 0x11, green 0x22 and blue 0x33.
    fillRect(target, 0, 0, 4, 4, 0x11223344 | 0xFF);
    EXPECT_EQ(pixel(target, 0, 0), 0xFF112233u);
    gfSDLFreeTexture(target);
}

// The two byte orders meet here: 0xFF000080 as a colour word is red at alpha 128, while as a
// destination it would be opaque dark blue.
struct BlendCase {
    const char* what;
    uint32_t destination;  // ARGB
    uint32_t colourWord;   // red, green, blue, alpha
    uint32_t expected;     // ARGB
};

TEST_F(gfDrawingTest, FillsBlendSourceOverAndKeepTheDestinationsAlpha) {
    // Colours are stored without being multiplied by alpha, so half red over nothing stays full
    // red at alpha 0x80. Half over half: the destination's 128 is weighted by 127 / 255 to about
    // 64, the alpha becomes 128 + 64 = 192 (0xC0), red is 255 * 128 / 192 = 170 (0xAA) and blue
    // 255 * 64 / 192 = 85 (0x55).
    const BlendCase cases[] = {
        {"opaque over anything", 0x80FFFFFF, 0x102030FF, 0xFF102030},
        {"transparent leaves it", 0xFF405060, 0xFFFFFF00, 0xFF405060},
        {"half over opaque", 0xFF000000, 0xFF000080, 0xFF800000},
        {"half over transparent", 0x00000000, 0xFF000080, 0x80FF0000},
        {"half over half", 0x800000FF, 0xFF000080, 0xC0AA0055},
    };
    for (const BlendCase& c : cases) {
        gfTexture* target = solidTexture(2, 2, c.destination);
        fillRect(target, 0, 0, 2, 2, c.colourWord);
        uint32_t got = pixel(target, 1, 1);
        // One step of rounding either way per channel is allowed.
        for (int shift = 0; shift < 32; shift += 8) {
            // Channels are taken apart because one step in a high byte would be a huge difference
            // between whole words.
            int g = (got >> shift) & 0xFF, e = (c.expected >> shift) & 0xFF;
            EXPECT_LE(std::abs(g - e), 1) << c.what << std::hex << " got " << got;
        }
        gfSDLFreeTexture(target);
    }
}

TEST_F(gfDrawingTest, RawClearWritesTheValueUnchanged) {
    // Over a white target, blending 0x00000000 would change nothing and 0x12345678 would be mixed
    // with white, so only an unblended write gives these values back.
    for (uint32_t value : {0x00000000u, 0xFF000000u, 0x12345678u}) {
        gfTexture* target = solidTexture(4, 4, 0xFFFFFFFF);
        clearRect(target, 0, 0, 4, 4, value);
        EXPECT_EQ(pixel(target, 2, 2), value);
        gfSDLFreeTexture(target);
    }
}

TEST_F(gfDrawingTest, TextureOpacityComesFromTheColourWordOnce) {
    gfTexture* source = solidTexture(4, 4, 0xFFFFFFFF);
    source->alpha = 128;
    gfTexture* target = solidTexture(4, 4, kBackground);
    drawTexture(target, source, 0, 0, 4, 4, 0, 0);
    // White at 128 / 255 over black gives 128. Applying the opacity twice would give about 64.
    EXPECT_NEAR(static_cast<int>(pixel(target, 0, 0) & 0xFF), 128, 1);
    EXPECT_EQ(pixel(target, 0, 0) >> 24, 0xFFu);
    gfSDLFreeTexture(source);
    gfSDLFreeTexture(target);
}

TEST_F(gfDrawingTest, TextureCopyIsPixelExactAtOneToOne) {
    gfTexture* source = solidTexture(8, 8, 0);
    // Each pixel holds its own position, y in green and x in blue, so a copy that is off by even
    // one pixel shows up.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixel(source, x, y) = 0xFF000000u | (y << 8) | x;
    gfTexture* target = solidTexture(10, 10, kBackground);
    drawTexture(target, source, 2, 3, 4, 4, 1, 1);
    // Target (1, 1) has to hold source (2, 3), which is 0xFF000302.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(pixel(target, 1 + x, 1 + y), 0xFF000000u | ((3 + y) << 8) | (2 + x));
    gfSDLFreeTexture(source);
    gfSDLFreeTexture(target);
}

TEST_F(gfDrawingTest, StretchedCopiesSampleTheNearestSourcePixel) {
    gfTexture* source = solidTexture(2, 1, 0);
    pixel(source, 0, 0) = 0xFF0000AA;
    pixel(source, 1, 0) = 0xFF0000BB;
    gfTexture* target = solidTexture(3, 1, kBackground);
    gfSDLSetRenderTarget(target);
    gfSDLEnable(gfFeatureTexture);
    gfSDLBindTexture(source);
    gfGeometry g = quad(0, 0, 3, 1, 0, 0, 2, 1, 255);  // 2 pixels over 3
    gfSDLDrawGeometry(&g);
    gfSDLBindTexture(nullptr);
    gfSDLSetRenderTarget(nullptr);
    // Centres 0.5, 1.5, 2.5 sample 0.33, 1.0, 1.67.
    EXPECT_EQ(pixel(target, 0, 0), 0xFF0000AAu);
    // The centre 1.5 maps to 1.5 * 2 / 3 = 1.0, exactly the border between the two source pixels,
    // and the right one has to win.
    EXPECT_EQ(pixel(target, 1, 0), 0xFF0000BBu);
    EXPECT_EQ(pixel(target, 2, 0), 0xFF0000BBu);
    gfSDLFreeTexture(source);
    gfSDLFreeTexture(target);
}

TEST_F(gfDrawingTest, SourceCoordinatesOutsideTheTextureRepeatItsEdge) {
    gfTexture* source = solidTexture(2, 2, 0);
    pixel(source, 0, 0) = 0xFF000001;
    pixel(source, 1, 0) = 0xFF000002;
    pixel(source, 0, 1) = 0xFF000003;
    pixel(source, 1, 1) = 0xFF000004;
    gfTexture* target = solidTexture(6, 6, kBackground);
    // Asks for 6 x 6 pixels starting 2 left of and above the texture: nothing read out of it.
    drawTexture(target, source, -2, -2, 6, 6, 0, 0);
    // Target x maps to source x - 2: 0 gives -2, which is held to column 0, and 5 gives 3, which
    // is held to column 1. Rows work the same way, and (2, 2) is the first target pixel that falls
    // on the texture itself.
    EXPECT_EQ(pixel(target, 0, 0), 0xFF000001u);
    EXPECT_EQ(pixel(target, 5, 0), 0xFF000002u);
    EXPECT_EQ(pixel(target, 0, 5), 0xFF000003u);
    EXPECT_EQ(pixel(target, 5, 5), 0xFF000004u);
    EXPECT_EQ(pixel(target, 2, 2), 0xFF000001u);
    gfSDLFreeTexture(source);
    gfSDLFreeTexture(target);
}

TEST_F(gfDrawingTest, QuadsOutsideTheTargetOrWithBadCoordinatesDrawNothingOutside) {
    gfTexture* target = solidTexture(8, 8, kBackground);
    gfSDLSetRenderTarget(target);
    // With raw writing on, the last argument of quad lands in the pixels as it is, so the result
    // can be compared with 7.
    gfSDLEnable(gfFeatureRawWrite);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // In turn: wholly outside, one edge not a number, corners reversed, and infinite on every
    // side. The infinite quad has to stay last, because its value is the one checked afterwards.
    for (gfGeometry g :
         {quad(-100, -100, -50, -50, 0, 0, 1, 1, 1), quad(nan, 0, 8, 8, 0, 0, 1, 1, 1),
          quad(6, 6, 2, 2, 0, 0, 1, 1, 1), quad(-inf, -inf, inf, inf, 0, 0, 1, 1, 7)})
        gfSDLDrawGeometry(&g);
    gfSDLDisable(gfFeatureRawWrite);
    EXPECT_EQ(pixel(target, 4, 4), 7u);  // the infinite quad is cut to the target
    // 8 * 8 = 64, the whole target.
    EXPECT_EQ(countDifferent(target, kBackground), 64);
    gfSDLSetRenderTarget(nullptr);
    gfSDLFreeTexture(target);
}

TEST_F(gfDrawingTest, EachTargetKeepsItsOwnClip) {
    gfTexture* a = solidTexture(10, 10, kBackground);
    gfTexture* b = solidTexture(10, 10, kBackground);
    gfSDLSetRenderTarget(a);
    gfSDLSetClipRect(2, 2, 3, 3);
    gfSDLSetRenderTarget(b);
    gfSDLSetClipRect(5, 5, 5, 5);
    float x, y, w, h;
    gfSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<float>{x, y, w, h}), (std::vector<float>{5, 5, 5, 5}));
    // Leaving both targets before the fills shows that a clip stays with its texture and is in
    // force again when the texture is next drawn on.
    gfSDLSetRenderTarget(nullptr);
    fillRect(a, 0, 0, 10, 10, 0xFFFFFFFF);
    fillRect(b, 0, 0, 10, 10, 0xFFFFFFFF);
    // The clip was given as position and size, so 2 + 3 = 5 is the exclusive far edge.
    EXPECT_EQ(coverage(a, kBackground), (Covered{2, 2, 5, 5}));
    EXPECT_EQ(coverage(b, kBackground), (Covered{5, 5, 10, 10}));
    gfSDLFreeTexture(a);
    gfSDLFreeTexture(b);
}

TEST_F(gfDrawingTest, NewTextureClipsToItsWholeAreaAndClipsStayInside) {
    gfTexture* t = solidTexture(6, 4, kBackground);
    gfSDLSetRenderTarget(t);
    float x, y, w, h;
    gfSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<float>{x, y, w, h}), (std::vector<float>{0, 0, 6, 4}));
    // Asked for x from -5 to 95 and y from 2 to 102; cut to the 6 by 4 texture this leaves x 0 to
    // 6 and y 2 to 4, reported as size 6 by 2.
    gfSDLSetClipRect(-5, 2, 100, 100);
    gfSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<float>{x, y, w, h}), (std::vector<float>{0, 2, 6, 2}));
    // A width of 0 has to be kept as an empty clip and not be taken as a wish for no clip at all.
    gfSDLSetClipRect(1, 1, 0, 3);
    fillRect(t, 0, 0, 6, 4, 0xFFFFFFFF);
    EXPECT_EQ(countDifferent(t, kBackground), 0) << "a clip without width draws nothing";
    gfSDLSetRenderTarget(nullptr);
    gfSDLFreeTexture(t);
}

// A picture composed into a transparent target and then drawn onto an opaque one must give the
// pixels of drawing the same layers straight onto the opaque one.
TEST_F(gfDrawingTest, ComposingThroughATransparentTargetMatchesDrawingDirectly) {
    constexpr int kSize = 16;
    gfTexture* layer1 = solidTexture(kSize, kSize, 0);
    gfTexture* layer2 = solidTexture(kSize, kSize, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Alpha runs from 0 to 15 * 17 = 255, across in the first layer and down in the
            // second, so the 256 pixels pair each of the sixteen alphas with each other one.
            pixel(layer1, x, y) = (static_cast<uint32_t>(x * 17) << 24) | 0x00C08040;
            pixel(layer2, x, y) = (static_cast<uint32_t>(y * 17) << 24) | 0x002090F0;
        }
    gfTexture* direct = solidTexture(kSize, kSize, 0xFF102030);
    drawTexture(direct, layer1, 0, 0, kSize, kSize, 0, 0);
    drawTexture(direct, layer2, 0, 0, kSize, kSize, 0, 0);

    gfTexture* composed = solidTexture(kSize, kSize, 0xFFFFFFFF);
    // The texture starts opaque white, and blending a transparent fill would leave it so; the raw
    // clear is what makes it transparent.
    clearRect(composed, 0, 0, kSize, kSize, 0);
    drawTexture(composed, layer1, 0, 0, kSize, kSize, 0, 0);
    drawTexture(composed, layer2, 0, 0, kSize, kSize, 0, 0);
    gfTexture* viaTarget = solidTexture(kSize, kSize, 0xFF102030);
    drawTexture(viaTarget, composed, 0, 0, kSize, kSize, 0, 0);

    // Keeps the largest difference of any channel in the whole picture, so a failure reports one
    // number instead of hundreds.
    int worst = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                int d = (pixel(direct, x, y) >> shift) & 0xFF;
                int v = (pixel(viaTarget, x, y) >> shift) & 0xFF;
                worst = std::max(worst, std::abs(d - v));
            }
    EXPECT_LE(worst, 2) << "integer rounding only";
    for (gfTexture* t : {layer1, layer2, direct, composed, viaTarget}) gfSDLFreeTexture(t);
}

TEST_F(gfDrawingTest, WideRowsBlendLikeSinglePixels) {
    // A row long enough for the chunk- and block-wise paths: an opaque run, a transparent run,
    // then every kind of block mixed, against the same pixels drawn one at a time.
    constexpr int kWidth = 901, kOpaqueEnd = 300, kTransparentEnd = 400;
    gfTexture* source = solidTexture(kWidth, 1, 0);
    // Thirteen entries share no factor with blocks of 4, 8 or 16 pixels, so successive blocks
    // start at different places in the list and meet different mixtures.
    const uint32_t alphas[] = {0, 255, 128, 1, 254, 255, 255, 255, 0, 0, 0, 0, 64};
    for (int x = 0; x < kWidth; ++x) {
        uint32_t alpha = x < kOpaqueEnd        ? 255
                         : x < kTransparentEnd ? 0
                                               : alphas[x % std::size(alphas)];
        // Adding x makes neighbours differ. At x = 900 the low bytes are 0x8010 + 0x384 = 0x8394,
        // so the sum carries into green but does not reach alpha.
        pixel(source, x, 0) = (alpha << 24) | (0x00F08010 + x);
    }
    // At opacity 100 even the pixels with alpha 255 are only partly opaque, so the opaque run has
    // to be blended instead of simply copied.
    for (uint8_t opacity : {255, 100}) {
        source->alpha = opacity;
        gfTexture* row = solidTexture(kWidth, 1, 0xFF204060u);
        for (int x = 0; x < kWidth; x += 3) pixel(row, x, 0) = 0x80204060u;  // mixed alpha
        gfTexture* single = solidTexture(kWidth, 1, 0);
        // Both rows must start out equal, mixed alpha included, or the comparison would say
        // nothing about the blending.
        for (int x = 0; x < kWidth; ++x) pixel(single, x, 0) = pixel(row, x, 0);
        drawTexture(row, source, 0, 0, kWidth, 1, 0, 0);
        for (int x = 0; x < kWidth; ++x) drawTexture(single, source, x, 0, 1, 1, x, 0);
        // No tolerance here: the long row and the single pixels have to round in exactly the same
        // way.
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(pixel(row, x, 0), pixel(single, x, 0))
                << "x " << x << " opacity " << +opacity;
        gfSDLFreeTexture(row);
        gfSDLFreeTexture(single);
    }
    gfSDLFreeTexture(source);
}

}  // namespace
}  // namespace vek::test
