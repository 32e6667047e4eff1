/*
 * Checks that a frame's fade moves its whole-number alpha to the target in time, and that render
 * fills exactly the frame's bounds with its colour.
 */
#include <gtest/gtest.h>

#include "drawingFixture.h"
#include "xuiFrame.h"

namespace vek {
namespace {

TEST(FrameFade, MovesTowardsTheTargetAndEnds) {
    xuiFrame frame;
    frame.setAlpha(0);
    frame.fadeTo(255, 1.0f);
    frame.update(0.5f);
    // Half of 255 is 127.5, which is cut to 127.
    EXPECT_EQ(frame.getAlpha(), 127);
    frame.update(0.5f);
    EXPECT_EQ(frame.getAlpha(), 255);
    EXPECT_EQ(frame.getFadeDuration(), 0.0f);
    // A finished fade must let go of the alpha, so a value set now survives the next update.
    frame.setAlpha(10);
    frame.update(0.5f);
    EXPECT_EQ(frame.getAlpha(), 10);
}

TEST(FrameFade, KeepsAlphaInRange) {
    xuiFrame frame;
    frame.setAlpha(200);
    // Both the target and the elapsed time overshoot; the alpha must still end at 255.
    frame.fadeTo(900, 1.0f);
    frame.update(2.0f);
    EXPECT_EQ(frame.getAlpha(), 255);
}

class FrameDrawing : public test::DrawingTest {};

TEST_F(FrameDrawing, FillsItsBoundsWithItsColour) {
    xuiFrame frame;
    frame.setBounds(10, 20, 30, 40, false);
    frame.setColor(0x12, 0x34, 0x56);
    frame.render(ctx.get());
    EXPECT_EQ(pixel(10, 20), 0xFF123456u);
    // The last pixel inside: 10 + 30 - 1 and 20 + 40 - 1.
    EXPECT_EQ(pixel(39, 59), 0xFF123456u);
    EXPECT_EQ(inkBounds(), (xuiRect{10, 20, 30, 40}));
}

TEST_F(FrameDrawing, TransparentFrameDrawsNothing) {
    xuiFrame frame;
    frame.setBounds(10, 20, 30, 40, false);
    frame.setAlpha(0);
    frame.render(ctx.get());
    EXPECT_EQ(inkBounds(), xuiRect{});
}

}  // namespace
}  // namespace vek
