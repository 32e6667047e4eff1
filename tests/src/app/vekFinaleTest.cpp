// The finale on the real content, played by clicks from the last level's summary: the final
// jigsaw, the final room's tool chain and minefield, the credits and the main menu; losing on
// time and the retry; resuming; the help page by part.
#include <gtest/gtest.h>

#include <functional>

#include "finaleFixture.h"
#include "silentAudio.h"
#include "vekClock.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekMissionDialog.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiCursor.h"
#include "xuiImage.h"

namespace vek {
namespace {

using Finale = test::finaleFixture;

// One unbroken run of the program: each block of clicks builds on the state the block before it
// left, so the blocks cannot be reordered or dropped.
TEST_F(Finale, FromTheSummaryThroughTheJigSawAndTheRoomToTheCreditsAndTheMainMenu) {
    reachFinale();
    EXPECT_TRUE(player().isfinaljigsaw);
    vekClock* clock = app.devicePanel->getClock();
    // The finale has 1800 seconds, half an hour, of its own.
    EXPECT_FLOAT_EQ(clock->getLimit(), 1800.0f);
    // Only two places count as off the board: wholly to its left or wholly above it. A piece
    // scattered to the right of the board or below it would fail here too.
    for (xuiNode* node : xuiNodeSearchTraversal::findAll(jigsaw()->getPieces(), vekKindJigSawGamePiece)) {
        xuiRect b = static_cast<xuiControl*>(node)->bounds();
        xuiRect board = vekFinalJigSawGame::kBoard;
        EXPECT_TRUE(b.right() < board.x || b.bottom() < board.y) << "a scattered piece keeps off the board";
    }
    // A miss stays where it fell; the piece drawn last lies on top of the others.
    auto* piece = static_cast<vekJigSawGamePiece*>(xuiNodeSearchTraversal::findAll(jigsaw()->getPieces(), vekKindJigSawGamePiece).back());
    closeWithOk(kDlgHowToPlayFinalJigSaw);
    click(middleOf(piece));
    // Measured after the first click has taken the piece up, so the comparison below shows that
    // the second click moved it, not the pick-up.
    xuiRect before = piece->absoluteBounds();
    click({250, 420});
    EXPECT_NE(piece->absoluteBounds(), before) << "the piece lies where it was dropped";
    // A drop that snapped into place would also have moved the piece; comparing with the target
    // rules that out.
    EXPECT_NE((xuiPoint{piece->absoluteBounds().x, piece->absoluteBounds().y}), piece->getTarget());
    playJigSawToTheRoom(false);
    ASSERT_EQ(room()->getPartNumber(), 1);
    EXPECT_TRUE(room()->getProblems().empty());

    // Refused: the brake before the oil, a fuse before the keys.
    click(centreOf(tool(vekFinalPuzzle::kBrake)->absoluteBounds()));
    // The same click is accepted further down, once the oil can has been used, so this refusal
    // comes from the order of the tools and not from the spot clicked.
    EXPECT_FALSE(tool(vekFinalPuzzle::kBrake)->isDisabled());
    use(vekFinalPuzzle::kFuse1, {620, 90});
    EXPECT_FALSE(tool(vekFinalPuzzle::kFuse1)->isUsedUp()) << "the fuse stays in hand";
    // A refused fuse is still held, and the next tool can only be taken with a free hand. The half
    // second after the drop lets the fuse get home before it is used again.
    click({100, 520 - 100});  // dropped off: it goes home
    run(0.5f);

    use(vekFinalPuzzle::kKeys, {640, 90});
    EXPECT_TRUE(tool(vekFinalPuzzle::kKeys)->isUsedUp());
    const int slots[] = {588, 624, 660, 696};
    // Relies on the four fuses having consecutive numbers from kFuse1: f = 3 takes kFuse1 + 3 to x
    // = 696. The slots lie 36 pixels apart on one line.
    for (int f = 0; f < 4; ++f) use(vekFinalPuzzle::kFuse1 + f, {slots[f], 90});
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(tool(vekFinalPuzzle::kFuse1 + f)->isUsedUp()) << f;
    use(vekFinalPuzzle::kOilCan, {640, 260});
    click(centreOf(tool(vekFinalPuzzle::kBrake)->absoluteBounds()));
    // Time for what the brake sets off before the gears are placed.
    run(1.0f);
    use(vekFinalPuzzle::kGear1, {380, 174});
    use(vekFinalPuzzle::kGear2, {440, 174});
    use(vekFinalPuzzle::kGear3, {500, 174});
    use(vekFinalPuzzle::kWheel, {440, 236});
    for (int t : {vekFinalPuzzle::kGear1, vekFinalPuzzle::kGear2, vekFinalPuzzle::kGear3, vekFinalPuzzle::kWheel})
        EXPECT_TRUE(tool(t)->isUsedUp()) << t;
    // The crowbar is taken once and stays in hand for all three boards, from the lowest at y = 212
    // to the highest at 72; it is used up when the last one is gone.
    click(centreOf(tool(vekFinalPuzzle::kCrowbar)->absoluteBounds()));
    for (int y : {212, 142, 72}) click({160, y});
    EXPECT_TRUE(room()->getBoards().empty());
    EXPECT_TRUE(tool(vekFinalPuzzle::kCrowbar)->isUsedUp());

    click(centreOf(tool(vekFinalPuzzle::kMap)->absoluteBounds()));
    closeWithOk(kDlgHowToPlayFinalPuzzle3);
    ASSERT_EQ(room()->getStage(), kStageMinefield);
    // A wrong step first: the cell shows its mine, yet the stage goes on and the path below still
    // solves the map.
    click(cell(L"10"));
    auto* wrong = static_cast<vekFinalPuzzleMineObject*>(xuiNodeSearchTraversal::findById(room(), vekKindFinalPuzzleMineObject, L"10"));
    EXPECT_EQ(wrong->getCellState(), kCellMine);
    // Each step changes one digit by one, so the path moves between neighbouring cells: 01, 11, 12
    // and on to 34.
    for (const wchar_t* id : {L"01", L"11", L"12", L"22", L"23", L"33", L"34"}) click(cell(id));
    EXPECT_TRUE(room()->isMapSolved());
    closeWithOk(kDlgFinalMineMapComplete);
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgEndMission) && !app.transitionRunning; }, 10.0f));
    // The finished story is counted, and the profile is already set to the other story for the
    // next game.
    EXPECT_EQ(player().gamesplayed, 1);
    EXPECT_EQ(player().levels, 2);
    run(3.0f);
    auto* credits = static_cast<vekMissionDialog*>(app.findInDialog(kDlgEndMission, L"endmissiondlg", vekKindMissionDialog));
    // Stops the test before middleOf would use a panel that was not found.
    ASSERT_NE(credits, nullptr);
    click(middleOf(credits));
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityMainMenu && !app.transitionRunning; }));
}

