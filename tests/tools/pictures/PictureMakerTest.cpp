#include <gtest/gtest.h>

#include <stdexcept>

#include "PictureMaker.h"

namespace vek::tools {
namespace {

Picture make(int w, int h, std::vector<std::string> recipe) { return PictureMaker::make(w, h, recipe); }

uint8_t alphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); }

TEST(PictureMaker, ColoursAreReadWithAndWithoutAlpha) {
    EXPECT_EQ(PictureMaker::parseColour("#102030"), 0xFF102030u);
    EXPECT_EQ(PictureMaker::parseColour("#10203040"), 0x40102030u);
    for (const char* bad : {"102030", "#1020", "#1020304050"})
        EXPECT_THROW(PictureMaker::parseColour(bad), std::runtime_error) << bad;
}

TEST(PictureMaker, BadRecipesAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {}, {"sparkle"}, {"gradient", "#000000"}, {"panel", "#000000", "#ffffff"},
        {"frames", "3", "#ffffff", "#000000"},  // 3 frames do not divide 32
        {"track", "#000000", "#ffffff", "40"},   // thicker than the picture
    };
    for (const auto& recipe : bad) EXPECT_THROW(make(32, 16, recipe), std::runtime_error);
    EXPECT_THROW(make(0, 16, {"gradient", "#000000", "#ffffff"}), std::runtime_error);
}

TEST(PictureMaker, GradientRunsFromTopToBottomColour) {
    Picture p = make(4, 11, {"gradient", "#000000", "#ff8000"});
    EXPECT_EQ(p.at(0, 0), 0xFF000000u);
    EXPECT_EQ(p.at(3, 10), 0xFFFF8000u);
    EXPECT_EQ(p.at(2, 5), 0xFF804000u);
}

TEST(PictureMaker, ShapesAreOpaqueInsideAndClearOutside) {
    Picture disc = make(20, 20, {"disc", "#ffffff", "#000000"});
    EXPECT_EQ(alphaOf(disc.at(10, 10)), 255);
    EXPECT_EQ(alphaOf(disc.at(0, 0)), 0) << "the corner lies outside the circle";
    Picture panel = make(40, 20, {"panel", "#336699", "#000000", "8"});
    EXPECT_EQ(alphaOf(panel.at(20, 10)), 255);
    EXPECT_EQ(alphaOf(panel.at(0, 0)), 0) << "rounded corner";
    Picture track = make(40, 20, {"track", "#336699", "#000000", "8"});
    EXPECT_EQ(alphaOf(track.at(20, 10)), 255) << "the bar runs across the middle";
    EXPECT_EQ(alphaOf(track.at(20, 2)), 0);
    Picture pointer = make(24, 32, {"arrow", "#ffffff", "#000000"});
    EXPECT_GT(alphaOf(pointer.at(1, 2)), 0) << "the tip is at the top left";
    EXPECT_EQ(alphaOf(pointer.at(23, 0)), 0);
}

TEST(PictureMaker, AnimationStripHasOneDifferentPictureEachFrame) {
    Picture strip = make(64, 16, {"frames", "4", "#ffffff", "#00000080"});
    auto frame = [&](int f) {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) pixels.push_back(strip.at(f * 16 + x, y));
        return pixels;
    };
    EXPECT_NE(frame(0), frame(1));
    EXPECT_NE(frame(1), frame(2));
}

// The beam reaches the k-th cell beyond the power-up at frame count - cells + (k - 1).
TEST(PictureMaker, SweepsReachOneMoreCellEachFrame) {
    // Six frames of a line of four 10 px cells, leaving the right end (the left sweep).
    Picture p = make(6 * 40, 10, {"sweep", "6", "4", "left", "#ffffff"});
    auto lit = [&](int frame, int cell) { return alphaOf(p.at(frame * 40 + 40 - 10 * cell - 5, 5)) > 0; };
    EXPECT_TRUE(lit(0, 0)) << "the power-up flashes first";
    EXPECT_FALSE(lit(1, 1));
    EXPECT_TRUE(lit(2, 1)) << "frame 6 - 4 + 0 reaches the first cell";
    EXPECT_FALSE(lit(2, 2));
    EXPECT_TRUE(lit(4, 3));
    Picture down = make(3 * 10, 30, {"sweep", "3", "3", "down", "#ffffff"});
    EXPECT_GT(alphaOf(down.at(5, 2)), 0) << "the downward beam starts at the top";
    EXPECT_EQ(alphaOf(down.at(5, 29)), 0);
    EXPECT_THROW(make(60, 10, {"sweep", "6", "4", "sideways", "#ffffff"}), std::runtime_error);
    Picture pulse = make(40, 20, {"pulse", "2", "#ff0000", "#000000"});
    EXPECT_EQ(alphaOf(pulse.at(10, 10)), 255);
    EXPECT_EQ(alphaOf(pulse.at(0, 0)), 0);
}

}  // namespace
}  // namespace vek::tools
