/*
 * Checks the mouse cursor in three settings: its built-in pictures as raw bits, a cursor made
 * while the display library is not running, and one used with the library and a drawing target. A
 * shape name selects one of the system cursors, while an added shape brings a texture and a hot
 * spot. update() then moves the control so that the hot spot lies on the mouse and invalidates
 * what changed, and render() draws the texture. System cursors need the running library, so the
 * tests that use them are built on CursorTest.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "../controls/drawingFixture.h"
#include "xuiCursor.h"
#include "xuiDocument.h"

namespace vek {
namespace {

using Row = std::array<uint8_t, xuiCursor::kBytesPerRow>;

// One row of a picture, eight pixels to a byte with the leftmost in the highest bit. A pixel set
// in both data and mask is black, one set in the mask alone is white, and one in neither is
// transparent. Row 2 of the arrow has data 0xA0 (101) and mask 0xE0 (111), which reads black,
// white, black.
struct BitsCase {
    xuiCursor::SystemCursor cursor;
    int row;
    Row data;
    Row mask;
};

class SystemCursorBits : public ::testing::TestWithParam<BitsCase> {};

TEST_P(SystemCursorBits, MatchThePicture) {
    const BitsCase& c = GetParam();
    xuiCursor::Bitmap bitmap = xuiCursor::systemCursorBitmap(c.cursor);
    Row data{}, mask{};
    for (int i = 0; i < xuiCursor::kBytesPerRow; ++i) {
        // The rows are stored end to end without gaps, so row r begins at byte r * kBytesPerRow.
        data[i] = bitmap.data[c.row * xuiCursor::kBytesPerRow + i];
        mask[i] = bitmap.mask[c.row * xuiCursor::kBytesPerRow + i];
    }
    EXPECT_EQ(data, c.data) << "row " << c.row;
    EXPECT_EQ(mask, c.mask) << "row " << c.row;
}

// In these rows no data bit lies outside the mask; SDL would treat such a pixel as inverted, where
// the platform can do so. The blank rows next to a picture's first or last line catch a picture
// shifted up or down.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SystemCursorBits,
    ::testing::Values(
        // arrow: the tip, the white inside, the foot of the shaft, the blank rows below it
        BitsCase{xuiCursor::kArrow, 0, {0x80, 0, 0, 0}, {0x80, 0, 0, 0}},
        BitsCase{xuiCursor::kArrow, 2, {0xA0, 0, 0, 0}, {0xE0, 0, 0, 0}},
        BitsCase{xuiCursor::kArrow, 11, {0x81, 0xF0, 0, 0}, {0xFF, 0xF0, 0, 0}},
        BitsCase{xuiCursor::kArrow, 14, {0xA4, 0x80, 0, 0}, {0xE7, 0x80, 0, 0}},
        BitsCase{xuiCursor::kArrow, 20, {0x00, 0xC0, 0, 0}, {0x00, 0xC0, 0, 0}},
        BitsCase{xuiCursor::kArrow, 21, {0, 0, 0, 0}, {0, 0, 0, 0}},
        BitsCase{xuiCursor::kArrow, 31, {0, 0, 0, 0}, {0, 0, 0, 0}},
        // hand: the fingertip and the row where the thumb joins
        BitsCase{xuiCursor::kHand, 0, {0x03, 0, 0, 0}, {0x03, 0, 0, 0}},
        BitsCase{xuiCursor::kHand, 9, {0x74, 0x92, 0x40, 0}, {0x77, 0xFF, 0xC0, 0}},
        BitsCase{xuiCursor::kHand, 21, {0x03, 0xFF, 0, 0}, {0x03, 0xFF, 0, 0}},
        // i-beam: blank first row, then the top serif
        BitsCase{xuiCursor::kIBeam, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        BitsCase{xuiCursor::kIBeam, 1, {0x79, 0xE0, 0, 0}, {0x79, 0xE0, 0, 0}},
        BitsCase{xuiCursor::kIBeam, 2, {0x46, 0x20, 0, 0}, {0x7F, 0xE0, 0, 0}},
        BitsCase{xuiCursor::kIBeam, 14, {0x09, 0x00, 0, 0}, {0x0F, 0x00, 0, 0}},
        BitsCase{xuiCursor::kIBeam, 27, {0x79, 0xE0, 0, 0}, {0x79, 0xE0, 0, 0}},
        BitsCase{xuiCursor::kIBeam, 28, {0, 0, 0, 0}, {0, 0, 0, 0}}));

TEST(SystemCursorHotSpots, AreThoseOfThePictures) {
    EXPECT_EQ(xuiCursor::systemCursorBitmap(xuiCursor::kArrow).hotSpot, (xuiPoint{0, 0}));
    // Row 0 of the hand is 0x03, whose first set bit is pixel 6, so the hot spot is the left pixel
    // of the fingertip.
    EXPECT_EQ(xuiCursor::systemCursorBitmap(xuiCursor::kHand).hotSpot, (xuiPoint{6, 0}));
    // The i-beam fills rows 1 to 27, whose middle is 14. In that row the mask 0x0F covers pixels 4
    // to 7, and pixel 6 lies inside the stem.
    EXPECT_EQ(xuiCursor::systemCursorBitmap(xuiCursor::kIBeam).hotSpot, (xuiPoint{6, 14}));
}

// This test uses no fixture, so nothing has started the library. A cursor can be constructed,
// asked and given a shape in that state.
TEST(CursorWithoutLibrary, HasNoSystemCursorsAndTheMouseAtTheOrigin) {
    xuiCursor cursor;
    EXPECT_EQ(cursor.getSystemCursor(xuiCursor::kArrow), nullptr);
    cursor.setShape(L"hand");  // does nothing harmful
    EXPECT_EQ(getMousePosition(), (xuiPoint{0, 0}));
}

class CursorTest : public test::DrawingTest {};

TEST_F(CursorTest, ShapeNamesSelectTheSystemCursors) {
    xuiCursor cursor;
    // This has to hold before the names are tried: if both sides were null, the comparison of the
    // selected cursor would pass without proving anything.
    for (int i = 0; i < xuiCursor::kSystemCursorCount; ++i)
        ASSERT_NE(cursor.getSystemCursor(static_cast<xuiCursor::SystemCursor>(i)), nullptr);
    // Names are matched with their case, and an unknown or empty name selects the arrow. The name
    // is still kept as it was given, so "wait" is reported back although the arrow is shown.
    struct Case {
        const wchar_t* name;
        xuiCursor::SystemCursor selected;
    } cases[] = {{L"hand", xuiCursor::kHand},   {L"ibeam", xuiCursor::kIBeam},
                 {L"arrow", xuiCursor::kArrow}, {L"Hand", xuiCursor::kArrow},
                 {L"", xuiCursor::kArrow},      {L"wait", xuiCursor::kArrow}};
    for (const Case& c : cases) {
        cursor.setShape(c.name);
        EXPECT_EQ(gfSDLGetCursor(), cursor.getSystemCursor(c.selected)) << c.name;
        EXPECT_EQ(cursor.getSystemCursorName(), c.name);
    }
}

TEST_F(CursorTest, AddingAShapeReselectsTheCurrentSystemCursor) {
    xuiCursor cursor;
    cursor.setShape(L"ibeam");
    // setShape has already selected the i-beam. Clearing the library's cursor first means that the
    // check below can succeed only if addShape selects it again.
    gfSDLSetCursor(nullptr);
    cursor.addShape(L"pointer", {3, 4}, makeTexture(8, 8, 0xFFFFFFFFu));
    EXPECT_EQ(gfSDLGetCursor(), cursor.getSystemCursor(xuiCursor::kIBeam));
    EXPECT_EQ(cursor.getShapeCount(), 1);
    EXPECT_EQ(cursor.getCurrentShape()->name, L"pointer");
}

TEST_F(CursorTest, DestroyingTheCursorFreesItsSystemCursors) {
    auto cursor = std::make_unique<xuiCursor>();
    cursor->setShape(L"hand");
    ASSERT_NE(gfSDLGetCursor(), nullptr);
    cursor.reset();
    // The library must not be left with a freed cursor as its current one.
    EXPECT_EQ(gfSDLGetCursor(), nullptr);
}

TEST_F(CursorTest, FollowsTheMouseByTheHotSpotAndStaysDirty) {
    xuiDocument document;
    auto* cursor = new xuiCursor;
    document.addChild(cursor);
    cursor->setBounds(50, 60, 8, 8, false);
    cursor->addShape(L"pointer", {3, 4}, makeTexture(8, 8, 0xFFFFFFFFu));
    // Building up the scene may have invalidated areas of its own; after this, the region holds
    // what update() adds.
    document.clearInvalidRegion();

    cursor->update(0.03f);  // the mouse is at (0, 0)
    // The corner is the mouse position less the hot spot: 0 - 3 = -3 and 0 - 4 = -4.
    EXPECT_EQ(cursor->bounds(), (xuiRect{-3, -4, 8, 8}));
    // Both the old and the new place are repainted (the new one cut to the screen).
    ASSERT_EQ(document.getInvalidRegion().size(), 2u);
    EXPECT_EQ(document.getInvalidRegion()[0], (xuiRect{50, 60, 8, 8}));
    // The new place spans -3 to 5 across and -4 to 4 down, of which 5 by 4 pixels are on the
    // screen.
    EXPECT_EQ(document.getInvalidRegion()[1], (xuiRect{0, 0, 5, 4}));

    document.clearInvalidRegion();
    cursor->clearDirtyRects();
    cursor->update(0.03f);  // no move: nothing new to invalidate, but drawn again
    EXPECT_FALSE(document.hasInvalidRegion());
    ASSERT_EQ(cursor->getDirtyRects().size(), 1u);
    // Unlike the invalid region, the dirty rectangle is kept whole and still has its negative
    // corner.
    EXPECT_EQ(cursor->getDirtyRects()[0], (xuiRect{-3, -4, 8, 8}));
}

TEST_F(CursorTest, DrawsTheTexturedShapeUnclipped) {
    xuiCursor cursor;
    cursor.setBounds(100, 100, 8, 8, false);
    // The texture is larger than the control's 8 by 8 bounds and than the clip set below. Ink of
    // the full 12 by 12 pixels shows that neither of them cuts the cursor.
    cursor.addShape(L"pointer", {0, 0}, makeTexture(12, 12, 0xFFFFFFFFu));
    ctx->setClip({100, 100, 2, 2});
    cursor.render(ctx.get());
    EXPECT_EQ(inkBounds(), (xuiRect{100, 100, 12, 12}));
    // The caller's clip has to be put back, or whatever is drawn after the cursor would be
    // unclipped too.
    EXPECT_EQ(ctx->getClip(), (xuiRect{100, 100, 2, 2}));
}

TEST_F(CursorTest, WithoutAShapeNothingIsDrawn) {
    xuiCursor cursor;
    cursor.setBounds(100, 100, 8, 8, false);
    // No shape has been added, so the index points past the end of an empty list and render() has
    // to cope with it.
    cursor.setShapeIndex(3);
    cursor.render(ctx.get());
    EXPECT_EQ(inkBounds(), xuiRect{});
}

}  // namespace
}  // namespace vek