// Each loss leads back to the final jigsaw, where the next row begins.
TEST_F(Finale, TimeRunningOutInTheFinaleStartsItAgainFromTheJigSawWithTheTotalUnchanged) {
    reachLastSummary();
    // The story's score before the finale; no loss in the loop may change it.
    int story = player().score;
    struct Row {
        int activity;
        std::function<void()> arrive;
    };
    // The order matters. The silhouette stage is entered from the summary, so it comes first; its
    // loss leaves the player at the jigsaw, where the second row needs no steps, and that loss
    // gives the third row the jigsaw it plays through.
    const Row kRows[] = {
        {kActivityFinalSilhouette, [this] { enterSilhouetteStageFromTheSummary(); }},
        {kActivityFinalJigSaw, nullptr},
        {kActivityFinalPuzzle, [this] { playJigSawToTheRoom(); }},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.activity);
        // A row without steps holds an empty function, and calling one throws.
        if (row.arrive) row.arrive();
        ASSERT_EQ(app.activity, row.activity);
        // A total other than 0, so that the reset checked below can be seen; 700 has no other
        // meaning here.
        app.scoreKeeper->setTotal(700);
        // Reported directly instead of running the clock down.
        app.onTimeOver();
        ASSERT_TRUE(app.isDialogOpen(kDlgFinalPuzzleLost));
        closeWithOk(kDlgFinalPuzzleLost);
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalJigSaw && !app.transitionRunning; }));
        EXPECT_EQ(app.scoreKeeper->getTotal(), 0) << "the finale's points count from nothing again";
        EXPECT_EQ(player().finalpuzzle, 0);
        EXPECT_EQ(player().score, story);
        EXPECT_EQ(app.finalSilhouetteContent.document, nullptr) << "the lost stage's level is released";
        EXPECT_EQ(app.finalPuzzleContent.document, nullptr);
        EXPECT_GT(jigsaw()->loosePieceCount(), 0) << "the jigsaw starts over";
    }
}

