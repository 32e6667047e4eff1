/*
 * Checks how an image steps through the frames of a sheet, fades, clips its alpha, tests hits and
 * draws. The animation, frame and fade tests need no display library: a picture record that has
 * only a size is wrapped in a texture, the image is given that texture and a frame size, and time
 * is passed in by hand through update. The tests built on ImageDrawing use real pixels, which they
 * paint into a texture and then read back from the target or probe with hitTest. In both groups
 * the picture must outlive the image that points at it, so pictures and textures are declared
 * first or are owned by the fixture.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Random.h"
#include "drawingFixture.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace vek {
namespace {

// An image that counts its animation callbacks.
class CountingImage : public xuiImage {
public:
    void onAnimationCycle() override { ++cycles; }
    void onFrameAdvanced() override { ++advances; }
    int cycles = 0;
    int advances = 0;
};

// A picture record with a size and no pixels: enough for frame arithmetic without the library.
struct SizedPicture {
    // The record lives inside this object and the texture gets only its address, so a SizedPicture
    // has to be declared before the texture that wraps it.
    explicit SizedPicture(int w, int h) {
        record.width = w;
        record.height = h;
    }
    gfTexture record{};
};

// Serves both as the frame duration and as the time passed to update, so one update makes exactly
// one animation step and the expected lists can be read step by step.
constexpr float kFrameTime = 0.1f;

struct AnimationCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made only of
    // characters that GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // A plain int, so that a row can also pass a value that matches none of the named play types.
    int playType;
    int playCount;
    int frameCount;
    bool backward;
    int firstFrame;
    // Its length also sets how many updates the test makes. Entries past the expected stop prove
    // that the image stays where it stopped.
    std::vector<int> framesAfterEachStep;
    int cycles;
    // Differs from playType when the animation ran out: the image then switches itself to
    // xuiPlayStopped.
    int finalPlayType;
};

class ImageAnimation : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(ImageAnimation, StepsThroughFramesAndCountsCycles) {
    const AnimationCase& c = GetParam();
    SizedPicture sheet(10 * c.frameCount, 10);
    xuiTexture texture(&sheet.record);
    CountingImage image;
    image.setTexture(&texture);
    image.setFrameSize(10, 10);
    // Fatal on purpose, since the expected frames mean nothing when the sheet is cut into another
    // number of frames.
    ASSERT_EQ(image.getFrameCount(), c.frameCount);
    image.setPlayType(c.playType);
    image.setPlayCount(c.playCount);
    image.setBackward(c.backward);
    image.setFrame(c.firstFrame);
    image.setFrameDuration(kFrameTime);

    std::vector<int> seen;
    for (size_t i = 0; i < c.framesAfterEachStep.size(); ++i) {
        image.update(kFrameTime);
        seen.push_back(image.getFrame());
    }
    EXPECT_EQ(seen, c.framesAfterEachStep);
    EXPECT_EQ(image.cycles, c.cycles);
    EXPECT_EQ(image.getPlayType(), c.finalPlayType);
}

// Repeat counts a cycle at each wrap: with four frames and a play count of 2, the eighth step
// returns to frame 0 for the second time and stops there. Backward from frame 0, the very first
// step wraps to 3 and already counts. Bounce spends a step on turning, hence 1, 2, 2, 1, 0, 0, and
// an endless bounce reports no cycle. A single shot stops on the step after its last frame, even
// with a play count of -1. The unknown type 3 has no end check, so it walks past the last of its
// three frames to 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ImageAnimation,
    ::testing::Values(
        AnimationCase{"RepeatTwiceStopsOnFirstFrame", xuiPlayRepeat, 2, 4, false, 0,
                      {1, 2, 3, 0, 1, 2, 3, 0, 0, 0}, 2, xuiPlayStopped},
        AnimationCase{"RepeatEndlessBackward", xuiPlayRepeat, -1, 4, true, 0,
                      {3, 2, 1, 0, 3, 2}, 2, xuiPlayRepeat},
        AnimationCase{"BounceShowsEndFramesTwice", xuiPlayBounce, -1, 3, false, 0,
                      {1, 2, 2, 1, 0, 0, 1}, 0, xuiPlayBounce},
        AnimationCase{"BounceOnceStopsAtFarEnd", xuiPlayBounce, 1, 3, false, 0,
                      {1, 2, 2, 2}, 1, xuiPlayStopped},
        AnimationCase{"SingleShotStopsOnLastFrame", xuiPlaySingleShot, -1, 4, false, 0,
                      {1, 2, 3, 3, 3}, 1, xuiPlayStopped},
        AnimationCase{"SingleShotBackwardStopsOnFirstFrame", xuiPlaySingleShot, -1, 4, true, 3,
                      {2, 1, 0, 0, 0}, 1, xuiPlayStopped},
        AnimationCase{"StoppedNeverMoves", xuiPlayStopped, -1, 4, false, 1, {1, 1, 1}, 0,
                      xuiPlayStopped},
        AnimationCase{"UnknownTypeJustMoves", 3, -1, 3, false, 0, {1, 2, 3, 4}, 0, 3},
        AnimationCase{"OneFrameNeverMoves", xuiPlayRepeat, -1, 1, false, 0, {0, 0}, 0,
                      xuiPlayRepeat}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return info.param.name; });

// In units of one frame, 3.5 gives three steps and leaves 0.5; adding 0.6 makes 1.1, a fourth step
// with 0.1 left; adding 0.2 makes 0.3, which is no step. The sheet has eight frames, so no wrap
// disturbs the numbers.
TEST(ImageAnimationTiming, OneLongFrameMakesSeveralStepsAndKeepsTheRest) {
    SizedPicture sheet(80, 10);
    xuiTexture texture(&sheet.record);
    CountingImage image;
    image.setTexture(&texture);
    image.setFrameSize(10, 10);
    image.setFrameDuration(kFrameTime);

    image.update(3.5f * kFrameTime);
    EXPECT_EQ(image.getFrame(), 3);
    EXPECT_EQ(image.advances, 3);
    image.update(0.6f * kFrameTime);  // the half frame left over completes a fourth step
    EXPECT_EQ(image.getFrame(), 4);
    image.update(0.2f * kFrameTime);
    EXPECT_EQ(image.getFrame(), 4);
}

// Taken literally, 0.1 s at 1e-12 s a frame would be about a hundred thousand million steps in a
// single update. The test accepts any bound below 100,000 as long as the image still moves.
TEST(ImageAnimationTiming, AbsurdlyShortFrameDurationDoesNotStallTheFrame) {
    SizedPicture sheet(40, 10);
    xuiTexture texture(&sheet.record);
    CountingImage image;
    image.setTexture(&texture);
    image.setFrameSize(10, 10);
    image.setFrameDuration(1e-12f);
    image.update(0.1f);  // returns; the steps it made are bounded
    EXPECT_LT(image.advances, 100000);
    EXPECT_GT(image.advances, 0);
}

// With the origin at x = 5, 40 of the 45 pixels remain, which gives 4 columns of 10; the height of
// 20 gives 2 rows, so 8 frames. Without a texture the count is 0, both before one is set and after
// it is taken away.
TEST(ImageFrames, CountFollowsTextureFrameSizeAndOrigin) {
    SizedPicture sheet(45, 20);
    xuiTexture texture(&sheet.record);
    xuiImage image;
    EXPECT_EQ(image.getFrameCount(), 0);
    image.setTexture(&texture);  // no frame size yet: the whole texture is one frame
    EXPECT_EQ(image.getFrameCount(), 1);
    EXPECT_EQ(image.getFrameWidth(), 45);
    image.setFrameOrigin(5, 0);
    image.setFrameSize(10, 10);
    EXPECT_EQ(image.getFrameCount(), 8);
    image.setTexture(nullptr);
    EXPECT_EQ(image.getFrameCount(), 0);
}

TEST(ImageFrames, RandomFrameStaysBelowTheCount) {
    SizedPicture sheet(40, 10);
    xuiTexture texture(&sheet.record);
    xuiImage image;
    image.setTexture(&texture);
    image.setFrameSize(10, 10);
    seedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        image.setFrame(xuiImage::kRandomFrame);
        seen.insert(image.getFrame());
    }
    // Comparing the whole set checks two things at once: no draw gives 4 or more, and each of the
    // four frames can come up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// There is nothing to draw from when the count is 0, so the request has to end on frame 0 instead
// of picking from an empty range.
TEST(ImageFrames, RandomFrameOfAnImageWithoutFramesIsTheFirst) {
    xuiImage image;
    image.setFrame(xuiImage::kRandomFrame);
    EXPECT_EQ(image.getFrame(), 0);
}

// Halfway through the one-second fade the alpha is 0.5, and the texture byte is 127 because 0.5 *
// 255 = 127.5 loses its fraction. The end value is compared exactly, not approximately: the fade
// has to land on its target and not merely near it.
TEST(ImageFade, ReachesTheTargetExactlyAndStops) {
    SizedPicture sheet(10, 10);
    xuiTexture texture(&sheet.record);
    xuiImage image;
    image.setTexture(&texture);
    image.setAlpha(0.0f);
    image.fadeTo(1.0f, 1.0f, 0.0f);

    image.update(0.5f);
    EXPECT_FLOAT_EQ(image.getAlpha(), 0.5f);
    EXPECT_EQ(texture.getAlpha(), 127);
    image.update(0.5f);
    EXPECT_EQ(image.getAlpha(), 1.0f);
    // A duration of zero marks that no fade is running. Were it left set, the next update would
    // overwrite the alpha set by hand below.
    EXPECT_EQ(image.getFadeDuration(), 0.0f);
    EXPECT_EQ(texture.getAlpha(), 255);
    image.setAlpha(0.25f);
    image.update(0.5f);  // no fade running any more
    EXPECT_EQ(image.getAlpha(), 0.25f);
}

// The first 0.3 s falls within the 0.5 s delay and changes nothing; the second uses up the
// remaining 0.2 s, so the fade has begun and the delay reads 0. The image has no texture here, so
// fading must work without one.
TEST(ImageFade, WaitsForItsDelay) {
    xuiImage image;
    image.setAlpha(0.0f);
    image.fadeTo(1.0f, 1.0f, 0.5f);
    image.update(0.3f);
    EXPECT_EQ(image.getAlpha(), 0.0f);
    image.update(0.3f);
    EXPECT_GT(image.getAlpha(), 0.0f);
    EXPECT_EQ(image.getFadeDelay(), 0.0f);
    image.update(1.0f);
    EXPECT_EQ(image.getAlpha(), 1.0f);
}

// Out-of-range values are cut to 0 and 1 before they are turned into the byte, so 2.0 gives 255
// and -1.0 gives 0. The byte belongs to the texture, not to the image.
TEST(ImageAlpha, IsClampedAndSetsTheTextureByte) {
    SizedPicture sheet(10, 10);
    xuiTexture texture(&sheet.record);
    xuiImage image;
    image.setTexture(&texture);
    image.setAlpha(2.0f);
    EXPECT_EQ(image.getAlpha(), 1.0f);
    EXPECT_EQ(texture.getAlpha(), 255);
    image.setAlpha(-1.0f);
    EXPECT_EQ(image.getAlpha(), 0.0f);
    EXPECT_EQ(texture.getAlpha(), 0);
}

// Images are locals of the test bodies, so they are gone before TearDown frees the textures and
// unloads the library.
class ImageDrawing : public test::DrawingTest {
protected:
    // A 20 x 10 texture: left half opaque red, right half transparent.
    xuiTexture* halfOpaque() {
        xuiTexture* t = makeTexture(20, 10, 0xFFFF0000u);
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x) pixelOf(t->getTexture(), x, y) = 0;
        return t;
    }
};

// The right and bottom edges lie outside: x = 120 and y = 60 miss. (109, 59) is the last solid
// column in the last row, while (110, 50) and (119, 55) are within the bounds but fall on
// transparent texture columns 10 and 19.
TEST_F(ImageDrawing, HitTestNeedsTheBoundsAndASolidPixel) {
    xuiImage image;
    image.setTexture(halfOpaque());
    image.setBounds(100, 50, 20, 10, false);
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{100, 50, true}, {109, 59, true}, {110, 50, false}, {99, 50, false},
                 {100, 60, false}, {119, 55, false}, {120, 55, false}};
    for (const Case& c : cases) EXPECT_EQ(image.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

// A quarter turn swaps the sides of the 20 x 10 texture. The image's texture size is then that of
// the copy, not of the texture it was given.
TEST_F(ImageDrawing, RotationMakesACopyThatHitTestAndSizeUse) {
    xuiImage image;
    image.setTexture(halfOpaque());
    image.setBounds(0, 0, 20, 20, false);
    image.setAngle(90.0f);
    ASSERT_NE(image.getTransformed(), nullptr);
    EXPECT_EQ(image.getTextureWidth(), 10);
    EXPECT_EQ(image.getTextureHeight(), 20);
}

// Once the copy is gone, size and hits come from the original again: column 5 is solid, column 15
// transparent.
TEST_F(ImageDrawing, AngleBackToZeroDropsTheCopy) {
    xuiImage image;
    image.setTexture(halfOpaque());
    image.setBounds(0, 0, 20, 20, false);
    image.setAngle(90.0f);
    ASSERT_NE(image.getTransformed(), nullptr);
    image.setAngle(0.0f);
    EXPECT_EQ(image.getTransformed(), nullptr);
    EXPECT_EQ(image.getTextureWidth(), 20);
    EXPECT_TRUE(image.hitTest(5, 5));
    EXPECT_FALSE(image.hitTest(15, 5));
}

// The scale is set first, and the call to setAngle then builds the copy. An angle of zero still
// needs a copy when the scale is not 1: 20 x 2 = 40 and 10 x 3 = 30.
TEST_F(ImageDrawing, ScaleIsAppliedThroughTheAngle) {
    xuiImage image;
    image.setTexture(halfOpaque());
    image.setScale(2.0f, 3.0f);
    image.setAngle(0.0f);
    ASSERT_NE(image.getTransformed(), nullptr);
    EXPECT_EQ(image.getTextureWidth(), 40);
    EXPECT_EQ(image.getTextureHeight(), 30);
}

// 360 degrees is not treated as 0 when the copy is made, but render draws the plain texture for
// it. The copy is painted blue, so green pixels on the target prove which of the two was used.
TEST_F(ImageDrawing, FullTurnBuildsACopyButDrawsThePlainTexture) {
    xuiTexture* plain = makeTexture(10, 10, 0xFF00FF00u);
    xuiImage image;
    image.setTexture(plain);
    image.setBounds(30, 40, 10, 10, false);
    image.setAngle(360.0f);
    EXPECT_NE(image.getTransformed(), nullptr);
    // Mark the copy so that drawing from it would show.
    gfTexture* copy = image.getTransformed()->getTexture();
    for (int y = 0; y < copy->height; ++y)
        for (int x = 0; x < copy->width; ++x) pixelOf(copy, x, y) = 0xFF0000FFu;
    image.render(ctx.get());
    EXPECT_EQ(pixel(30, 40), 0xFF00FF00u);
    EXPECT_EQ(pixel(39, 49), 0xFF00FF00u);
    EXPECT_EQ(inkBounds(), (xuiRect{30, 40, 10, 10}));
}

TEST_F(ImageDrawing, DrawsTheCurrentFrameOfTheSheet) {
    // 2 x 2 frames of 10 x 10, each its own colour.
    const uint32_t colours[4] = {0xFF110000u, 0xFF002200u, 0xFF000033u, 0xFF444444u};
    xuiTexture* sheet = makeTexture(20, 20, 0);
    // Frames are numbered row by row: frame f starts at column f % 2 and row f / 2, so frame 2
    // lies at (0, 10) and frame 3 at (10, 10).
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                pixelOf(sheet->getTexture(), (f % 2) * 10 + x, (f / 2) * 10 + y) = colours[f];
    xuiImage image;
    image.setTexture(sheet);
    image.setFrameSize(10, 10);
    image.setBounds(200, 100, 10, 10, false);
    for (int f = 0; f < 4; ++f) {
        image.setFrame(f);
        image.render(ctx.get());
        EXPECT_EQ(pixel(205, 105), colours[f]) << "frame " << f;
    }
    // All four frames were drawn to the same place, so any ink outside this square would mean that
    // a neighbouring frame was drawn along.
    EXPECT_EQ(inkBounds(), (xuiRect{200, 100, 10, 10}));
}

// A sheet narrower than one frame cannot be drawn: the image draws nothing, and tells of it
// once with its picture and document; a texture whose picture never loaded was told of where
// it was loaded and draws nothing without a word.
TEST_F(ImageDrawing, SheetNarrowerThanAFrameDrawsNothingAndIsToldOnce) {
    xuiTexture* narrow = makeTexture(8, 8, 0xFFFFFFFFu);
    narrow->setSource(L"pictures/narrow.png", L"archive:narrowsheet.xui");
    xuiTexture unloaded;
    unloaded.setSource(L"pictures/none.png", L"archive:narrowsheet.xui");
    xuiImage image, missing;
    image.setId(L"sheet");
    image.setTexture(narrow);
    missing.setTexture(&unloaded);
    // Both images get the same 16-pixel frames, so the only difference is why they cannot draw:
    // one picture is 8 pixels wide, the other was never loaded.
    for (xuiImage* each : {&image, &missing}) {
        each->setFrameSize(16, 8);
        each->setBounds(0, 0, 16, 8, false);
    }
    testing::internal::CaptureStderr();
    // Three rounds, because a message repeated on each render would show only from the second one
    // on.
    for (int frame = 0; frame < 3; ++frame) {
        image.render(ctx.get());
        missing.render(ctx.get());
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "The image \"sheet\" cannot show its picture \"pictures/narrow.png\" of the document "
                    "\"archive:narrowsheet.xui\": its frames are 16 pixels wide, the picture 8; it is not drawn.\n");
    EXPECT_TRUE(inkBounds().isEmpty());
}

// Each image owns its wrapper, but both wrappers refer to one transformed picture. The original is
// on the heap so that it can be destroyed first; the copy must then still be able to read the
// picture's size and pixels.
TEST_F(ImageDrawing, CopyOwnsItsOwnWrapperOfTheTransformedPicture) {
    auto original = std::make_unique<xuiImage>();
    original->setTexture(makeTexture(20, 10, 0xFFFFFFFFu));
    original->setBounds(0, 0, 20, 20, false);
    original->setAngle(90.0f);
    original->setFrameDuration(0.5f);
    original->update(0.25f);
    xuiImage copy(*original);
    ASSERT_NE(copy.getTransformed(), nullptr);
    EXPECT_NE(copy.getTransformed(), original->getTransformed());
    EXPECT_EQ(copy.getTransformed()->getTexture(), original->getTransformed()->getTexture());
    EXPECT_EQ(copy.getTexture(), original->getTexture());
    original.reset();
    EXPECT_EQ(copy.getTextureWidth(), 10);
    EXPECT_TRUE(copy.hitTest(0, 0));
}

}  // namespace
}  // namespace vek
