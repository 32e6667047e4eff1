// The image fader and the animated image: fades by steps, hot spots and their label, the wipe
// and the timed move.
#include <gtest/gtest.h>

#include "pointerEvent.h"
#include "vekImage.h"
#include "vekImageFader.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace vek {
namespace {

using test::pointerEvent;

// A picture at 100,50 with a hot spot given relative to it, so on the screen the rectangle runs
// from 110,55 to 130,65. Inside it the alpha aims for 1, outside for 0.
struct Fader {
    Fader() {
        picture.setBounds(100, 50, 80, 40, false);
        fader.setImage(&picture);
        fader.setLabel(&label);
        fader.setHotSpotKind(vekImageFader::kRectangle);
        fader.setHotSpotRect({10, 5, 20, 10});
        fader.setHotSpotAlpha(1.0f);
        fader.setOuterAlpha(0.0f);
    }
    void moveTo(int x, int y) {
        xuiEvent ev = pointerEvent(xuiMouseMotion, x, y);
        EXPECT_FALSE(fader.handleEvent(&ev)) << "a fader never takes the pointer";
    }
    xuiImage picture;
    xuiLabel label;
    vekImageFader fader;
};

// The step is taken per update: 0.05 each time needs 20 updates to reach 1, although the frame
// times alternate between 0.001 and 0.5.
TEST(ImageFader, FadesBySpeedPerUpdateWhateverTheFrameTime) {
    Fader f;
    f.fader.setSpeed(0.05f);
    f.moveTo(115, 60);
    int updates = 0;
    // The limit of 100 updates ends the loop if the fade never arrives.
    while (f.fader.getCurrentAlpha() < 1.0f && updates < 100) {
        f.fader.update(updates % 2 ? 0.5f : 0.001f);
        ++updates;
    }
    EXPECT_EQ(updates, 20);
    EXPECT_FLOAT_EQ(f.picture.getAlpha(), 1.0f);
    f.fader.setSpeed(0.0f);
    f.moveTo(0, 0);
    f.fader.update(0.01f);
    EXPECT_FLOAT_EQ(f.fader.getCurrentAlpha(), 0.0f) << "no speed jumps to the target";
}

TEST(ImageFader, TheRectangleIsHalfOpenAndPlacedOnThePicture) {
    // The left and top edges belong to the hot spot, the right and bottom ones do not: x 129 is
    // inside and 130 outside, y 64 inside and 65 outside.
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{110, 55, true}, {129, 64, true}, {130, 60, false}, {115, 65, false}, {109, 60, false}};
    for (const auto& c : cases) {
        // A new fader for each case, so that no case inherits the inside state of the one before.
        Fader f;
        f.moveTo(c.x, c.y);
        EXPECT_EQ(f.fader.isInside(), c.inside) << c.x << "," << c.y;
    }
}

TEST(ImageFader, CrossingIntoTheHotSpotFadesTheLabelInOnce) {
    Fader f;
    // The label starts hidden, so only the crossing can have switched it on.
    f.label.changeFlags(xuiFlagUpdate | xuiFlagRender, false);
    f.moveTo(115, 60);
    EXPECT_TRUE(f.label.hasFlags(xuiFlagUpdate | xuiFlagRender));
    EXPECT_FLOAT_EQ(f.label.getAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(f.label.getTargetAlpha(), 1.0f);
    f.label.update(0.2f);
    float halfway = f.label.getAlpha();
    f.moveTo(116, 61);
    f.moveTo(117, 62);
    EXPECT_FLOAT_EQ(f.label.getAlpha(), halfway) << "moves inside do not start the fade again";
    // Leaving starts the fade out from full alpha, even though the fade in had only got part of
    // the way.
    f.moveTo(0, 0);
    EXPECT_FLOAT_EQ(f.label.getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(f.label.getTargetAlpha(), 0.0f);
}

TEST(ImageFader, ARadialHotSpotWithoutRadiusIsNeverEntered) {
    Fader f;
    f.fader.setHotSpotKind(vekImageFader::kRadial);
    f.fader.setCentre(20, 20);
    // This is the exact centre on the screen, 100 + 20 and 50 + 20, and with no radius even that
    // is outside.
    f.moveTo(120, 70);
    EXPECT_FALSE(f.fader.isInside());
    f.fader.setRadius(5.0f);
    // Three pixels off both ways is a distance of about 4.2, within the radius of 5.
    f.moveTo(123, 73);
    EXPECT_TRUE(f.fader.isInside());
    // With an unknown kind the last answer stands, so the pointer counts as inside even at 0,0.
    f.fader.setHotSpotKind(7);
    f.moveTo(0, 0);
    EXPECT_TRUE(f.fader.isInside()) << "a hot spot of no kind ignores the pointer";
}

TEST(AnimatedImage, AWipeShowsTheLeftPartForItsTime) {
    vekImage image;
    image.startWipe(0.0f, 1.0f, 0.5f);
    image.update(0.25f);
    EXPECT_FLOAT_EQ(image.getWipeFraction(), 0.5f);
    // The total of 0.55 passes the duration of 0.5; the fraction stops at its end value and the
    // image returns to plain mode.
    image.update(0.3f);
    EXPECT_FLOAT_EQ(image.getWipeFraction(), 1.0f);
    EXPECT_EQ(image.getMode(), vekImage::kPlain);
}

TEST(AnimatedImage, AMoveWithoutDurationJumpsAndLeavesTheFlags) {
    vekImage image;
    image.setBounds(10, 10, 20, 20, false);
    image.setFlags(xuiFlagTraverse);
    image.startMove({50, 70}, 0.0f);
    EXPECT_EQ(image.bounds().x, 50);
    EXPECT_EQ(image.bounds().y, 70);
    // Only the traverse flag was set, and the jump must not show the image by adding others.
    EXPECT_EQ(image.getFlags(), xuiFlagTraverse);
    EXPECT_EQ(image.getMode(), vekImage::kPlain);

    image.startMove({150, 70}, 1.0f);
    EXPECT_TRUE(image.hasFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents)) << "a timed move shows the image";
    // Half the time covers half of the 100 pixels from x 50 to x 150.
    image.update(0.5f);
    EXPECT_EQ(image.bounds().x, 100);
    image.update(0.5f);
    EXPECT_EQ(image.bounds().x, 150);
    EXPECT_EQ(image.getMode(), vekImage::kPlain);
}

}  // namespace
}  // namespace vek
