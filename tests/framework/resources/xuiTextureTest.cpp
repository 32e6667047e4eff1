/*
 * Checks how a texture wrapper reads alpha, counts references and replaces its picture. The first
 * tests build picture records by hand over plain memory, which lets them choose pixel formats and
 * bytes freely without loading the display library. The later ones load the real library, as
 * creating, resizing and freeing pictures need it. Throughout, a wrapper adds one reference when
 * it takes a picture, and letting go also gives up the reference the picture was created with, so
 * a test must not free a picture it has handed over unless it took a further reference.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gf.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "xuiTexture.h"

namespace vek {
namespace {

// A picture record made by hand over our own pixel memory, as the library would describe it.
struct HandMadePicture {
    gfTexture record{};
    std::vector<uint8_t> memory;

    HandMadePicture(int bitsPerPixel, int w, int h, uint32_t aMask, int aShift, int aLoss) {
        record.bitsPerPixel = bitsPerPixel;
        record.width = w;
        record.height = h;
        // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes, and (9 + 3)
        // & ~3 gives 12.
        record.pitch = (w * bitsPerPixel / 8 + 3) & ~3;
        record.aMask = aMask;
        record.aShift = static_cast<uint8_t>(aShift);
        record.aLoss = static_cast<uint8_t>(aLoss);
        // The same count a newly created picture starts with, so the first wrapper brings it to 2.
        record.refCount = 1;
        memory.assign(static_cast<std::size_t>(record.pitch) * h, 0);
        // Taken after the vector has its final size, since resizing could move the memory. A copy
        // of this struct would still point at the pixels of the original.
        record.pixels = memory.data();
    }

    void put(int x, int y, uint32_t value) {
        // For pixel (2, 1) at 24 bits with a pitch of 12, the offset is 12 + 2 * 24 / 8 = 18.
        uint8_t* p = memory.data() + y * record.pitch + x * record.bitsPerPixel / 8;
        std::memcpy(p, &value, record.bitsPerPixel / 8);  // little-endian: lowest byte first
    }
};

// One pixel format with a raw pixel and the alpha expected from it. aLoss is 8 minus the number of
// alpha bits. Short alphas are widened by repeating their bits: 4 bits 0x8 give 0x88, 2 bits 10
// give 10101010 or 0xAA, and 3 bits 001 give 00100100 or 0x24.
struct AlphaCase {
    const char* name;
    int bitsPerPixel;
    uint32_t aMask;
    int aShift, aLoss;
    uint32_t pixel;
    int expected;
};

class PixelAlphaTest : public testing::TestWithParam<AlphaCase> {};

TEST_P(PixelAlphaTest, ReadsThePixelOfItsDepthAndWidensTheAlpha) {
    const AlphaCase& c = GetParam();
    HandMadePicture picture(c.bitsPerPixel, 3, 2, c.aMask, c.aShift, c.aLoss);
    picture.put(2, 1, c.pixel);
    xuiTexture texture(&picture.record);
    EXPECT_EQ(texture.getPixelAlpha(2, 1), c.expected);
    // Its neighbours are left at 0 and must not be read instead.
    if (c.aMask) {
        // Skipped for formats without an alpha mask, where even a zero pixel counts as opaque and
        // reads 255.
        EXPECT_EQ(texture.getPixelAlpha(1, 1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PixelAlphaTest, testing::Values(
    AlphaCase{"argb32", 32, 0xFF000000u, 24, 0, 0x80FFFFFFu, 0x80},
    AlphaCase{"abgr32", 32, 0x000000FFu, 0, 0, 0x123456C8u, 0xC8},
    AlphaCase{"rgba24", 24, 0x00FF0000u, 16, 0, 0x00AB0000u, 0xAB},
    AlphaCase{"argb4444", 16, 0xF000u, 12, 4, 0xF000u, 0xFF},
    AlphaCase{"argb4444Half", 16, 0xF000u, 12, 4, 0x8000u, 0x88},
    AlphaCase{"argb1555", 16, 0x8000u, 15, 7, 0x8000u, 0xFF},
    AlphaCase{"argb2222", 8, 0xC0u, 6, 6, 0x80u, 0xAA},
    AlphaCase{"argb3", 8, 0xE0u, 5, 5, 0xE0u, 0xFF},
    AlphaCase{"argb3Low", 8, 0xE0u, 5, 5, 0x20u, 0x24},
    AlphaCase{"noAlphaMask", 32, 0, 0, 0, 0u, 255},
    AlphaCase{"indexed8", 8, 0, 0, 0, 7u, 255}),
    [](const auto& info) { return info.param.name; });

TEST(xuiTextureTest, AlphaIsZeroOutsideThePictureOrWithoutOne) {
    // Every pixel is made opaque, so a 0 below can only come from the bounds check. Without that
    // check, (4, 0) would land on the pixel at (0, 1) and read 255.
    HandMadePicture picture(32, 4, 4, 0xFF000000u, 24, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.put(x, y, 0xFF000000u);
    xuiTexture texture(&picture.record);
    EXPECT_EQ(texture.getPixelAlpha(0, 0), 255);
    EXPECT_EQ(texture.getPixelAlpha(3, 3), 255);
    for (auto [x, y] : {std::pair{4, 0}, {0, 4}, {-1, 0}, {0, -1}})
        EXPECT_EQ(texture.getPixelAlpha(x, y), 0) << x << ", " << y;

    // A depth of 12 bits is not a whole number of bytes; the answer is 0 although the record has
    // an alpha mask and the point lies inside.
    HandMadePicture odd(12, 4, 4, 0xF00u, 8, 4);
    EXPECT_EQ(xuiTexture(&odd.record).getPixelAlpha(0, 0), 0);

    xuiTexture none;
    EXPECT_EQ(none.getPixelAlpha(0, 0), 0);
    EXPECT_EQ(none.getWidth(), 0);
    EXPECT_EQ(none.getHeight(), 0);
}

TEST(xuiTextureTest, WrappingRaisesTheCount) {
    HandMadePicture picture(32, 1, 1, 0, 0, 0);
    {
        xuiTexture first(&picture.record);
        EXPECT_EQ(picture.record.refCount, 2);
        xuiTexture second(&picture.record);
        EXPECT_EQ(picture.record.refCount, 3);
        EXPECT_EQ(first.getWidth(), 1);
        EXPECT_EQ(first.getKind(), xuiKindTexture);
        EXPECT_TRUE(first.isA(xuiKindResource));
        EXPECT_FALSE(first.isA(xuiKindControl));
    }
}

// With the real library: creation, resizing and freeing.
class xuiTextureLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        gfLoadLibrary(test::kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
    }
    void TearDown() override { gfUnloadLibrary(); }

    static uint32_t& pixelAt(const xuiTexture& t, int x, int y) { return test::pixelAt(t.getTexture(), x, y); }
};

TEST_F(xuiTextureLibraryTest, ResizeMakesKeepsOrReplacesTheTarget) {
    xuiTexture texture;
    texture.resize(0, 10);
    texture.resize(10, 0);
    texture.resize(-5, 10);
    EXPECT_EQ(texture.getTexture(), nullptr);

    texture.resize(16, 8);
    ASSERT_NE(texture.getTexture(), nullptr);
    EXPECT_EQ(texture.getWidth(), 16);
    EXPECT_EQ(texture.getHeight(), 8);
    gfTexture* made = texture.getTexture();
    texture.resize(16, 8);
    // The same size keeps the very same picture, so pointers to it stay good and its pixels are
    // not cleared.
    EXPECT_EQ(texture.getTexture(), made);

    // Paint it, then resize: the new picture is a cleared one, not a copy.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            pixelAt(texture, x, y) = 0xFFFF0000u;
    texture.resize(20, 4);
    EXPECT_EQ(texture.getWidth(), 20);
    EXPECT_EQ(texture.getHeight(), 4);
    // Cleared means opaque black. The red painted above would show here if old pixels had been
    // carried over.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(pixelAt(texture, x, y), 0xFF000000u);
    // A size that is not positive is ignored, also when there is a picture to lose.
    texture.resize(0, 0);
    EXPECT_EQ(texture.getWidth(), 20);
}

TEST_F(xuiTextureLibraryTest, SharedPicturesLiveUntilTheLastWrapperGoes) {
    gfTexture* picture = gfSDLCreateTexture(4, 4, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask,
                                            gfPixelAMask);
    ASSERT_NE(picture, nullptr);
    auto* first = new xuiTexture(picture);
    auto* second = new xuiTexture(picture);
    // One reference from creation and one from each wrapper.
    EXPECT_EQ(picture->refCount, 3);
    delete first;
    // The first wrapper gave up two references, its own and the one from creation, which takes 3
    // to 1. The second is now the only holder.
    EXPECT_EQ(picture->refCount, 1);
    EXPECT_EQ(second->getWidth(), 4);
    second->resize(4, 4);  // still a live picture of its size
    EXPECT_EQ(second->getTexture(), picture);
    delete second;  // frees the picture; the leak checker sees any reference left behind
}

TEST_F(xuiTextureLibraryTest, WrapLetsGoOfTheOldPictureAndHoldsTheNew) {
    auto make = [] {
        return gfSDLCreateTexture(2, 2, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
    };
    gfTexture* kept = make();
    gfTexture* first = make();
    // The count goes from 1 to 2 here and to 3 when wrapped. Letting go takes off two, which
    // leaves this extra reference for the test to free itself.
    ++first->refCount;  // someone else holds it too
    xuiTexture texture(first);
    texture.wrap(kept);
    EXPECT_EQ(texture.getTexture(), kept);
    EXPECT_EQ(kept->refCount, 2);
    EXPECT_EQ(first->refCount, 1) << "the other holder's reference is left";
    gfSDLFreeTexture(first);
    texture.wrap(nullptr);  // frees kept: the leak checker sees any reference left behind
    EXPECT_EQ(texture.getWidth(), 0);
}

TEST_F(xuiTextureLibraryTest, AlphaOfTheWholeTextureIsClamped) {
    xuiTexture texture;
    texture.resize(2, 2);
    texture.setAlpha(300);
    EXPECT_EQ(texture.getAlpha(), 255);
    texture.setAlpha(-4);
    EXPECT_EQ(texture.getAlpha(), 0);
}

}  // namespace
}  // namespace vek
