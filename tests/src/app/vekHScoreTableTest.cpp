// The high-score table: where a recorded game goes, the same game recorded again, removal by
// name, scrolling and its arrows, and the texts of a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vekHScoreRow.h"
#include "vekHScoreTable.h"
#include "vekOstrelPlayerProfile.h"
#include "xuiButton.h"

namespace vek {
namespace {

// Each test gets a fresh, empty table with both arrows attached.
class HScoreTable : public ::testing::Test {
protected:
    HScoreTable() {
        // The height of 300 divided by rows of 30 gives the ten rows in view that the scrolling
        // test counts on.
        table.setBounds(0, 0, 700, 300, false);
        table.setRowHeight(30);
        table.setArrows(&up, &down);
    }
    // Records one finished game. The name and the game number together identify a row, so two
    // calls that leave the number at 1 for the same name mean the same game. The profile ends with
    // this call, so the table has to keep its own copy of the values.
    void record(const std::wstring& name, int score, int game = 1) {
        vekOstrelPlayerProfile profile;
        profile.username = name;
        profile.score = score;
        profile.gamesplayed = game;
        table.insertRow(&profile);
    }
    // Gives the rows in table order as name and score, such as b:300, so that one comparison
    // checks both order and content.
    std::vector<std::wstring> names() const {
        std::vector<std::wstring> found;
        for (vekHScoreRow* row : table.rows()) found.push_back(row->name + L":" + std::to_wstring(row->score));
        return found;
    }

    vekHScoreTable table;
    xuiButton up, down;
};

// The scores arrive out of order. The second 200 goes below the first and the second 300 below the
// first 300, but still above every 200.
TEST_F(HScoreTable, RowsStayBestFirstAndEqualScoresKeepTheOlderRowFirst) {
    record(L"a", 100);
    record(L"b", 300);
    record(L"c", 200);
    record(L"d", 200);
    record(L"e", 50);
    record(L"f", 300);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"b:300", L"f:300", L"c:200", L"d:200", L"a:100", L"e:50"}));
    // A null profile is ignored, and the six rows stay.
    table.insertRow(nullptr);
    EXPECT_EQ(table.rows().size(), 6u);
}

TEST_F(HScoreTable, TheSameGameRecordedAgainReplacesItsRowOnlyWithABetterScore) {
    record(L"a", 100, 1);
    record(L"b", 150, 1);
    record(L"a", 90, 1);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"b:150", L"a:100"})) << "a lower score changes nothing";
    record(L"a", 100, 1);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"b:150", L"a:100"})) << "nor an equal one";
    // The better score replaces the row and also moves it: a goes from below b's 150 to the top.
    record(L"a", 200, 1);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"a:200", L"b:150"}));
    record(L"a", 50, 2);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"a:200", L"b:150", L"a:50"})) << "another game of a";
}

// The comparison respects case, so ada stays, while both games of Ada go.
TEST_F(HScoreTable, RemovingAPlayerTakesEveryRowOfThatNameExactly) {
    record(L"Ada", 10, 1);
    record(L"ada", 20, 1);
    record(L"Ada", 30, 2);
    table.removeRowsNamed(L"Ada");
    EXPECT_EQ(names(), std::vector<std::wstring>{L"ada:20"});
}

TEST_F(HScoreTable, TenRowsAreInViewAndTheArrowsScrollTheRest) {
    for (int i = 0; i < 10; ++i) record(L"p" + std::to_wstring(i), 1000 - i);
    table.updateArrows();
    EXPECT_FALSE(up.hasFlags(xuiFlagRender)) << "ten rows fit: no arrows";
    EXPECT_EQ(up.getState(), xuiButtonDisabled);
    EXPECT_EQ(down.getState(), xuiButtonDisabled);

    // The eleventh row has the lowest score and goes last. Recording it is enough to refresh the
    // arrows, with no call to updateArrows.
    record(L"p10", 1);
    EXPECT_TRUE(up.hasFlags(xuiFlagRender | xuiFlagEvents));
    EXPECT_EQ(up.getState(), xuiButtonDisabled);
    EXPECT_EQ(down.getState(), xuiButtonNormal);
    // With eleven rows and ten in view the first visible row can be at most 1, so a scroll by 5
    // ends there.
    table.scroll(5);
    EXPECT_EQ(table.getFirstVisible(), 1) << "the scroll stops with the last row in view";
    EXPECT_EQ(up.getState(), xuiButtonNormal);
    EXPECT_EQ(down.getState(), xuiButtonDisabled);
    std::vector<vekHScoreRow*> rows = table.rows();
    EXPECT_FALSE(rows[0]->hasFlags(xuiFlagRender)) << "scrolled out";
    EXPECT_TRUE(rows[10]->hasFlags(xuiFlagRender));
    // Row 10 is the tenth in view once the first is 1: (10 - 1) * 30 = 270.
    EXPECT_EQ(rows[10]->bounds(), (xuiRect{0, 270, 700, 30}));
    // Scrolling back too far stops at 0 in the same way.
    table.scroll(-9);
    EXPECT_EQ(table.getFirstVisible(), 0);
    EXPECT_EQ(rows[1]->bounds().y, 30);
}

TEST(HScoreRow, TimesShowHoursMinutesAndSeconds) {
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the fraction is cut off, not rounded.
    EXPECT_EQ(vekHScoreRow::timeText(3725.9f), L"01:02:05");
    EXPECT_EQ(vekHScoreRow::timeText(0.0f), L"00:00:00");
    EXPECT_EQ(vekHScoreRow::timeText(-5.0f), L"00:00:00");
    // Hours are not wrapped or cut to two digits: 360000 / 3600 = 100.
    EXPECT_EQ(vekHScoreRow::timeText(360000.0f), L"100:00:00");
}

TEST_F(HScoreTable, ARowTakesTheProfilesGameWithItsFirstMaximum) {
    vekOstrelPlayerProfile profile;
    profile.username = L"Ada";
    profile.score = 10;
    profile.rank = 3;
    profile.time = 12.5f;
    profile.specialitem1 = 4, profile.specialitem2 = 5, profile.hiddenitem = 6;
    profile.itemMaximum = {20, 30, 40};
    profile.gender = 7;
    table.insertRow(&profile);
    vekHScoreRow* row = table.rows().at(0);
    EXPECT_EQ(row->rank, 3);
    EXPECT_EQ(row->time, 12.5f);
    EXPECT_EQ(row->hiddenitem, 6);
    // Only the first of the three maxima is checked here, and it belongs to the first special
    // item.
    EXPECT_EQ(row->maxspecialitem1, 20);
    EXPECT_EQ(row->gender, 0) << "a gender of no kind shows the generic icon";
}

}  // namespace
}  // namespace vek
