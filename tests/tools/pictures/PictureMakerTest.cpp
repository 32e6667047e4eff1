/*
 * Paints small pictures from text recipes and checks chosen pixels of the result. A recipe is a
 * list of strings whose first word picks the shape and whose other words are its parameters; one
 * that cannot be painted throws std::runtime_error. Pixels are 32-bit values with alpha in the top
 * byte, and most shapes are tested by one point that must be covered and one that must be clear.
 * The points are chosen well away from edges, so smoothing there does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "PictureMaker.h"

namespace vek::tools {
namespace {

Picture make(int w, int h, std::vector<std::string> recipe) { return PictureMaker::make(w, h, recipe); }

// Alpha is the top byte, so 0x40102030 gives 0x40.
uint8_t alphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); }

TEST(PictureMaker, ColoursAreReadWithAndWithoutAlpha) {
    EXPECT_EQ(PictureMaker::parseColour("#102030"), 0xFF102030u);
    // Alpha is written last in the text but stored first: the "40" at the end moves to the top
    // byte. Without it alpha is 255.
    EXPECT_EQ(PictureMaker::parseColour("#10203040"), 0x40102030u);
    for (const char* bad : {"102030", "#1020", "#1020304050"})
        EXPECT_THROW(PictureMaker::parseColour(bad), std::runtime_error) << bad;
}

TEST(PictureMaker, BadRecipesAreRefused) {
    // The first four fail on the words themselves: no recipe, an unknown name, or too few
    // parameters. The last two are complete but do not fit a picture of 32 by 16.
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
    // Row 5 is halfway between rows 0 and 10, so red 255 becomes 127.5, rounded to 0x80, and green
    // 0x80 becomes 0x40.
    EXPECT_EQ(p.at(2, 5), 0xFF804000u);
}

TEST(PictureMaker, ShapesAreOpaqueInsideAndClearOutside) {
    Picture disc = make(20, 20, {"disc", "#ffffff", "#000000"});
    EXPECT_EQ(alphaOf(disc.at(10, 10)), 255);
    EXPECT_EQ(alphaOf(disc.at(0, 0)), 0) << "the corner lies outside the circle";
    Picture panel = make(40, 20, {"panel", "#336699", "#000000", "8"});
    EXPECT_EQ(alphaOf(panel.at(20, 10)), 255);
    EXPECT_EQ(alphaOf(panel.at(0, 0)), 0) << "rounded corner";
    // The bar is 8 pixels thick in a height of 20 and centred, so it covers about rows 6 to 13;
    // row 10 lies in it and row 2 above it.
    Picture track = make(40, 20, {"track", "#336699", "#000000", "8"});
    EXPECT_EQ(alphaOf(track.at(20, 10)), 255) << "the bar runs across the middle";
    EXPECT_EQ(alphaOf(track.at(20, 2)), 0);
    Picture ring = make(20, 20, {"ring", "#ffffff", "#000000", "40"});
    EXPECT_EQ(alphaOf(ring.at(10, 10)), 0) << "the hole shows what lies behind";
    EXPECT_EQ(alphaOf(ring.at(10, 3)), 255);
    Picture pointer = make(24, 32, {"arrow", "#ffffff", "#000000"});
    EXPECT_GT(alphaOf(pointer.at(1, 2)), 0) << "the tip is at the top left";
    EXPECT_EQ(alphaOf(pointer.at(23, 0)), 0);
    // The pixel at (5, 5) tells the two directions apart: it is clear when the shape points up and
    // filled when it points down.
    Picture up = make(20, 20, {"chevron", "up", "#ffffff", "#000000"});
    EXPECT_EQ(alphaOf(up.at(10, 12)), 255);
    EXPECT_EQ(alphaOf(up.at(5, 5)), 0) << "the top corners lie beside the point";
    Picture down = make(20, 20, {"chevron", "down", "#ffffff", "#000000"});
    EXPECT_EQ(alphaOf(down.at(5, 5)), 255) << "pointing down, the wide side is on top";
    EXPECT_THROW(make(20, 20, {"chevron", "left", "#ffffff", "#000000"}), std::runtime_error);
}

TEST(PictureMaker, PuzzlePictures) {
    Picture ring = make(40, 40, {"ring", "#ffffff", "#000000", "40"});
    EXPECT_EQ(alphaOf(ring.at(20, 20)), 0) << "the hole lets through what lies below";
    EXPECT_EQ(alphaOf(ring.at(20, 4)), 255);
    Picture cells = make(40, 20, {"cells", "20", "#000000"});
    EXPECT_EQ(cells.at(1, 1), 0xFF000000u) << "a corner mark";
    // Cells of 20 pixels split the width of 40 into two, and x 10 and 30 are their centres.
    EXPECT_NE(cells.at(10, 10), cells.at(30, 10)) << "each cell its own colour";
    // With a step of 10, column 10 falls on a line, and (5, 5) lies between lines and stays fully
    // clear.
    Picture grid = make(21, 21, {"grid", "10", "#ffffff"});
    EXPECT_EQ(grid.at(10, 3), 0xFFFFFFFFu);
    EXPECT_EQ(grid.at(5, 5), 0u);
    // A 40-pixel square with 10 pixels around it: a tab out at the top, a hole on the right.
    Picture mask = make(60, 60, {"jigsaw", "mask", "40", "10", "1", "-1", "0", "0"});
    // The square covers pixels 10 to 49 each way and the margin is 10. The tab at (30, 4)
    // therefore lies in the top margin, and the hole at (45, 30) cuts into the square itself. Only
    // the low byte is compared because alpha is 255 throughout the mask.
    EXPECT_EQ(mask.at(30, 30) & 0xFF, 255u) << "inside the square";
    EXPECT_EQ(mask.at(30, 4) & 0xFF, 255u) << "the tab";
    EXPECT_EQ(mask.at(30, 55) & 0xFF, 0u) << "below a straight bottom edge";
    EXPECT_EQ(mask.at(45, 30) & 0xFF, 0u) << "the hole";
    EXPECT_EQ(alphaOf(mask.at(0, 0)), 255) << "a mask is opaque; its first byte cuts";
    // The size is 20 plus twice the margin of 8, which is 36. The square itself would cover 8 to
    // 27, so (9, 9) is clear only because the shadow is shifted.
    Picture shadow = make(36, 36, {"jigsaw", "shadow", "20", "8", "0", "0", "0", "0"});
    EXPECT_GT(alphaOf(shadow.at(26, 26)), 0);
    EXPECT_EQ(alphaOf(shadow.at(9, 9)), 0) << "pushed down and right";
    // A width of 30 does not match the 36 that the square and margins need; the next line has the
    // right size but an unknown mode.
    EXPECT_THROW(make(30, 36, {"jigsaw", "mask", "20", "8", "0", "0", "0", "0"}), std::runtime_error);
    EXPECT_THROW(make(36, 36, {"jigsaw", "paint", "20", "8", "0", "0", "0", "0"}), std::runtime_error);
}

TEST(PictureMaker, CellsHaveAColourEachAndAnUprightMark) {
    // Three columns in 120 pixels and two rows in 80 give cells of 40 by 40.
    Picture grid = make(120, 80, {"gridcells", "3", "2"});
    std::set<uint32_t> colours;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            int x = column * 40, y = row * 40;
            // This point is at the lower left of the cell, away from the white mark, so it holds
            // the cell's own colour.
            colours.insert(grid.at(x + 5, y + 30));
            EXPECT_EQ(grid.at(x + 20, y + 12), 0xFFFFFFFFu) << "the mark points up at the top";
            EXPECT_NE(grid.at(x + 20, y + 35), 0xFFFFFFFFu) << "nothing at the bottom";
        }
    // A set drops duplicates, so six entries mean that no two of the 3 x 2 cells share a colour.
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_THROW(make(10, 10, {"gridcells", "0", "2"}), std::runtime_error);
}

TEST(PictureMaker, RingsHaveAClearHoleAndStrokesRunTheirWay) {
    Picture ring = make(40, 40, {"ring", "#ff0000", "#ff0000", "50"});
    EXPECT_EQ(alphaOf(ring.at(20, 20)), 0) << "the hole";
    EXPECT_EQ(alphaOf(ring.at(20, 4)), 255);
    EXPECT_EQ(alphaOf(ring.at(0, 0)), 0);
    struct Case {
        const char* direction;
        int onX, onY, offX, offY;
    };
    // Each direction has a point on its stroke and one off it. The two diagonals swap their
    // points: (2, 2) is on "d" and off "r", while (17, 2) is the reverse.
    for (const Case& c : {Case{"h", 3, 10, 3, 2}, Case{"v", 10, 3, 2, 3}, Case{"d", 2, 2, 17, 2}, Case{"r", 17, 2, 2, 2}}) {
        Picture line = make(20, 20, {"stroke", c.direction, "#ffffff", "4"});
        EXPECT_EQ(alphaOf(line.at(c.onX, c.onY)), 255) << c.direction;
        EXPECT_EQ(alphaOf(line.at(c.offX, c.offY)), 0) << c.direction;
    }
    EXPECT_THROW(make(20, 20, {"stroke", "x", "#ffffff", "4"}), std::runtime_error);
}

TEST(PictureMaker, AnimationStripHasOneDifferentPictureEachFrame) {
    Picture strip = make(64, 16, {"frames", "4", "#ffffff", "#00000080"});
    // Copies the 16 by 16 pixels of one frame, starting at x = 16 * f, so whole frames can be
    // compared.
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
    // Cell 0 is the power-up's own cell at the right end, and higher numbers go left. The sample
    // is the middle of the cell: frame 2, cell 1 reads x = 80 + 40 - 10 - 5 = 105.
    auto lit = [&](int frame, int cell) { return alphaOf(p.at(frame * 40 + 40 - 10 * cell - 5, 5)) > 0; };
    EXPECT_TRUE(lit(0, 0)) << "the power-up flashes first";
    EXPECT_FALSE(lit(1, 1));
    EXPECT_TRUE(lit(2, 1)) << "frame 6 - 4 + 0 reaches the first cell";
    EXPECT_FALSE(lit(2, 2));
    // The third cell is reached at frame 6 - 4 + 2 = 4.
    EXPECT_TRUE(lit(4, 3));
    // Both samples lie in the first frame, x 0 to 9, where only the starting cell at the top is
    // lit.
    Picture down = make(3 * 10, 30, {"sweep", "3", "3", "down", "#ffffff"});
    EXPECT_GT(alphaOf(down.at(5, 2)), 0) << "the downward beam starts at the top";
    EXPECT_EQ(alphaOf(down.at(5, 29)), 0);
    EXPECT_THROW(make(60, 10, {"sweep", "6", "4", "sideways", "#ffffff"}), std::runtime_error);
    Picture pulse = make(40, 20, {"pulse", "2", "#ff0000", "#000000"});
    // Two frames share 40 pixels, so (10, 10) is the centre of the first and (0, 0) its corner.
    EXPECT_EQ(alphaOf(pulse.at(10, 10)), 255);
    EXPECT_EQ(alphaOf(pulse.at(0, 0)), 0);
}

}  // namespace
}  // namespace vek::tools
