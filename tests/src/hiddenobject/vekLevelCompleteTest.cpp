/*
 * Fills a level-complete panel from a hand-set player profile and checks both the returned results
 * and the captions it writes into its labels. The panel reaches the score keeper and the clock
 * through the device panel, so SetUp links those first and hands over the device panel last.
 * Filling has a side effect that the tests rely on: the level's points move into the profile's
 * total. The last tests build their own controls under the same root, for the staged showing of a
 * clue and for a hot spot that swaps an overlay for the scene beneath it.
 */
#include <gtest/gtest.h>

#include "sceneFixture.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekCluesFoundContainer.h"
#include "vekLeaveDialog.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekUnpauseHotSpot.h"
#include "vekWinContainer.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "vekNodeKind.h"

namespace vek {
namespace {

class LevelCompleteTest : public test::SceneTest {
protected:
    // The panel finds its labels by id at run time, so every id has to exist in its tree before
    // results are filled in. Texts with a %d slot receive a number, the others appear as they
    // stand.
    void SetUp() override {
        SceneTest::SetUp();
        pda = add(root.get(), new vekPda, 0, 440, 800, 160);
        pda->setScoreKeeper(&score);
        pda->setClock(&clock);
        // This label's caption is what the deadline shows after fillResults(true), in place of a
        // time.
        relaxed = add(pda, new xuiLabel, 0, 0, 10, 10);
        relaxed->setCaption(L"No hurry");
        pda->setLabel(kPdaRelaxedLabel, relaxed);
        panel = add(root.get(), new vekWinContainer, 0, 0, 400, 400);
        for (const wchar_t* id : {L"cluescollected", L"levelscore", L"speedbonus", L"totallevelscore", L"totalscore",
                                  L"perfectwin", L"locksfound", L"keysfound", L"leveltime", L"deadline", L"itemsfound",
                                  L"levelscorelabel", L"deadlinelabel"}) {
            auto* label = add(panel, new xuiLabel, 0, 0, 100, 20);
            label->setId(id);
        }
        auto* divider = add(panel, new xuiImage, 0, 0, 10, 2);
        divider->setId(L"divider");
        panel->setText(vekWinContainer::kCluesCollected, L"Clues: %d");
        panel->setText(vekWinContainer::kLastClueCollected, L"The last clue");
        panel->setText(vekWinContainer::kMaybe, L"Maybe");
        panel->setText(vekWinContainer::kItemsFound, L"Found: %d");
        panel->setProfile(&profile);
        panel->setMap(&mapStandIn);
        panel->setPanel(pda);
    }

    // Gives "?" when no label has the id, so a missing label fails the comparison instead of
    // crashing the test.
    std::wstring caption(const wchar_t* id) {
        auto* label = static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(panel, xuiKindLabel, id));
        return label ? label->getCaption() : L"?";
    }

