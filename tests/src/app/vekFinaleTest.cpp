// The finale on the real content, played by clicks from the last level's summary: the final
// jigsaw, the final room's tool chain and minefield, the credits and the main menu; losing on
// time and the retry; resuming; the help page by part.
#include <gtest/gtest.h>

#include "levelFixture.h"
#include "vekMissionLevels.h"
#include "vekClock.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekJigSawGamePiece.h"
#include "vekLeaveDialog.h"
#include "vekMissionDialog.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

class Finale : public test::levelFixture {
protected:
    vekPlayerProfile& player() { return *app.currentProfile; }

    // A new player who has won the story's last mini-game and confirmed its summary.
    void reachFinale() {
        newPlayer(L"Ada");
        ASSERT_NE(app.currentProfile, nullptr);
        player().isfirsttimemap = false;
        ASSERT_NE(app.levels, nullptr);
        for (int level = 0, count = app.levels->getChildCount(); level < count; ++level) {
            app.onMiniGameComplete();
            app.onCommand(L"clueFoundBtnOk");
            ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLevelSummary) && !app.transitionRunning; }));
            app.onCommand(L"levelSummaryBtnOk");
            settle();
        }
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalJigSaw && !app.transitionRunning; }));
    }
    xuiPoint okOf(int dialogId) {
        auto* button = static_cast<xuiControl*>(xuiNodeSearchTraversal::findFirst(app.dialog(dialogId)->getContent(), xuiKindButton));
        return middleOf(button);
    }
    void closeWithOk(int dialogId) {
        ASSERT_TRUE(runUntil([&] { return app.isDialogOpen(dialogId) && !app.transitionRunning; })) << dialogId;
        click(okOf(dialogId));
        settle();
    }
    vekFinalJigSawGame* jigsaw() { return app.finalJigSawGame; }
    vekFinalPuzzle* room() { return app.finalPuzzle; }
    vekFinalPuzzleObject* tool(int which) { return room()->tool(which); }
    xuiPoint centreOf(const xuiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    // A click on the tool takes it; a second click where it belongs drops it.
    void use(int which, xuiPoint where) {
        vekFinalPuzzleObject* t = tool(which);
        ASSERT_NE(t, nullptr);
        click(centreOf(t->absoluteBounds()));
        click(where);
        run(0.4f);
    }
    xuiPoint cell(const wchar_t* id) {
        auto* c = static_cast<vekFinalPuzzleMineObject*>(
            xuiNodeSearchTraversal::findById(room(), vekKindFinalPuzzleMineObject, id));
        return centreOf(c->absoluteBounds());
    }
    // Every piece dropped on its place by the player's clicks.
    void placeEveryPiece() {
        for (int guard = 0; guard < 40 && jigsaw()->loosePieceCount() > 0; ++guard) {
            auto* piece = static_cast<vekJigSawGamePiece*>(
                xuiNodeSearchTraversal::findFirst(jigsaw()->getPieces(), vekKindJigSawGamePiece));
            piece->setAngle(0.0f);
            xuiRect b = piece->absoluteBounds();
            click({b.x + b.w / 2, b.y + b.h / 2});
            xuiPoint target = piece->getTarget();
            click({target.x + b.w / 2, target.y + b.h / 2});
        }
    }
    void playJigSawToTheRoom(bool howToPlayOpen = true) {
        if (howToPlayOpen) closeWithOk(kDlgHowToPlayFinalJigSaw);
        placeEveryPiece();
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgFinalJigSawGameComplete) && !app.transitionRunning; }));
        EXPECT_EQ(player().finalpuzzle, 1);
        EXPECT_FALSE(player().isfinaljigsaw);
        click(okOf(kDlgFinalJigSawGameComplete));
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalPuzzle && !app.transitionRunning; }));
        closeWithOk(kDlgHowToPlayFinalPuzzle2);
    }
};

