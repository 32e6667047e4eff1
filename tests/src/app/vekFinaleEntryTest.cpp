// Entering the finale's three stages and leaving them, and resuming a finale from a save.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "finaleFixture.h"
#include "vekClock.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekJigSawGamePuzzle.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiButton.h"
#include "xuiContainer.h"

namespace vek {
namespace {

using Finale = test::finaleFixture;

// One stage's entry: what it loads, and what it leaves set after the state that
// leaveEverythingTheOtherWay makes.
struct EntryRow {
    const char* name;
    int screen, activity;
    void (vekApplication::*load)(const std::wstring&);
    const wchar_t* file;
    int stage = 1;  // the profile's final-room stage before the entry
    bool clockRuns = false, clockRestarts = false, hintAndMapShown = true, keeperCleared = false;
    std::vector<int> hiddenLabels;
    // The profile's flags after the entry; before it they are true, false, false.
    bool firstTimeRestart = true, finalJigSawFlag = false, finalPuzzleFlag = true;
    int finaleSelector = 1;
    bool roomSetUp = false;
    vekGameContent vekApplication::*content;
    const wchar_t* stages = nullptr;  // where the level's children go; the jigsaw's level stands in for the bound puzzle
};

void PrintTo(const EntryRow& row, std::ostream* out) { *out << row.name; }

std::vector<int> hiddenWith(std::initializer_list<int> more) {
    std::vector<int> labels = {kPdaLevelLabel, kPdaUnlimitedLevelLabel, kPdaSceneItemsLabel, kPdaItemsLeftLabel,
                               kPdaBonusGameLabel};
    labels.insert(labels.end(), more);
    return labels;
}

const EntryRow kEntries[] = {
    {.name = "FinalJigSaw", .screen = kScreenFinalJigSaw, .activity = kActivityFinalJigSaw,
     .load = &vekApplication::loadFinalJigSaw, .file = L"jigsaw.fjs", .clockRuns = true, .clockRestarts = true,
     .hiddenLabels = hiddenWith({kPdaRoundsLeftLabel, kPdaItemsData, kPdaUnnamedLabel13}), .firstTimeRestart = false,
     .finalJigSawFlag = true, .finalPuzzleFlag = false, .content = &vekApplication::finalJigSawContent},
    {.name = "SilhouetteStage", .screen = kScreenFinalSilhouette, .activity = kActivityFinalSilhouette,
     .load = &vekApplication::loadFinalSilhouettePuzzle, .file = L"finalsilhouettepuzzle.qdl", .clockRestarts = true,
     .hintAndMapShown = false, .keeperCleared = true, .hiddenLabels = hiddenWith({kPdaTotalItemsLabel}),
     .content = &vekApplication::finalSilhouetteContent, .stages = L"finalsilhouettepuzzlelevel"},
    {.name = "RoomFirstPart", .screen = kScreenFinalPuzzle, .activity = kActivityFinalPuzzle,
     .load = &vekApplication::loadFinalPuzzle, .file = L"finalpuzzle.qdl",
     .hiddenLabels = hiddenWith({kPdaTotalItemsLabel, kPdaItemsData, kPdaRoundsLeftLabel, kPdaUnnamedLabel13}),
     .finaleSelector = 0, .roomSetUp = true, .content = &vekApplication::finalPuzzleContent,
     .stages = L"finalpuzzlestages"},
    {.name = "RoomLaterPart", .screen = kScreenFinalPuzzle, .activity = kActivityFinalPuzzle,
     .load = &vekApplication::loadFinalPuzzle, .file = L"finalpuzzle.qdl", .stage = 2,
     .hiddenLabels = hiddenWith({kPdaTotalItemsLabel, kPdaItemsData, kPdaRoundsLeftLabel, kPdaUnnamedLabel13}),
     .finaleSelector = 0, .content = &vekApplication::finalPuzzleContent, .stages = L"finalpuzzlestages"},
};

class FinaleEntry : public test::finaleFixture, public testing::WithParamInterface<EntryRow> {
protected:
    vekPda& panel() { return *app.devicePanel; }
    vekClock& clock() { return *panel().getClock(); }
    vekGameContent& content() { return app.*GetParam().content; }
    xuiContainer* stages() {
        const EntryRow& row = GetParam();
        if (!row.stages) return nullptr;
        return static_cast<xuiContainer*>(app.findNodeByIdAndKind(row.stages, xuiKindContainer, app.activityView(row.activity)));
    }
    // As another game may leave them: the clock the other way from what the stage wants, from a
    // limit of its own; every label shown; the hint and map buttons enabled and hidden; points
    // on the keeper; the profile as before the finale.
    void leaveEverythingTheOtherWay() {
        const EntryRow& row = GetParam();
        clock().setLimit(600.0f);
        clock().setElapsed(120.0f);
        clock().changeFlags(xuiFlagUpdate | xuiFlagEvents, !row.clockRuns);
        for (int label = 0; label < kPdaLabelCount; ++label) panel().showLabel(label, true);
        for (int button : {kPdaHintButton, kPdaMapButton}) {
            panel().enableButton(button, true);
            panel().showButton(button, false);
        }
        app.scoreKeeper->setTotal(700);
        player().isfirsttimerestartgame = true;
        player().isfinaljigsaw = false;
        player().isfinalpuzzle = false;
        player().finalpuzzle = row.stage;
        app.finaleSelector = 1;
    }
};

TEST_P(FinaleEntry, SetsThePanelAndTheProfileAndItsUnloadReleasesTheLevel) {
    const EntryRow& row = GetParam();
    newPlayer(L"Ada");
    ASSERT_NE(app.currentProfile, nullptr);
    ASSERT_EQ(app.activity, kActivityMap);
    vekApplication& base = app;  // the loaders are the base's operations
    (base.*row.load)(row.file);
    leaveEverythingTheOtherWay();
    app.setScreen(row.screen, true);
    ASSERT_EQ(app.activity, row.activity);

    EXPECT_EQ(clock().hasFlags(xuiFlagUpdate), row.clockRuns);
    EXPECT_EQ(clock().hasFlags(xuiFlagEvents), row.clockRuns);
    if (row.clockRuns) {
        EXPECT_EQ(clock().hasFlags(xuiFlagRender), !panel().isRelaxed());
    }
    EXPECT_FLOAT_EQ(clock().getLimit(), row.clockRestarts ? 1800.0f : 600.0f);
    // The entry's own update pass may count one frame.
    EXPECT_NEAR(clock().getElapsed(), row.clockRestarts ? 0.0f : 120.0f, kFrame) << "the room goes on with the jigsaw's time";
    ASSERT_NE(panel().getLabel(kPdaFinalPuzzleLabel), nullptr);
    EXPECT_TRUE(panel().getLabel(kPdaFinalPuzzleLabel)->hasFlags(xuiFlagRender));
    for (int label : row.hiddenLabels) {
        if (xuiLabel* shown = panel().getLabel(label)) {
            EXPECT_FALSE(shown->hasFlags(xuiFlagRender)) << "label " << label;
        }
    }
    for (int button : {kPdaHintButton, kPdaMapButton}) {
        xuiButton* b = panel().getButton(button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_EQ(b->getState(), xuiButtonDisabled) << button;
        EXPECT_EQ(b->hasFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents), row.hintAndMapShown) << button;
    }
    EXPECT_EQ(app.scoreKeeper->getTotal(), row.keeperCleared ? 0 : 700) << "the jigsaw's points go on into the room";
    EXPECT_EQ(player().isfirsttimerestartgame, row.firstTimeRestart);
    EXPECT_EQ(player().isfinaljigsaw, row.finalJigSawFlag);
    EXPECT_EQ(player().isfinalpuzzle, row.finalPuzzleFlag);
    EXPECT_EQ(app.finaleSelector, row.finaleSelector);
    if (row.activity == kActivityFinalPuzzle) {
        EXPECT_EQ(room()->getPartNumber(), row.stage);
        EXPECT_EQ(room()->getStage2() != nullptr, row.roomSetUp);
        EXPECT_EQ(room()->tool(vekFinalPuzzle::kKeys) != nullptr, row.roomSetUp);
    }
    settle();
    if (row.activity == kActivityFinalPuzzle) {
        if (row.stage == 1) closeWithOk(kDlgHowToPlayFinalPuzzle2);
        EXPECT_TRUE(room()->hasFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents));
    }