    vekScore score;
    vekClock clock;
    vekPlayerProfile profile;
    // A bare node of the map kind is enough, because these tests need the link only to be present:
    // without it fillResults refuses.
    xuiNode mapStandIn{vekKindMap};
    vekPda* pda = nullptr;
    xuiLabel* relaxed = nullptr;
    vekWinContainer* panel = nullptr;
};

// The level score is 1200 + 300 = 1500, the time bonus makes it 1950, and 10000 + 1950 = 11950 is
// banked. The level time drops its fraction: 3725 s is 1 h, 2 min and 5 s. The deadline shows what
// is left, 4200 - 600 = 3600 s.
TEST_F(LevelCompleteTest, TheResultsAreBankedAndShown) {
    profile.levelscore = 1200;
    profile.minigamescore = 300;
    profile.levelTimeBonus = 450;
    profile.score = 10000;
    profile.leveltime = 3725.9f;
    profile.time = 600.0f;
    profile.clues = 4;
    profile.pickedobjectslevels = 20;
    clock.setDeadline(4200.0f);
    ASSERT_TRUE(panel->fillResults(false));
    EXPECT_EQ(panel->getResults().levelScore, 1500);
    EXPECT_EQ(panel->getResults().totalLevelScore, 1950);
    EXPECT_EQ(profile.score, 11950);
    EXPECT_EQ(profile.levelscore, 0);
    EXPECT_EQ(caption(L"totalscore"), L"11,950");
    EXPECT_EQ(caption(L"perfectwin"), L"Maybe");
    EXPECT_EQ(caption(L"leveltime"), L"01:02:05");
    EXPECT_EQ(caption(L"deadline"), L"01:00:00");
    EXPECT_EQ(caption(L"cluescollected"), L"Clues: 4");
    EXPECT_EQ(caption(L"itemsfound"), L"Found: 4") << "the clues so far: the level's finds are counted off by then";
}

// Negative parts count as zero before they are summed: neither the -800 nor the -50 reduces the
// total, which is left with the search bonus alone.
TEST_F(LevelCompleteTest, NothingGoesNegative) {
    profile.levelscore = -800;
    profile.levelTimeBonus = -50;
    profile.score = 500;
    profile.time = 5000.0f;
    profile.clues = 25;
    clock.setDeadline(1000.0f);
    // With a limit of 1, a single set completed without a hint reaches the search bonus.
    score.setSearchLimit(1);
    score.countCompletedSet(false);
    ASSERT_TRUE(panel->fillResults(false));
    EXPECT_EQ(panel->getResults().levelScore, 0);
    EXPECT_EQ(panel->getResults().totalLevelScore, score.constant(vekScoringTable::kISpySearchBonus));
    EXPECT_EQ(caption(L"deadline"), L"00:00:00") << "a deadline already past shows no time";
    EXPECT_EQ(caption(L"cluescollected"), L"The last clue");
    panel->fillResults(true);
    EXPECT_EQ(caption(L"deadline"), L"No hurry");
}

// The refusal has to come before anything is banked, so the level score must still be 100
// afterwards.
TEST_F(LevelCompleteTest, WithoutItsLinksThePanelComputesNothing) {
    panel->setMap(nullptr);
    profile.levelscore = 100;
    EXPECT_FALSE(panel->fillResults(false));
    EXPECT_EQ(profile.levelscore, 100);
}

// The deadline label belongs to the second group. It is still fully transparent after 1.0 s, the
// state is idle again by 2.2 s, and the label is opaque by 4.4 s, so its fade goes on after the
// state has left kRevealing.
TEST_F(LevelCompleteTest, TheSecondGroupAppearsOnceTheFirstIsShown) {
    vekLeaveDialog dialog;
    dialog.open();
    panel->fillResults(false);
    panel->startReveal(&dialog);
    auto* deadline = static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(panel, xuiKindLabel, L"deadline"));
    update(1.0f);
    EXPECT_EQ(deadline->getAlpha(), 0.0f);
    EXPECT_EQ(panel->getState(), vekWinContainer::kRevealing);
    update(1.2f);
    EXPECT_EQ(panel->getState(), vekWinContainer::kIdle);
    update(2.2f);
    EXPECT_EQ(deadline->getAlpha(), 1.0f);
}

TEST_F(LevelCompleteTest, TheClueIsRevealedInStages) {
    auto* clues = add(root.get(), new vekCluesFoundContainer, 0, 0, 300, 300);
    auto* box = add(clues, new xuiContainer, 0, 0, 100, 100);
    box->setId(L"cluefoundclues");
    for (const wchar_t* id : {L"clue01", L"clue02"}) add(box, new xuiImage, 0, 0, 10, 10)->setId(id);
    add(clues, new xuiImage, 0, 0, 10, 10)->setId(L"cluedlg");
    add(clues, new xuiLabel, 0, 0, 10, 10)->setId(L"cluefoundlabel1");
    // The number selects the image by its two-digit id, here "clue02". Preparing also hides the
    // container until start() is called.
    clues->prepareClue(2);
    EXPECT_FALSE(clues->hasFlags(xuiFlagRender));
    ASSERT_NE(clues->getClueImage(), nullptr);
    EXPECT_EQ(clues->getClueImage()->getId(), L"clue02");
    clues->start();
    update(0.05f);
    EXPECT_TRUE(clues->getClueImage()->hasFlags(xuiFlagRender));
    EXPECT_EQ(clues->getState(), vekCluesFoundContainer::kShown);
}

TEST_F(LevelCompleteTest, TheUnpauseHotSpotResumesWhatItCovers) {
    vekApplication app;
    auto* overlay = add(root.get(), new xuiContainer, 0, 0, 800, 600);
    auto* spot = add(overlay, new vekUnpauseHotSpot, 100, 100, 200, 100);
    spot->setApplication(&app);
    spot->setOverlay(overlay);
    spot->setUnderlay(area);
    // The scene starts out frozen, so the flags found set at the end can only come from the press.
    area->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
    // The overlay covers this point but the spot, which begins at 100, 100, does not, so the press
    // goes unanswered.
    EXPECT_FALSE(press({50, 50}));
    EXPECT_TRUE(press({150, 150}));
    EXPECT_FALSE(overlay->hasFlags(xuiFlagRender));
    EXPECT_TRUE(area->hasFlags(xuiFlagUpdate | xuiFlagEvents));
}

}  // namespace
}  // namespace vek