// The resumed finale counts its jigsaw's points once: from 0 again, as at its first entry.
TEST_F(Finale, QuittingInTheRoomComesBackToTheJigSaw) {
    reachFinale();
    playJigSawToTheRoom();
    int jigsawPoints = app.scoreKeeper->getTotal();
    // With no points earned, the check for 0 after the resume would prove nothing.
    ASSERT_GT(jigsawPoints, 0);
    restartProgram();
    ASSERT_NE(app.currentProfile, nullptr);
    EXPECT_TRUE(player().isfinalpuzzle || player().isfinaljigsaw);
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalJigSaw && !app.transitionRunning; }));
    EXPECT_EQ(app.scoreKeeper->getTotal(), 0);
    playJigSawToTheRoom();
    // Had the old total been kept, the second solve would end at twice jigsawPoints.
    EXPECT_EQ(app.scoreKeeper->getTotal(), jigsawPoints);
}

// The pointer turns into the hand over what the silhouette stage lets the player take, and back
// into the arrow off it.
TEST_F(Finale, TheHandShowsOverTheSilhouetteStagesObjects) {
    reachLastSummary();
    enterSilhouetteStageFromTheSummary();
    closeWithOk(kDlgHowToPlayFinalPuzzle3);
    vekFinalPuzzleScrollItemBox* box = app.finalSilhouettePuzzle->getItemBox();
    ASSERT_NE(box, nullptr);
    // front() on an empty row is undefined, so the table below may only be built after this check.
    ASSERT_FALSE(box->getRow().empty());
    struct Row {
        const char* what;
        xuiPoint at;
        const wchar_t* shape;
    };
    const Row kRows[] = {
        {"an object in the item box", middleOf(box->getRow().front()), L"hand"},
        {"the stage's empty floor", {400, 5}, L"arrow"},
    };
    // The hand comes first, so the second row shows the cursor changing back and not merely an
    // arrow that was there from the start.
    for (const Row& row : kRows) {
        // The pointer itself is moved as well as the motion sent, so that both give the same
        // position when the frame runs.
        gfSDLMoveMouse(row.at.x, row.at.y);
        send(xuiMouseMotion, row.at);
        frame();
        EXPECT_EQ(app.cursor->getSystemCursorName(), row.shape) << row.what;
    }
}

// The credits' fade-in ends with the sound of the finished room.
TEST_F(Finale, TheCreditsComeWithTheRoomsCompletedSound) {
    // Declared before the sound, so it is destroyed after it.
    test::SilentAudio audio;
    ASSERT_TRUE(audio.started);
    xuiSFX completed;
    completed.load(L"sounds/success.wav");
    ASSERT_NE(completed.getSample(), 0u);
    newPlayer(L"Ada");
    // The room is given a pointer to a local sound; its own is kept here and put back at the end,
    // before the local one goes out of scope.
    xuiSFX* bound = room()->getSound(vekFinalPuzzle::kCompletedSound);
    room()->setSound(vekFinalPuzzle::kCompletedSound, &completed);
    app.showEndMissionDialog();
    EXPECT_FALSE(test::SilentAudio::playing(completed)) << "not before the credits show";
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgEndMission) && !app.transitionRunning; }, 10.0f));
    EXPECT_TRUE(test::SilentAudio::playing(completed));
    room()->setSound(vekFinalPuzzle::kCompletedSound, bound);
}

TEST_F(Finale, TheRoomsHelpPageFollowsItsPart) {
    reachFinale();
    playJigSawToTheRoom();
    struct Case {
        int part, page;
    };
    // The part is set directly, without playing up to it. Part 1 has a page of its own, parts 0
    // and 3 share the other, and part 7 gives -1, no page.
    for (Case c : {Case{1, kDlgHelp15}, Case{0, kDlgHelp16}, Case{3, kDlgHelp16}, Case{7, -1}}) {
        room()->setPartNumber(c.part);
        EXPECT_EQ(app.finalPuzzleHelpPage(), c.page) << c.part;
    }
}

}  // namespace
}  // namespace vek
