// Texture records, conversion on creation and reference counts.
#include <cstring>
#include <vector>

#include "gfLibraryFixture.h"

namespace vek::test {
namespace {

using gfTexturesTest = gfLibraryTest;

// The masks passed in are the reverse of the library's own order, so a record that merely echoed
// them would fail here. The shifts and the zero losses must agree with the masks, because callers
// may build pixels from either.
TEST_F(gfTexturesTest, NewTextureDescribesTheOneFormatWhateverMasksAreAsked) {
    // Asked for red in the low byte, as the framework's resize does.
    gfTexture* t = gfSDLCreateTexture(7, 5, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->bitsPerPixel, 32);
    EXPECT_EQ(t->rMask, gfPixelRMask);
    EXPECT_EQ(t->gMask, gfPixelGMask);
    EXPECT_EQ(t->bMask, gfPixelBMask);
    EXPECT_EQ(t->aMask, gfPixelAMask);
    EXPECT_EQ(t->rShift, 16);
    EXPECT_EQ(t->gShift, 8);
    EXPECT_EQ(t->bShift, 0);
    EXPECT_EQ(t->aShift, 24);
    EXPECT_EQ(t->rLoss + t->gLoss + t->bLoss + t->aLoss, 0);
    EXPECT_EQ(t->refCount, 1);
    EXPECT_EQ(t->width, 7);
    EXPECT_EQ(t->height, 5);
    EXPECT_EQ(t->alpha, 255);
    // A row needs 28 bytes but may be padded, so code that walks the pixels has to step by pitch
    // and not by width.
    EXPECT_GE(t->pitch, 7 * 4);
    EXPECT_EQ(pixel(t, 6, 4), 0u);  // transparent to begin with
    gfSDLFreeTexture(t);
}

// Both a negative side and a side of 1048576 must be answered with null instead of a failed or
// huge allocation.
TEST_F(gfTexturesTest, UnusableSizesGiveNoTexture) {
    EXPECT_EQ(gfSDLCreateTexture(-1, 4, 32, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(gfSDLCreateTexture(4, 1 << 20, 32, 0, 0, 0, 0), nullptr);
}

// One row of the conversion test. The bytes are in little-endian memory order, so 33 22 11 80
// reads as 0x80112233. An alpha mask of 0 means the source has no alpha, and the result is then
// expected to be opaque.
struct SourceFormat {
    const char* name;
    int bpp;
    uint32_t r, g, b, a;
    std::vector<uint8_t> firstPixel;  // bytes of one pixel as they lie in memory
    uint32_t expected;                // as ARGB
};

class gfCreateFromTest : public gfLibraryTest,
                         public ::testing::WithParamInterface<SourceFormat> {};

TEST_P(gfCreateFromTest, ConvertsIntoTheOneFormat) {
    const SourceFormat& f = GetParam();
    // The two spare bytes give pitches of 14, 11 and 8 for 32, 24 and 16 bits. At 32 bits the
    // pixel (2, 1) starts at 14 + 8 = 22; a reader that took rows as tightly packed would look at
    // 20 and get the wrong colour.
    const int bytes = f.bpp / 8, w = 3, h = 2, pitch = w * bytes + 2;  // padded rows
    std::vector<uint8_t> pixels(pitch * h, 0);
    std::memcpy(pixels.data() + pitch + 2 * bytes, f.firstPixel.data(), bytes);  // at (2, 1)
    gfTexture* t = gfSDLCreateTextureFrom(pixels.data(), w, h, f.bpp, pitch, f.r, f.g, f.b, f.a);
    ASSERT_NE(t, nullptr) << f.name;
    EXPECT_EQ(t->aMask, gfPixelAMask);
    EXPECT_EQ(pixel(t, 2, 1), f.expected) << f.name;
    gfSDLFreeTexture(t);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, gfCreateFromTest,
    ::testing::Values(
        SourceFormat{"argb", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000,
                     {0x33, 0x22, 0x11, 0x80}, 0x80112233},
        SourceFormat{"abgr", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000,
                     {0x11, 0x22, 0x33, 0x80}, 0x80112233},
        SourceFormat{"xrgb without alpha", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0,
                     {0x33, 0x22, 0x11, 0x00}, 0xFF112233},
        SourceFormat{"rgb 24", 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0,
                     {0x33, 0x22, 0x11}, 0xFF112233},
        SourceFormat{"rgb 565", 16, 0xF800, 0x07E0, 0x001F, 0, {0x00, 0xF8}, 0xFFFF0000}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "rgb 24" becomes "rgb_24".
        // Two formats whose names turn out equal after this would clash.
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(gfTexturesTest, CreateFromCopiesSoTheSourceMayGo) {
    auto* pixels = new uint32_t[4]{0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C};
    gfTexture* t = gfSDLCreateTextureFrom(pixels, 2, 2, 32, 8, gfPixelRMask, gfPixelGMask,
                                          gfPixelBMask, gfPixelAMask);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->pixels, static_cast<void*>(pixels));
    delete[] pixels;
    // The source array is already gone, so a texture that still pointed into it would be caught
    // here. The pixel (1, 1) is the fourth value given.
    EXPECT_EQ(pixel(t, 1, 1), 0xFF0A0B0Cu);
    gfSDLFreeTexture(t);
}

// Each call breaks one requirement: pixels must be present, two 32-bit pixels need a pitch of at
// least 8, 8-bit pixels need colours that these arguments cannot supply, and no two masks may
// share bits.
TEST_F(gfTexturesTest, CreateFromRefusesWhatItCannotRead) {
    uint8_t pixels[64] = {};
    EXPECT_EQ(gfSDLCreateTextureFrom(nullptr, 2, 2, 32, 8, 0xFF0000, 0xFF00, 0xFF, 0), nullptr);
    EXPECT_EQ(gfSDLCreateTextureFrom(pixels, 2, 2, 32, 4, 0xFF0000, 0xFF00, 0xFF, 0), nullptr)
        << "pitch shorter than a row";
    EXPECT_EQ(gfSDLCreateTextureFrom(pixels, 2, 2, 8, 2, 0, 0, 0, 0), nullptr)
        << "palette without colours";
    EXPECT_EQ(gfSDLCreateTextureFrom(pixels, 2, 2, 32, 8, 0xF0, 0xF0, 0xF0, 0), nullptr)
        << "overlapping masks";
}

TEST_F(gfTexturesTest, FreeLowersTheCountAndFreesAtZero) {
    gfTexture* t = solidTexture(4, 4, 0xFF00FF00);
    // The count goes from 1 to 2, so the first free only brings it back to 1 and the record and
    // its pixels must stay valid for the other owner.
    t->refCount++;  // a second owner, as the framework's texture wrapper does
    gfSDLFreeTexture(t);
    EXPECT_EQ(t->refCount, 1);
    EXPECT_EQ(pixel(t, 3, 3), 0xFF00FF00u);  // still usable
    gfSDLFreeTexture(t);                     // freed here: the sanitizer sees any leak
    gfSDLFreeTexture(nullptr);
}

TEST_F(gfTexturesTest, ACountLoweredByHandBeforeTheFreeStillFrees) {
    gfTexture* t = solidTexture(4, 4, 0);
    // The count is already 0 when the free is called. A free that lowered it first and then
    // compared with exactly 0 would see -1 and keep the memory.
    t->refCount--;  // the framework's texture wrapper lowers the count, then frees
    gfSDLFreeTexture(t);  // freed here: the sanitizer reports a leak otherwise
}

TEST_F(gfTexturesTest, FreeingTheRenderTargetOrBoundTextureLeavesNothingDangling) {
    gfTexture* target = solidTexture(4, 4, 0);
    gfTexture* source = solidTexture(4, 4, 0xFFFFFFFF);
    gfSDLSetRenderTarget(target);
    gfSDLBindTexture(source);
    // Both textures are still in use by the drawing state when they are freed, so freeing has to
    // clear the target and the binding as well.
    gfSDLFreeTexture(target);
    gfSDLFreeTexture(source);
    EXPECT_EQ(gfSDLGetRenderTarget(), nullptr);  // no window: no screen to fall back on
    gfSDLEnable(gfFeatureTexture);
    gfGeometry g = quad(0, 0, 4, 4, 0, 0, 4, 4, 255);
    gfSDLDrawGeometry(&g);  // draws nowhere and reads nothing freed
}

// The record and its pixels live on this test's stack, so a free that went by refCount alone would
// release memory that was never allocated. The unchanged count shows that the call leaves such a
// record alone.
TEST_F(gfTexturesTest, RecordsTheLibraryDidNotMakeAreDrawnIntoButNeverFreed) {
    uint32_t pixels[4 * 4] = {};
    gfTexture foreign{};
    foreign.bitsPerPixel = 32;
    foreign.width = foreign.height = 4;
    foreign.pitch = 16;
    foreign.pixels = pixels;
    foreign.refCount = 1;
    gfSDLFreeTexture(&foreign);
    EXPECT_EQ(foreign.refCount, 1);
    gfSDLSetRenderTarget(&foreign);
    // If this 1 by 1 clip took effect, the draw would reach only pixels[0]. The check on
    // pixels[15], the corner (3, 3), shows that the whole picture was written.
    gfSDLSetClipRect(0, 0, 1, 1);  // no clip of its own to keep: it stays whole
    gfSDLEnable(gfFeatureRawWrite);
    gfGeometry g = quad(0, 0, 4, 4, 0, 0, 4, 4, 0xFF0000FF);
    gfSDLDrawGeometry(&g);
    gfSDLDisable(gfFeatureRawWrite);
    // Without this the library would still hold a pointer to a record that disappears when the
    // test returns.
    gfSDLSetRenderTarget(nullptr);
    EXPECT_EQ(pixels[15], 0xFF0000FFu);
}

TEST_F(gfTexturesTest, FreeingTwiceDoesNothingTheSecondTime) {
    gfTexture* t = solidTexture(2, 2, 0);
    gfSDLFreeTexture(t);
    // Reading the count to find out that the record is gone would itself touch freed memory, so
    // the pointer has to be recognised without looking behind it.
    gfSDLFreeTexture(t);  // the sanitizer reports any touch of the freed record
}

// Zero means the pixels may be used, the same convention as SDL's own lock call, so the result
// must not be read as a boolean success.
TEST_F(gfTexturesTest, LockAnswersWhetherThereArePixels) {
    gfTexture* t = solidTexture(2, 2, 0);
    EXPECT_EQ(gfSDLLockTexture(t), 0);
    gfSDLUnlockTexture(t);
    EXPECT_NE(gfSDLLockTexture(nullptr), 0);
    gfSDLFreeTexture(t);
}

}  // namespace
}  // namespace vek::test
