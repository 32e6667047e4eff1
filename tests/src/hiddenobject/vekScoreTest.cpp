/*
 * Checks the scoring table's parser, the score keeper's awards and penalties, and the pop-ups that
 * show them. Time for the speed bonuses comes from a counter that the tests move by hand, while
 * the pop-ups age through the scene's update passes, so the two run independently. The score
 * keeper spawns a copy of a template pop-up for an award, and the copy joins the template's group,
 * where the tests read its lines. The table has to be parsed before the bonuses are reset, because
 * the running bonuses start from the minimum it gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sceneFixture.h"
#include "vekApplication.h"
#include "vekFloatingPoints.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "vekScoringTable.h"
#include "xuiCharInfo.h"
#include "xuiFont.h"
#include "xuiGroup.h"
#include "xuiRenderContext.h"

namespace vek {
namespace {

using T = vekScoringTable;

// Milliseconds, advanced only by the tests. As a global it outlives a single test, which is why
// SetUp sets it again.
uint32_t gNow = 0;
uint32_t now() { return gNow; }

// Every constant different, so that each rule shows which one it used.
std::vector<std::string> distinctTable() {
    std::vector<std::string> lines;
    // The first constant gets 1000, the second 1007, the third 1014, and so on.
    for (int i = 0; i < T::kConstantCount; ++i) lines.push_back(std::string(T::nameOf(i)) + "=" + std::to_string(1000 + 7 * i));
    return lines;
}

TEST(ScoringTable, EachLineSetsTheConstantItNamesAndOnlyThat) {
    T table;
    EXPECT_TRUE(table.parse(distinctTable()).empty());
    for (int i = 0; i < T::kConstantCount; ++i) EXPECT_EQ(table.get(i), 1000 + 7 * i) << T::nameOf(i);
    struct Case {
        const char* line;
        int constant;
        int value;
    } cases[] = {
        {"kMatchThreeClearTile=5", T::kMatchThreeClearTile, 5},
        {"kMatchThree=9", T::kMatchThree, 9},
        {"  kHintPenalty=77 ; the hint", T::kHintPenalty, 77},
        {"kLevelTimeBonus=-3", T::kLevelTimeBonus, -3},
    };
    // A new table for each line keeps kMatchThree at its default unless that line names it. A
    // parser that tried the short name first would take "kMatchThreeClearTile=5" for kMatchThree.
    // Leading blanks, a trailing remark after a semicolon and a negative value are all accepted.
    for (const Case& c : cases) {
        T one;
        one.parse({c.line});
        EXPECT_EQ(one.get(c.constant), c.value) << c.line;
        EXPECT_EQ(one.get(T::kMatchThree), c.constant == T::kMatchThree ? c.value : T::defaultOf(T::kMatchThree))
            << c.line << ": the longer names are tried before \"kMatchThree\"";
    }
}

TEST(ScoringTable, AMalformedOrShortFileIsReportedAndKeepsTheDefaults) {
    T table;
    std::vector<std::wstring> problems = table.parse({"kHintPenalty = 5", "nothing here", "", "kSkipPuzzlePenalty=12"});
    EXPECT_EQ(table.get(T::kHintPenalty), T::defaultOf(T::kHintPenalty)) << "a line that does not parse leaves it";
    EXPECT_EQ(table.get(T::kSkipPuzzlePenalty), 12);
    EXPECT_GT(table.get(T::kISpyObjectPicked), 0) << "never silently all zeros";
    // Two lines are malformed, and every constant except kSkipPuzzlePenalty is reported as not
    // given; the empty line is not reported. kHintPenalty therefore counts twice, once for its bad
    // line and once as missing. The malformed lines come first, in file order, and the indexing
    // below needs the size to be right.
    ASSERT_EQ(problems.size(), 2u + (T::kConstantCount - 1));
    EXPECT_NE(problems[0].find(L"kHintPenalty = 5"), std::wstring::npos);
    EXPECT_NE(problems[1].find(L"nothing here"), std::wstring::npos);
    T missing;
    std::vector<std::wstring> none = missing.load(L"std:no/such/scoring.txt");
    // A file that cannot be read is one problem, not one for each constant.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(missing.get(T::kHintPenalty), T::defaultOf(T::kHintPenalty));
    EXPECT_TRUE(missing.load(L"").empty()) << "an empty path reads nothing";
}

class ScoreTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        score.scoring().parse(distinctTable());
        score.setClock(now);
        score.resetBonuses(true);
        group = new xuiGroup;
        root->addChild(group);
        popup = new vekFloatingPoints;
        // The template itself must neither age, draw nor take events; it only serves as the
        // pattern and marks the group that copies are added to.
        popup->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        group->addChild(popup);
        score.setPopupTemplate(popup);
        score.setSpeedBonusText(L"Speed!");
        score.setHiddenItemText(L"Hidden %d found");
        // Far enough from zero that later steps can be judged against earlier awards without the
        // counter running below its start.
        gNow = 100000;
    }

    int k(int constant) const { return score.constant(constant); }
    // The live pop-up spawned last.
    vekFloatingPoints* lastPopup() const {
        // With no live pop-up this is the template itself, so a test that needs a spawned one has
        // to make an award first.
        return static_cast<vekFloatingPoints*>(group->getChild(group->getChildCount() - 1));
    }

    vekScore score;
    xuiGroup* group = nullptr;
    vekFloatingPoints* popup = nullptr;
};

// Each award is made three times: alone, exactly 3000 ms later and 3001 ms after that. Only the
// second earns the bonus, so the limit is inclusive. All constants differ, so an award that used
// another game's constant would give a different total.
TEST_F(ScoreTest, MiniGameFindsEarnTheirConstantAndASpeedBonusWithinThreeSeconds) {
    struct Case {
        void (vekScore::*award)(int, int);
        int base, bonus;
    } cases[] = {
        {&vekScore::awardWordFound, T::kWordSearchWordFound, T::kWordSearchSpeedBonus},
        {&vekScore::awardTileRotated, T::kTileRotationInPlace, T::kTileRotationSpeedBonus},
        {&vekScore::awardTileSwapped, T::kTileGameTileSwap, T::kTileGameSpeedBonus},
        {&vekScore::awardMatchTwoPair, T::kMatchTwoMatchItem, T::kMatchTwoSpeedBonus},
        {&vekScore::awardJigsawPiece, T::kJigsawPieceInPlace, T::kJigsawSpeedBonus},
    };
    for (const Case& c : cases) {
        // The long gap keeps the first award of a case clear of the bonus window left by the case
        // before.
        gNow += 100000;
        score.setTotal(0);
        (score.*c.award)(10, 10);
        EXPECT_EQ(score.getTotal(), k(c.base));
        EXPECT_EQ(lastPopup()->getLineCount(), 1);
        gNow += 3000;
        (score.*c.award)(10, 10);
        EXPECT_EQ(score.getTotal(), 2 * k(c.base) + k(c.bonus)) << "3000 ms apart still earns the bonus";
        // The base award takes one line; the bonus adds two more, the first of them the speed
        // text.
        EXPECT_EQ(lastPopup()->getLineCount(), 3);
        EXPECT_EQ(lastPopup()->line(1).getCaption(), L"Speed!");
        gNow += 3001;
        (score.*c.award)(10, 10);
        EXPECT_EQ(score.getTotal(), 3 * k(c.base) + k(c.bonus)) << "3001 ms apart does not";
    }
}

TEST_F(ScoreTest, TheSceneSpeedBonusGrowsToItsCeilingAndFallsBackToItsMinimum) {
    vekApplication* none = nullptr;
    score.setApplication(none);
    score.awardObjectPicked(0, 0);
    // Quick enough for a bonus, so the plain total below is due to the missing application and not
    // to the time between finds.
    gNow += 10;
    score.awardObjectPicked(0, 0);
    EXPECT_EQ(score.getTotal(), 2 * k(T::kISpyObjectPicked)) << "without the application (and its options) no bonus";
    score.resetBonuses(false);
    score.setTotal(0);
    gNow += 100000;
    score.awardStdObjectFound(0, 0);
    gNow += 10;
    score.awardStdObjectFound(0, 0);
    // The first find earns no bonus, the second earns the minimum. Only afterwards is the running
    // bonus raised, so the raised value applies to the next quick find.
    EXPECT_EQ(score.getTotal(), 2 * k(T::kStdObjectFound) + k(T::kStdSpeedBonusMin));
    // The constants here are all 1000 or more, so minimum plus increment can exceed the maximum;
    // the cap has to be part of the expected value.
    EXPECT_EQ(score.getStdBonus(), std::min(k(T::kStdSpeedBonusMin) + k(T::kStdSpeedBonusIncr), k(T::kStdSpeedBonusMax)));
    for (int i = 0; i < 100; ++i, gNow += 10) score.awardStdObjectFound(0, 0);
    EXPECT_EQ(score.getStdBonus(), k(T::kStdSpeedBonusMax));
    // A find this late drops the running bonus to its minimum, however high it had grown.
    gNow += 5000;
    score.awardStdObjectFound(0, 0);
    EXPECT_EQ(score.getStdBonus(), k(T::kStdSpeedBonusMin));
}

// A run is worth min(run - 2, 2) times the constant: 3 tiles count once, 4 and 5 count twice. The
// last two arguments are the cleared tiles and the cascade steps, in that order, so 4, 2 adds four
// clear awards and two cascade awards.
TEST_F(ScoreTest, MatchThreeCountsRunsCascadesAndClearedTiles) {
    score.awardMatchThree(0, 0, 5, 0, 0);
    EXPECT_EQ(score.getTotal(), 2 * k(T::kMatchThree)) << "a run of five counts as one of four";
    score.setTotal(0);
    score.awardMatchThree(0, 0, 3, 4, 2);
    EXPECT_EQ(score.getTotal(), k(T::kMatchThree) + 2 * k(T::kMatchThreePerCascade) + 4 * k(T::kMatchThreeClearTile));
    EXPECT_EQ(lastPopup()->getLineCount(), 2);
    EXPECT_FLOAT_EQ(lastPopup()->getLifetime(), vekScore::kMatchThreeSeconds);
}

TEST_F(ScoreTest, CollectiblesAndPenalties) {
    score.awardSpecialItem1(0, 0);
    score.awardSpecialItem2(0, 0);
    EXPECT_EQ(score.getTotal(), k(T::kSpecialItem1Found) + k(T::kSpecialItem2Found));
    score.setTotal(0);
    score.awardHiddenItem(5, 5, 3, 25);
    EXPECT_EQ(score.getTotal(), k(T::kHiddenItemFound));
    EXPECT_EQ(lastPopup()->line(1).getCaption(), L"Hidden 3 found") << "the number goes into the text's slot";
    int popups = group->getChildCount();
    // The last item of the set earns the constant for all found in place of the one for a single
    // item, not on top of it.
    score.awardHiddenItem(5, 5, 25, 25);
    EXPECT_EQ(score.getTotal(), k(T::kHiddenItemFound) + k(T::kHiddenItemAllFound));
    EXPECT_EQ(group->getChildCount(), popups) << "the last one shows nothing";
    // Left, top and width of the place; the line drawn there is 20 high.
    score.setPenaltyPlace(vekScore::kHintPlace, {100, 200, 64});
    // Less than the penalty, which is at least 1000 in this table, so the total stops at zero
    // while the pop-up still shows the whole amount.
    score.setTotal(10);
    score.applyHintPenalty();
    EXPECT_EQ(score.getTotal(), 0) << "never below zero";
    EXPECT_EQ(lastPopup()->line(0).getCaption(), L"- " + vekApplication::formatNumber(k(T::kHintPenalty)))
        << "the full penalty shows";
    EXPECT_EQ(lastPopup()->line(0).bounds(), (xuiRect{100, 200, 64, 20}));
    // Large enough that neither penalty reaches the floor at zero, so both show up in full.
    score.setTotal(100000);
    score.applyShufflePenalty();
    score.applySkipPenalty();
    EXPECT_EQ(score.getTotal(), 100000 - k(T::kMatchThreeShufflePenalty) - k(T::kSkipPuzzlePenalty));
}

// Constants at the ends of what a scoring file can give: every award, bonus and penalty keeps
// the total within the range the game keeps its sums in.
TEST_F(ScoreTest, TheLargestConstantsOfAFileKeepTheTotalInRange) {
    // The largest and smallest 32-bit values. The smallest has no positive counterpart in 32 bits,
    // so a penalty that simply negated it would overflow.
    for (const char* extreme : {"2147483647", "-2147483648"}) {
        SCOPED_TRACE(extreme);
        std::vector<std::string> lines;
        for (int i = 0; i < T::kConstantCount; ++i) lines.push_back(std::string(T::nameOf(i)) + "=" + extreme);
        score.scoring().parse(lines);
        // Needed after every parse, or the running bonuses would still hold values from the
        // previous table.
        score.resetBonuses(true);
        // Starting at the upper limit, the very first positive award would already leave the range
        // if it were not held back.
        score.setTotal(vekPoints::kLimit);
        // Rounds are 10 ms apart, so the second and third fall within the time for speed bonuses
        // and add those as well.
        for (int round = 0; round < 3; ++round, gNow += 10) {
            score.awardObjectPicked(0, 0);
            score.awardStdObjectFound(0, 0);
            score.awardWordFound(0, 0);
            // Counts of 1000 multiply the constants to about 2.1 million million, far beyond 32
            // bits, so the range has to be kept while the sum is formed and not only when it is
            // stored.
            score.awardMatchThree(0, 0, 5, 1000, 1000);
            score.awardSpecialItem1(0, 0);
            score.awardHiddenItem(0, 0, 1, 25);
            score.awardHiddenItem(0, 0, 25, 25);
            score.setSearchLimit(0);
            score.countCompletedSet(false);
            score.applyHintPenalty();
            score.addPoints(k(T::kFinalePuzzle));
            EXPECT_LE(score.getTotal(), vekPoints::kLimit);
            EXPECT_GE(score.getTotal(), -vekPoints::kLimit);
        }
    }
}

// With a limit of 3 the first two sets earn nothing, the third and the fourth earn the bonus each,
// and the counter stays at 3. A set completed with a hint puts it back to 0, so the bonus has to
// be reached anew.
TEST_F(ScoreTest, TheSearchBonusComesWithEveryEntryFromTheLimitOnUntilAHint) {
    score.setSearchLimit(3);
    score.countCompletedSet(false);
    score.countCompletedSet(false);
    EXPECT_EQ(score.getTotal(), 0);
    score.countCompletedSet(false);
    score.countCompletedSet(false);
    EXPECT_EQ(score.getTotal(), 2 * k(T::kISpySearchBonus));
    EXPECT_EQ(score.getSearchCounter(), 3);
    score.countCompletedSet(true);
    EXPECT_EQ(score.getSearchCounter(), 0);
    EXPECT_FALSE(score.searchBonusReached());
}

TEST_F(ScoreTest, FiveMissesInOneSecondAreFreeTheSixthWithinTwoSecondsOfTheSecondIsNot) {
    score.setTotal(10000);
    // Misses at 100000, 100200, 100400, 100600 and 100800 ms.
    for (int i = 0; i < 5; ++i, gNow += 200) EXPECT_FALSE(score.registerMiss(0, 0));
    // The miss at 102201 comes 2001 ms after the one at 100200 and is free by one millisecond.
    gNow = 100000 + 200 + 2001;
    EXPECT_FALSE(score.registerMiss(0, 0)) << "2001 ms after the second miss";
    EXPECT_EQ(score.getTotal(), 10000);
    // The latest six misses now begin at 100200, so the second of them is the one at 100400. This
    // miss at 102301 is 1901 ms after it and is charged: the window slides along with the misses.
    gNow += 100;
    EXPECT_TRUE(score.registerMiss(0, 0));
    EXPECT_EQ(score.getTotal(), 10000 - k(T::kISpyObjectRandomClickPenalty));
    EXPECT_EQ(score.getMissCount(), 0) << "the count starts again";
    score.awardObjectPicked(0, 0);
    EXPECT_EQ(score.getMissCount(), 0);
}

// ---- Pop-ups ----

TEST_F(ScoreTest, APopUpRisesFadesAndGoesAtTheEndOfItsLife) {
    // The count is shared by all pop-ups, so the test compares with the value before the award
    // instead of with a fixed number.
    int before = vekFloatingPoints::liveCount();
    score.awardSpecialItem1(300, 300);
    vekFloatingPoints* live = lastPopup();
    ASSERT_NE(live, popup);
    EXPECT_EQ(vekFloatingPoints::liveCount(), before + 1);
    xuiRect start = live->line(0).bounds();
    // Half way through its life the pop-up is partly faded. No drawing has happened by then, so
    // its bounds have not changed.
    update(1.5f, 0.05f);
    EXPECT_LT(live->line(0).getAlpha(), 1.0f);
    EXPECT_GT(live->line(0).getAlpha(), 0.0f);
    EXPECT_EQ(live->line(0).bounds(), start) << "it moves only once it has been placed by a drawing";
    update(2.0f, 0.05f);
    EXPECT_EQ(group->getChildCount(), 1) << "only the template stays";
    EXPECT_EQ(vekFloatingPoints::liveCount(), before);
}

TEST_F(ScoreTest, AFrozenPopUpNeitherMovesNorFades) {
    score.awardSpecialItem1(300, 300);
    vekFloatingPoints* live = lastPopup();
    live->suspend(true, false);
    // Longer than its whole life, so a pop-up that went on ageing while suspended would be gone by
    // now.
    update(5.0f, 0.05f);
    EXPECT_EQ(live->line(0).getAlpha(), 1.0f);
    live->suspend(false, false);
    // Once resumed, it lives out its time and is removed, leaving only the template.
    update(3.5f, 0.05f);
    EXPECT_EQ(group->getChildCount(), 1);
}

TEST_F(ScoreTest, APopUpAtTheScreensEdgeIsShiftedBackOntoItAndUnusedLinesStayUnseen) {
    xuiFont font;
    font.setTexture(texture(10, 12));
    // A glyph ten pixels wide makes the four letters below 40 wide, which is where the expected
    // right-hand position comes from. The row height of 12 gives the lower limit in the same way.
    font.addGlyph(xuiCharInfo(L'A', 0, 10));
    popup->setFont(&font);
    popup->setLine(0, 780, 590, 200, 20);
    popup->setLineText(0, L"AAAA");
    popup->setLineText(1, L"AAAAAAAA");
    // Only one line is asked for, although the template holds text for two.
    vekFloatingPoints* live = popup->spawn(3.0f, 1);
    xuiTexture* target = texture(kScreenWidth, kScreenHeight);
    xuiRenderContext ctx(target);
    ctx.setClip(kScreenRect);
    // Drawing is what places the pop-up: it measures the text, shifts it onto the screen and lets
    // the drift begin with the next update.
    live->render(&ctx);
    xuiRect placed = live->line(0).bounds();
    EXPECT_EQ(placed.x, kScreenWidth - 40) << "its text ends at the right edge";
    EXPECT_LE(placed.y + 12, kScreenHeight);
    EXPECT_EQ(live->getLineCount(), 1) << "the second line's text is never shown";
    update(0.1f, 0.05f);
    EXPECT_LT(live->line(0).bounds().y, placed.y) << "placed, it drifts up";
}

TEST_F(ScoreTest, APopUpWithAZeroLifetimeGoesAtOnce) {
    popup->setLine(0, 0, 0, 10, 10);
    // Even with no time to live, spawn returns a pop-up that exists; the next update removes it.
    vekFloatingPoints* live = popup->spawn(0.0f, 1);
    ASSERT_NE(live, nullptr);
    update(0.05f, 0.05f);
    EXPECT_EQ(group->getChildCount(), 1);
}

}  // namespace
}  // namespace vek