TEST_F(Finale, FromTheSummaryThroughTheJigSawAndTheRoomToTheCreditsAndTheMainMenu) {
    reachFinale();
    EXPECT_TRUE(player().isfinaljigsaw);
    vekClock* clock = app.devicePanel->getClock();
    EXPECT_FLOAT_EQ(clock->getLimit(), 1800.0f);
    for (xuiNode* node : xuiNodeSearchTraversal::findAll(jigsaw()->getPieces(), vekKindJigSawGamePiece)) {
        xuiRect b = static_cast<xuiControl*>(node)->bounds();
        xuiRect board = vekFinalJigSawGame::kBoard;
        EXPECT_TRUE(b.right() < board.x || b.bottom() < board.y) << "a scattered piece keeps off the board";
    }
    // A miss stays where it fell; the piece drawn last lies on top of the others.
    auto* piece = static_cast<vekJigSawGamePiece*>(xuiNodeSearchTraversal::findAll(jigsaw()->getPieces(), vekKindJigSawGamePiece).back());
    closeWithOk(kDlgHowToPlayFinalJigSaw);
    click(middleOf(piece));
    xuiRect before = piece->absoluteBounds();
    click({250, 420});
    EXPECT_NE(piece->absoluteBounds(), before) << "the piece lies where it was dropped";
    EXPECT_NE((xuiPoint{piece->absoluteBounds().x, piece->absoluteBounds().y}), piece->getTarget());
    playJigSawToTheRoom(false);
    ASSERT_EQ(room()->getPartNumber(), 1);
    EXPECT_TRUE(room()->getProblems().empty());

    // Refused: the brake before the oil, a fuse before the keys.
    click(centreOf(tool(vekFinalPuzzle::kBrake)->absoluteBounds()));
    EXPECT_FALSE(tool(vekFinalPuzzle::kBrake)->isDisabled());
    use(vekFinalPuzzle::kFuse1, {620, 90});
    EXPECT_FALSE(tool(vekFinalPuzzle::kFuse1)->isUsedUp()) << "the fuse stays in hand";
    click({100, 520 - 100});  // dropped off: it goes home
    run(0.5f);

    use(vekFinalPuzzle::kKeys, {640, 90});
    EXPECT_TRUE(tool(vekFinalPuzzle::kKeys)->isUsedUp());
    const int slots[] = {588, 624, 660, 696};
    for (int f = 0; f < 4; ++f) use(vekFinalPuzzle::kFuse1 + f, {slots[f], 90});
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(tool(vekFinalPuzzle::kFuse1 + f)->isUsedUp()) << f;
    use(vekFinalPuzzle::kOilCan, {640, 260});
    click(centreOf(tool(vekFinalPuzzle::kBrake)->absoluteBounds()));
    run(1.0f);
    use(vekFinalPuzzle::kGear1, {380, 174});
    use(vekFinalPuzzle::kGear2, {440, 174});
    use(vekFinalPuzzle::kGear3, {500, 174});
    use(vekFinalPuzzle::kWheel, {440, 236});
    for (int t : {vekFinalPuzzle::kGear1, vekFinalPuzzle::kGear2, vekFinalPuzzle::kGear3, vekFinalPuzzle::kWheel})
        EXPECT_TRUE(tool(t)->isUsedUp()) << t;
    click(centreOf(tool(vekFinalPuzzle::kCrowbar)->absoluteBounds()));
    for (int y : {212, 142, 72}) click({160, y});
    EXPECT_TRUE(room()->getBoards().empty());
    EXPECT_TRUE(tool(vekFinalPuzzle::kCrowbar)->isUsedUp());

    click(centreOf(tool(vekFinalPuzzle::kMap)->absoluteBounds()));
    closeWithOk(kDlgHowToPlayFinalPuzzle3);
    ASSERT_EQ(room()->getStage(), kStageMinefield);
    click(cell(L"10"));
    auto* wrong = static_cast<vekFinalPuzzleMineObject*>(xuiNodeSearchTraversal::findById(room(), vekKindFinalPuzzleMineObject, L"10"));
    EXPECT_EQ(wrong->getCellState(), kCellMine);
    for (const wchar_t* id : {L"01", L"11", L"12", L"22", L"23", L"33", L"34"}) click(cell(id));
    EXPECT_TRUE(room()->isMapSolved());
    closeWithOk(kDlgFinalMineMapComplete);
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgEndMission) && !app.transitionRunning; }, 10.0f));
    EXPECT_EQ(player().gamesplayed, 1);
    EXPECT_EQ(player().levels, 2);
    run(3.0f);
    auto* credits = static_cast<vekMissionDialog*>(app.findInDialog(kDlgEndMission, L"endmissiondlg", vekKindMissionDialog));
    ASSERT_NE(credits, nullptr);
    click(middleOf(credits));
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityMainMenu && !app.transitionRunning; }));
}

TEST_F(Finale, TimeRunningOutInTheFinaleStartsItAgainFromTheJigSawWithTheTotalUnchanged) {
    reachFinale();
    int story = player().score;
    for (int activity : {kActivityFinalJigSaw, kActivityFinalPuzzle}) {
        SCOPED_TRACE(activity);
        if (activity == kActivityFinalPuzzle) playJigSawToTheRoom();
        app.scoreKeeper->setTotal(700);
        app.onTimeOver();
        ASSERT_TRUE(app.isDialogOpen(kDlgFinalPuzzleLost));
        closeWithOk(kDlgFinalPuzzleLost);
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalJigSaw && !app.transitionRunning; }));
        EXPECT_EQ(app.scoreKeeper->getTotal(), 0) << "the finale's points count from nothing again";
        EXPECT_EQ(player().finalpuzzle, 0);
        EXPECT_EQ(player().score, story);
    }
}

TEST_F(Finale, QuittingInTheRoomComesBackToTheJigSaw) {
    reachFinale();
    playJigSawToTheRoom();
    restartProgram();
    ASSERT_NE(app.currentProfile, nullptr);
    EXPECT_TRUE(player().isfinalpuzzle || player().isfinaljigsaw);
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalJigSaw && !app.transitionRunning; }));
}

TEST_F(Finale, TheRoomsHelpPageFollowsItsPart) {
    reachFinale();
    playJigSawToTheRoom();
    struct Case {
        int part, page;
    };
    for (Case c : {Case{1, kDlgHelp15}, Case{0, kDlgHelp16}, Case{3, kDlgHelp16}, Case{7, -1}}) {
        room()->setPartNumber(c.part);
        EXPECT_EQ(app.finalPuzzleHelpPage(), c.page) << c.part;
    }
}

}  // namespace
}  // namespace vek
