// The player list: its geometry, keyboard and mouse selection, scrolling and arrows.
#include <gtest/gtest.h>

#include "pointerEvent.h"
#include "vekListBox.h"
#include "xuiButton.h"
#include "xuiEvent.h"

namespace vek {
namespace {

using test::pointerEvent;

// Checks a list that keeps one row selected, scrolls to show it and tells two arrow buttons when
// they can be used. Each test builds a small ListBox, sends it keys and mouse events through
// handleEvent, and reads back the selection, the scroll offset and the focus. The arrows are read
// only after updateArrows has been called. The expected numbers rest on the list's top at y 20, a
// 2-pixel margin and rows 28 high.
constexpr int kUp = 273, kDown = 274;

// A list at (10, 20) of the given height, row 0 and players named p1, p2, ...
struct ListBox {
    // Row 0 is the create entry, so player i stands in row i and the list has one row more than it
    // has players. The list is given the addresses of the box's own buttons, so a box must not be
    // copied or moved.
    explicit ListBox(int height, int players = 5) {
        list.setBounds(10, 20, 200, height, false);
        list.addRow(L"create", 0, 0);
        for (int i = 1; i <= players; ++i) list.addRow(L"p" + std::to_wstring(i), i, i % 3);
        list.setArrows(&up, &down);
        list.select(0);
    }
    void press(int key) {
        xuiEvent ev;
        ev.type = xuiKeyDown;
        ev.state = 1;
        ev.key = key;
        list.handleEvent(&ev);
    }
    // Returns what the list answers, which tells whether it took the click.
    bool click(int x, int y) {
        xuiEvent ev = pointerEvent(xuiMouseButtonDown, x, y);
        return list.handleEvent(&ev);
    }