    ASSERT_NE(content().document, nullptr);
    if (row.stages) {
        ASSERT_GT(stages()->getChildCount(), 0);
    } else {
        ASSERT_NE(content().loaded, nullptr);
    }
    // Leaving for the map releases the level; a second unload finds nothing left to release.
    app.setScreen(kScreenMap, true);
    settle();
    app.unloadGame(row.activity);
    EXPECT_EQ(content().document, nullptr);
    EXPECT_EQ(content().loaded, nullptr);
    if (row.stages) {
        EXPECT_EQ(stages()->getChildCount(), 0);
    } else {
        EXPECT_EQ(static_cast<xuiNode*>(jigsaw()->getPuzzle()), content().bound) << "the bound puzzle is back in place";
        EXPECT_EQ(jigsaw()->loosePieceCount(), 0);
    }
    run(0.5f);
}

INSTANTIATE_TEST_SUITE_P(Finale, FinaleEntry, testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

// A save in the finale, as play wrote it, with either flag or both and any stage: Play goes
// back to the final jigsaw from its start; without a flag it goes on with the story's level.
TEST_F(Finale, ResumingAFinaleReturnsToTheJigSawWithEitherFlag) {
    struct Row {
        bool finalJigSaw, finalPuzzle;
        int stage, activity;
    };
    const Row kRows[] = {
        {true, false, 0, kActivityFinalJigSaw},
        {false, true, 1, kActivityFinalJigSaw},
        {true, true, 2, kActivityFinalJigSaw},
        {false, false, 0, kActivityMap},
    };
    newPlayer(L"Ada");
    ASSERT_NE(app.currentProfile, nullptr);
    player().isfirsttimemap = false;
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.finalJigSaw << row.finalPuzzle << row.stage);
        player().isfinaljigsaw = row.finalJigSaw;
        player().isfinalpuzzle = row.finalPuzzle;
        player().finalpuzzle = row.stage;
        app.savePlayer(true);
        restartProgram(false);
        ASSERT_NE(app.currentProfile, nullptr);
        EXPECT_EQ(player().isfinaljigsaw, row.finalJigSaw) << "the save keeps the flags as play left them";
        EXPECT_EQ(player().isfinalpuzzle, row.finalPuzzle);
        EXPECT_EQ(player().finalpuzzle, row.stage);
        app.onCommand(L"adventureBtn");
        ASSERT_TRUE(runUntil([&] { return app.activity == row.activity && !app.transitionRunning; }));
        if (row.activity != kActivityFinalJigSaw) continue;
        EXPECT_EQ(player().finalpuzzle, 0);
        EXPECT_TRUE(player().isfinaljigsaw);
        EXPECT_FLOAT_EQ(app.devicePanel->getClock()->getLimit(), 1800.0f);
        EXPECT_GT(jigsaw()->loosePieceCount(), 0);
        EXPECT_EQ(app.finalPuzzleContent.document, nullptr);
    }
}

// A room without its objects, as when the final room's file is missing or damaged: what a test
// asks of it fails that test, and the test goes on to its end rather than ending the program.
TEST_F(Finale, WhatTheRoomLacksFailsTheTestWithoutEndingIt) {
    ASSERT_EQ(room()->tool(vekFinalPuzzle::kBrake), nullptr) << "the room's file is loaded at the finale only";
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                           &failures);
        click(centreOf(tool(vekFinalPuzzle::kBrake)->absoluteBounds()));
        EXPECT_FALSE(tool(vekFinalPuzzle::kKeys)->isUsedUp());
        click(cell(L"10"));
    }
    ASSERT_EQ(failures.size(), 3);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("the final room has no tool"), std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(2).message()).find("the final room has no cell 10"), std::string::npos);
}

}  // namespace
}  // namespace vek