    vekListBox list;
    xuiButton up, down;
};

TEST(ListBox, AKeyStepOntoARowAtTheLimitScrollsByOneRow) {
    // Row 3's running bottom reaches the limit 20 + 100 - 4 in a 100-pixel list, not in one of 120.
    const struct {
        int height, scrolled;
    } cases[] = {{100, 28}, {120, 0}};
    // By the click bands, row 3 ends at 22 + 4 * 28 = 134. The limit is 116 at height 100, so the
    // list moves by one row of 28, and 136 at height 120, where nothing moves.
    for (const auto& c : cases) {
        ListBox box(c.height);
        box.list.select(2);
        ASSERT_EQ(box.list.getScrollOffset(), 0) << c.height;
        box.press(kDown);
        EXPECT_EQ(box.list.getSelection(), 3);
        EXPECT_EQ(box.list.getScrollOffset(), c.scrolled) << c.height;
    }
}

TEST(ListBox, TheSelectionStaysInsideTheRows) {
    ListBox box(100, 2);
    box.press(kUp);
    EXPECT_EQ(box.list.getSelection(), 0) << "up on row 0";
    EXPECT_EQ(box.list.getScrollOffset(), 0);
    // Five steps on rows 0 to 2 run against the end three times, and the selection must hold at 2.
    for (int i = 0; i < 5; ++i) box.press(kDown);
    EXPECT_EQ(box.list.getSelection(), 2) << "down on the last row";
    EXPECT_TRUE(box.list.getRow(2).selected);
    EXPECT_FALSE(box.list.getRow(1).selected);

    ListBox alone(100, 0);
    alone.press(kDown);
    EXPECT_EQ(alone.list.getSelection(), 0);
    alone.list.updateArrows(true);
    EXPECT_EQ(alone.up.getState(), xuiButtonDisabled);
    EXPECT_EQ(alone.down.getState(), xuiButtonDisabled) << "with only row 0 both arrows are disabled";
}

TEST(ListBox, MovingUpPastTheFirstVisibleRowScrollsBack) {
    ListBox box(100, 8);
    for (int i = 0; i < 6; ++i) box.press(kDown);
    ASSERT_GT(box.list.getScrollOffset(), 0);
    // The offset divided by the row height gives the index of the top row in view.
    auto firstVisible = [&] { return box.list.getScrollOffset() / vekListBox::kRowHeight; };
    while (box.list.getSelection() > firstVisible()) box.press(kUp);
    // The selection now stands on the top visible row, so one more step up has to bring in the row
    // before it.
    int above = firstVisible() - 1;
    box.press(kUp);
    EXPECT_EQ(box.list.getSelection(), above);
    EXPECT_EQ(firstVisible(), above) << "the row just above the view comes into it";
    EXPECT_EQ(box.list.getScrollOffset() % vekListBox::kRowHeight, 0);
}

TEST(ListBox, ArrowsFollowTheSelection) {
    ListBox box(120, 3);
    const struct {
        int row;
        int up, down;
    } cases[] = {{0, xuiButtonDisabled, xuiButtonNormal}, {2, xuiButtonNormal, xuiButtonNormal},
                 {3, xuiButtonNormal, xuiButtonDisabled}};
    for (const auto& c : cases) {
        box.list.select(c.row);
        box.list.updateArrows(true);
        EXPECT_EQ(box.up.getState(), c.up) << c.row;
        EXPECT_EQ(box.down.getState(), c.down) << c.row;
    }
    // The last case left the lower arrow disabled, so this shows that passing false resets it.
    box.list.updateArrows(false);
    EXPECT_EQ(box.up.getState(), xuiButtonNormal) << "disabling the dialog puts both arrows back to plain";
    EXPECT_EQ(box.down.getState(), xuiButtonNormal);
}

TEST(ListBox, AClickSelectsTheRowWhoseBandHoldsThePoint) {
    // Bands of the list at y 20: row 0 from 22 to 50, row 1 to 78, row 2 to 106; x from 12 to 208.
    const struct {
        int x, y, selected;
        const char* what;
    } cases[] = {
        {12, 30, 0, "left of the text, inside the hit area"},
        {100, 60, 1, "inside row 1"},
        {100, 50, 1, "a border goes to the lower row"},
        {100, 106, 3, "the border of rows 2 and 3"},
        {208, 90, 2, "the right end counts"},
    };
    for (const auto& c : cases) {
        // A new box for each case, so that row 0 is selected before every click.
        ListBox box(140);
        EXPECT_TRUE(box.click(c.x, c.y));
        // The row is (y - 22) / 28 rounded down: 50 gives exactly 1 and 106 exactly 3, so a border
        // belongs to the row below it.
        EXPECT_EQ(box.list.getSelection(), c.selected) << c.what;
        EXPECT_EQ(box.list.getFocus(), 1);
    }
    ListBox margin(140);
    margin.list.select(2);
    EXPECT_TRUE(margin.click(11, 60)) << "inside the bounds, in the 2-pixel margin";
    EXPECT_EQ(margin.list.getSelection(), 2) << "the margin selects nothing";
    // The index stays at 2 while the row's own mark is cleared, so the two can differ after a
    // click in the margin.
    EXPECT_FALSE(margin.list.getRow(2).selected) << "rows not hit are marked not selected";
    EXPECT_FALSE(margin.click(300, 60)) << "outside the list the click is not taken";
}

TEST(ListBox, ARemovedRowTakesTheSelectionToTheRowAbove) {
    ListBox box(140, 3);
    box.list.select(3);
    box.list.removeRow(3);
    EXPECT_EQ(box.list.getSelection(), 2);
    box.list.select(1);
    box.list.removeRow(1);
    // Row 0 takes over the selection, and the rows below the removed one move up, which puts p2 in
    // row 1.
    EXPECT_EQ(box.list.getSelection(), 0);
    EXPECT_EQ(box.list.getRow(1).text, L"p2");
    box.list.select(1);
    // The removed row lies above the selected one, so the index drops from 1 to 0 to stay on p2.
    box.list.removeRow(0);
    EXPECT_EQ(box.list.getSelection(), 0) << "the same row stays selected";
    EXPECT_EQ(box.list.selectedText(), L"p2");
}

TEST(ListBox, RowsAreFoundByTheirExactText) {
    ListBox box(140, 0);
    box.list.addRow(L"Ada", 1, 2);
    box.list.addRow(L"ada", 2, 1);
    EXPECT_EQ(box.list.findRow(L"ada"), 2);
    // Case and trailing spaces count, and -1 means that no row matches.
    EXPECT_EQ(box.list.findRow(L"Ada "), -1);
}

TEST(ListBox, AReleaseLeftOfTheListTakesTheKeyboardAway) {
    ListBox box(140);
    // The list begins at x 10, so x 5 lies outside it.
    xuiEvent release = pointerEvent(xuiMouseButtonUp, 5, 60);
    box.list.handleEvent(&release);
    EXPECT_EQ(box.list.getFocus(), 0);
    box.press(kDown);
    EXPECT_EQ(box.list.getSelection(), 0) << "keys do nothing without the focus";
    box.click(100, 60);
    EXPECT_EQ(box.list.getFocus(), 1) << "a click gives it back";
}

}  // namespace
}  // namespace vek
