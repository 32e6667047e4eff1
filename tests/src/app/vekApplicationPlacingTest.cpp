/*
 * Runs the place-objects, jigsaw, match-two and block-puzzle games inside the whole application,
 * on levels from the built archive. A typical test loads a level file, enters the game with
 * setActivity, steps frames or sends commands and pointer events, then reads the game's state.
 * Loading comes before entering, because the game starts on whatever content is loaded at that
 * moment. The tests share a profile, a level, the device panel and the score keeper through the
 * fixture, and several set a first-time flag beforehand because it decides whether instructions
 * appear and the clock waits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <unistd.h>

#include "builtArchive.h"
#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "vekBlockPuzzleGame.h"
#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "xuiButton.h"
#include "vekBlockPuzzleGameBoard.h"
#include "vekJigSawGame.h"
#include "vekJigSawGamePiece.h"
#include "vekJigSawGamePuzzle.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekMatchTwoGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekMatchTwoGameTile.h"
#include "vekMiniGameDoors.h"
#include "vekOstrel.h"
#include "vekPda.h"
#include "vekPlaceGame.h"
#include "vekPlaceGameObject.h"
#include "vekPlaceGameObjects.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "xuiCursor.h"
#include "xuiTexture.h"

namespace vek {
namespace {

// The game on the real archive with a player, a level of the scene "millpond", a panel and a
// score keeper of its own.
class PlacingApplication : public vekOstrel {
public:
    // The scene name is fixed here because the match-two test expects a background whose id ends
    // in it, minigame_millpond.
    void currentLevelName(std::wstring& out) override { out = L"millpond"; }
};

// The profile and the level belong to the fixture and are lent to the application as plain
// pointers, while the panel and the score keeper belong to the application and are only borrowed
// here. SetUp must therefore run to its end before a test uses either of them.
class PlacingGames : public testing::Test {
protected:
    std::filesystem::path folder = test::userFolderOfThisTest("vek-placing");
    PlacingApplication app;
    vekPlayerProfile profile;
    vekLevel level;
    vekPda* panel = nullptr;
    vekScore* score = nullptr;

    void SetUp() override {
        test::startOnBuiltArchive(app, folder);
        // A fatal assertion inside the helper returns only from the helper, so SetUp has to stop
        // here itself before it touches a half-started application.
        if (HasFatalFailure()) return;
        app.currentProfile = &profile;
        app.currentLevel = &level;
        panel = app.devicePanel;
        score = app.scoreKeeper;
        ASSERT_TRUE(panel && score);
    }
    // Whether the clock runs is read from its update flag: a paused clock is one that gets no
    // updates.
    bool clockPaused() const { return !panel->getClock()->hasFlags(xuiFlagUpdate); }
    bool buttonEnabled(int index) const { return panel->getButton(index)->getState() != xuiButtonDisabled; }
    void TearDown() override {
        // Members are destroyed in reverse order, so the profile and the level go before the
        // application does. Clearing the pointers first keeps the application from reaching them
        // while it stops.
        app.currentProfile = nullptr;
        app.currentLevel = nullptr;
        test::stopOnBuiltArchive(app, folder);
    }
    void frames(float seconds) {
        // Time passes in fixed steps of 0.05 seconds, so frames(0.1f) runs two frames, at t = 0
        // and t = 0.05. Long waits are simulated and do not take real time.
        for (float t = 0; t < seconds; t += 0.05f) app.runFrame(0.05f);
    }
    // The games take no input while the mini-game doors slide open.
    void openDoors() {
        if (app.miniGameDoors) app.miniGameDoors->open(0.0f);
    }
    // Events enter through the application's own routing, not the game's handlers, so hidden or
    // covered nodes can affect the outcome as they do in play.
    void send(int type, int x, int y, int button = 1) { app.routeInput(test::pointerEvent(type, x, y, static_cast<uint8_t>(button))); }
};

TEST_F(PlacingGames, TheFourScreensAndTheirDialogsAreBound) {
    EXPECT_NE(app.placeGame, nullptr);
    EXPECT_NE(app.placeGame->getTrayArea(), nullptr);
    EXPECT_NE(app.placeGameContent.bound, nullptr);
    EXPECT_NE(app.matchTwoGame, nullptr);
    EXPECT_NE(app.matchTwoBoard(), nullptr);
    EXPECT_NE(app.jigSawGame, nullptr);
    EXPECT_NE(app.jigSawContent.bound, nullptr);
    // The pointers differ in type, so the puzzle is converted to its base before the two are
    // compared. The game must use the very node bound from the document, not a copy of it.
    EXPECT_EQ(static_cast<xuiNode*>(app.jigSawGame->getPuzzle()), app.jigSawContent.bound);
    EXPECT_NE(app.blockPuzzleGame, nullptr);
    EXPECT_NE(app.blockPuzzleContent.bound, nullptr);
    for (int id : {kDlgHowToPlayPlaceGame, kDlgHowToPlayJigSaw, kDlgHowToPlayMatchTwoGame, kDlgHowToPlayBlockPuzzleGame,
                   kDlgHelp10, kDlgHelp5, kDlgHelp6})
        EXPECT_NE(app.dialog(id), nullptr) << id;
    for (int activity : {kActivityPlaceGame, kActivityJigSaw, kActivityMatchTwo, kActivityBlockPuzzle}) {
        EXPECT_NE(app.activityView(activity), nullptr);
        EXPECT_FALSE(app.activityView(activity)->hasFlags(xuiFlagRender)) << "hidden until shown";
    }
}

TEST_F(PlacingGames, EachGameEntersWithItsSettings) {
    // The match-two row expects a panel text counted from kMatchUsedTogether, so a level has to be
    // on the board before the entry is asked for. The board test further down reads mode 3 from
    // this same file.
    app.loadMatchTwoGame(L"matchtwo04.m2g");
    struct Case {
        int activity;
        // A pointer to a member lets one loop switch the first-time flag that belongs to each
        // game.
        bool vekPlayerProfile::*flag;
        int panelText;
        bool doors, skip;
    };
    for (const Case& c : {Case{kActivityPlaceGame, &vekPlayerProfile::isfirsttimeplacegame, 17, false, false},
                          Case{kActivityJigSaw, &vekPlayerProfile::isfirsttimejigsaw, 16, true, true},
                          Case{kActivityMatchTwo, &vekPlayerProfile::isfirsttimematchtwogame, 5 + kMatchUsedTogether, true, true},
                          Case{kActivityBlockPuzzle, &vekPlayerProfile::isfirsttimeblockpuzzlegame, 17, true, true}}) {
        SCOPED_TRACE(c.activity);
        for (bool first : {true, false}) {
            profile.*c.flag = first;
            // Only the settings are asked for and no game is entered, so the first-time flag stays
            // as set for the checks below.
            vekApplication::vekMiniGameEntry entry = app.placingEntry(c.activity);
            EXPECT_EQ(entry.view, app.activityView(c.activity));
            EXPECT_EQ(entry.theme, kThemeMiniGame);
            EXPECT_EQ(entry.panelText, c.panelText);
            EXPECT_EQ(entry.doors, c.doors);
            EXPECT_EQ(entry.clockPaused, first) << "the how-to-play costs no time";
            EXPECT_EQ(entry.skip, c.skip);
            EXPECT_TRUE(entry.hintShown);
            // Of the eight combinations of game and flag, just one enables the hint: the place
            // game on a later visit. On the first visit it waits for the how-to-play to be
            // confirmed.
            EXPECT_EQ(entry.hintEnabled, c.activity == kActivityPlaceGame && !first);
        }
    }
}

TEST_F(PlacingGames, PlaceObjectsPlaysTenOfTheTwelveTwins) {
    level.placeCount = 0;
    app.loadPlaceGame(L"placeobjects01.pog");
    ASSERT_NE(app.placeGameContent.loaded, nullptr);
    app.setActivity(kActivityPlaceGame);
    // The game is playing at once, with no doors to open first, which matches its entry settings
    // above.
    EXPECT_EQ(app.placeGame->getState(), kPlacePlaying);
    EXPECT_EQ(app.placeGame->getTotal(), 10);
    EXPECT_EQ(profile.objects, 10);
    EXPECT_TRUE(app.placeGame->getProblems().empty());
    EXPECT_TRUE(panel->getLabel(10)->hasFlags(xuiFlagRender)) << "the items-left label shows";
    // One copy from the tray onto its place, as the player does it.
    vekPlaceGameObject* copy = app.placeGame->getShown().front();
    // Rings have a hole in the middle: the press goes where the copy is solid.
    xuiRect slot = copy->getSlot();
    xuiPoint press{slot.x + slot.w / 2, slot.y + slot.h / 2};
    // The search moves right from the centre one pixel at a time and stays inside the slot. With x
    // = 100 and a width of 40 it starts at 120 and reaches 139 at most.
    for (int dx = 0; !copy->hitTest(press.x, press.y) && dx < slot.w / 2; ++dx) press.x = slot.x + slot.w / 2 + dx;
    int before = score->getTotal();
    send(xuiMouseButtonDown, press.x, press.y);
    ASSERT_EQ(app.placeGame->getHeld(), copy);
    xuiRect target = copy->getTarget();
    send(xuiMouseMotion, target.x + 3, target.y + 3);
    // A second press sets the copy down; no button release is sent in between. The pointer is
    // three pixels off the target's corner, so the drop does not depend on hitting that corner
    // exactly.
    send(xuiMouseButtonDown, target.x + 3, target.y + 3);
    EXPECT_TRUE(copy->isPlaced());
    // The total was taken before the copy was picked up, and the check is a lower bound, so
    // further points on top of the find do not fail it.
    EXPECT_GE(score->getTotal(), before + score->constant(0)) << "the find is scored";
}

// The in-game menu covers the scene's area in the document; opened over a mini-game, its closing
// must not bring the scene back to play unseen under the game, where half a minute later the
// scene's hint tutorial would open and leave the panel's buttons off.
TEST_F(PlacingGames, TheInGameMenuOverAGameLeavesTheSceneHidden) {
    // On a first visit the hint button would start disabled, and the assertion below needs it
    // enabled to show that the menu leaves it alone.
    profile.isfirsttimeplacegame = false;
    app.loadPlaceGame(L"placeobjects01.pog");
    app.setActivity(kActivityPlaceGame);
    ASSERT_TRUE(buttonEnabled(kPdaHintButton));
    app.onCommand(L"pdaMenuBtn");
    frames(0.5f);
    app.onCommand(L"menuResumeGameBtn");
    // About 700 frames, enough to pass the half minute after which a scene still running
    // underneath would open its tutorial.
    frames(35.0f);
    EXPECT_FALSE(app.eyeSpyArea->hasFlags(xuiFlagUpdate));
    EXPECT_FALSE(app.eyeSpyArea->hasFlags(xuiFlagEvents));
    EXPECT_FALSE(app.isDialogOpen(kDlgEyeSpyHint));
    EXPECT_TRUE(buttonEnabled(kPdaHintButton)) << "the place game's hint still takes a press";
}

TEST_F(PlacingGames, AWonPlaceGameGoesOnToTheLevelOrTheMap) {
    for (bool story : {true, false}) {
        SCOPED_TRACE(story);
        profile.isminigame = story;
        // The request is preset so that both outcomes can be told apart: a story game leaves it
        // untouched, while a game outside the story replaces it with the map.
        app.requestedScreen = kScreenPlaceGame;
        // No such level exists, so there is nothing to place and the game goes straight to its
        // finish.
        app.loadPlaceGame(L"nothing_here.pog");
        app.setActivity(kActivityPlaceGame);
        EXPECT_TRUE(app.placeGame->getProblems().empty()) << "reported already";
        EXPECT_EQ(app.placeGame->getState(), kPlaceFinishing) << "nothing to place counts as won";
        // Two frames are enough to carry the game from finishing to idle, and it is on this way
        // that the next screen is requested.
        frames(0.1f);
        EXPECT_EQ(app.placeGame->getState(), kPlaceIdle);
        EXPECT_EQ(app.requestedScreen, story ? kScreenPlaceGame : kScreenMap);
        // Leaving the game lets the second round enter it afresh.
        app.setActivity(kActivityMainMenu);
    }
}

TEST_F(PlacingGames, MatchTwoMovesTheTilesIntoTheBoundBoard) {
    // The child count is listed apart from the pairs because it is not simply twice their number:
    // matchtwo01 has 7 pairs, which make 14 tiles, but 15 children, so one child belongs to no
    // pair. The other files have 8 pairs and 16 children.
    for (auto [file, mode, pairs, children] : {std::tuple{L"matchtwo01.m2g", 0, 7, 15}, {L"matchtwo02.m2g", 1, 8, 16},
                                                {L"matchtwo03.m2g", 2, 8, 16}, {L"matchtwo04.m2g", 3, 8, 16},
                                                {L"matchtwo05.m2g", 0, 8, 16}}) {
        SCOPED_TRACE(testing::Message() << file);
        app.loadMatchTwoGame(file);
        vekMatchTwoGameBoard* board = app.matchTwoBoard();
        // The children are counted before the game is entered, which shows that loading alone
        // moves them into the bound board. The pairs to find are read only after entering.
        EXPECT_EQ(board->getChildCount(), children);
        EXPECT_EQ(board->getMode(), mode);
        app.setActivity(kActivityMatchTwo);
        EXPECT_EQ(board->getPairsToFind(), pairs);
        EXPECT_TRUE(board->getProblems().empty());
        EXPECT_EQ(app.matchTwoGame->getBackground()->getId(), L"minigame_millpond");
        app.setActivity(kActivityMainMenu);
        EXPECT_EQ(board->getChildCount(), 0) << "leaving unloads the tiles";
    }
    // Leaving has already unloaded the last level, so this call finds nothing to unload and must
    // cope with that.
    app.unloadMatchTwoGame();
}

// The back, highlight and select textures that a level gives the bound board go with the
// level's document; the board has its own again.
TEST_F(PlacingGames, AMatchTwoLevelsTexturesGoWithIt) {
    vekMatchTwoGameBoard* board = app.matchTwoBoard();
    const int kLevelTextures[] = {vekMatchTwoGameBoard::kBack, vekMatchTwoGameBoard::kHighlight, vekMatchTwoGameBoard::kSelect};
    std::map<int, xuiTexture*> own;
    // Recorded before a level is loaded; afterwards the board would hand out the level's textures
    // in place of its own.
    for (int t : kLevelTextures) own[t] = board->getTexture(t);
    app.loadMatchTwoGame(L"matchtwo01.m2g");
    for (int t : kLevelTextures) EXPECT_NE(board->getTexture(t), own[t]) << "the level's own, texture " << t;
    app.unloadMatchTwoGame();
    for (int t : kLevelTextures) EXPECT_EQ(board->getTexture(t), own[t]) << "texture " << t;
}

TEST_F(PlacingGames, TheJigsawCutsElevenLoosePiecesAndOneInPlace) {
    app.loadJigSawGame(L"jigsaw01.jsw");
    ASSERT_NE(app.jigSawContent.loaded, nullptr);
    app.setActivity(kActivityJigSaw);
    EXPECT_TRUE(app.jigSawGame->getProblems().empty());
    EXPECT_EQ(app.jigSawGame->loosePieceCount(), 11);
    // The search is limited to the piece kind, which is what the cast to vekJigSawGamePiece relies
    // on.
    auto* fixed = static_cast<vekJigSawGamePiece*>(app.findNodeByIdAndKind(L"jswpiece11", vekKindJigSawGamePiece, app.mainDocument));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->getState(), kPiecePlaced);
    EXPECT_EQ(fixed->bounds().x, 260 + 70 - 14);
    app.setActivity(kActivityMainMenu);
    // Once the game is left it must refer to the bound puzzle again, or it would keep pointing at
    // a node of the level that is being unloaded.
    EXPECT_EQ(static_cast<xuiNode*>(app.jigSawGame->getPuzzle()), app.jigSawContent.bound);
    app.unloadJigSawGame();
}

TEST_F(PlacingGames, TheBlocksLoadOntoTheirCells) {
    app.loadBlockPuzzleGame(L"blocks01.bpg");
    app.setActivity(kActivityBlockPuzzle);
    EXPECT_TRUE(app.blockPuzzleGame->getProblems().empty());
    EXPECT_EQ(app.blockPuzzleGame->getBlocks().size(), 7u);
    auto* key = app.findNodeByIdAndKind(L"bpgkey", vekKindBlockPuzzleGameBlock, app.mainDocument);
    ASSERT_NE(key, nullptr);
    // The key starts 120 below the top of cell (0, 0), and two rows in 120 make a cell 60 high.
    // Its size of 120 by 60 then covers two such cells side by side.
    EXPECT_EQ(static_cast<xuiControl*>(key)->bounds(), (xuiRect{220, 160, 120, 60})) << "row 2 of a board whose cell (0, 0) lies at (220, 40)";
}

TEST_F(PlacingGames, LevelsThatCannotBeReadEndAsSkipped) {
    int totalBefore = score->getTotal();
    // With the first visit over, no how-to-play holds the jigsaw up while the frames run.
    profile.isfirsttimejigsaw = false;
    app.loadJigSawGame(L"missing.jsw");
    app.setActivity(kActivityJigSaw);
    openDoors();
    // The jigsaw needs its doors open and some frames, here about 30, before it reaches its end.
    // The other two games are already over when setActivity returns, so no frames are run for
    // them.
    frames(1.5f);
    EXPECT_EQ(app.jigSawGame->getState(), kJigSawEnded);
    app.loadBlockPuzzleGame(L"missing.bpg");
    app.setActivity(kActivityBlockPuzzle);
    EXPECT_EQ(app.blockPuzzleGame->getState(), vekBlockPuzzleGame::kSolved);
    app.loadMatchTwoGame(L"missing.m2g");
    app.setActivity(kActivityMatchTwo);
    EXPECT_TRUE(app.matchTwoBoard()->isWon());
    // The total is compared once, after all three games, so a charge made by any one of them would
    // show.
    EXPECT_EQ(score->getTotal(), totalBefore) << "without the skip's penalty";
}

TEST_F(PlacingGames, UnloadingTwiceChangesNothing) {
    app.loadPlaceGame(L"placeobjects01.pog");
    app.loadBlockPuzzleGame(L"blocks01.bpg");
    app.loadJigSawGame(L"jigsaw01.jsw");
    app.loadMatchTwoGame(L"matchtwo01.m2g");
    // The first pass unloads the four levels and the second meets games that have nothing loaded.
    // Both have to leave the same state behind.
    for (int pass = 0; pass < 2; ++pass)
        for (int activity : {kActivityPlaceGame, kActivityJigSaw, kActivityMatchTwo, kActivityBlockPuzzle}) app.unloadGame(activity);
    // The bound node must still hang in the document: unloading removes the level's content and
    // not the place where it is shown.
    EXPECT_EQ(app.placeGameContent.bound->getParent() != nullptr, true);
    EXPECT_EQ(app.placeGameContent.loaded, nullptr);
    EXPECT_EQ(app.jigSawContent.loaded, nullptr);
    EXPECT_EQ(app.blockPuzzleContent.loaded, nullptr);
    EXPECT_EQ(app.matchTwoContent.document, nullptr);
    // The game's own pointer has to return to the bound node too, since the loaded one is gone.
    EXPECT_EQ(static_cast<xuiNode*>(app.placeGame->getContent()), app.placeGameContent.bound);
}

TEST_F(PlacingGames, HowToPlayOncePerPlayerAndThePlaceGamesEveryTime) {
    // Each row pairs the method that shows a dialog with the flag it consults, the dialog's id and
    // the command of its OK button. The place game's row differs: its flag stays set, so its
    // dialog opens on both visits.
    struct Case {
        void (vekApplication::*show)();
        bool vekPlayerProfile::*flag;
        int dialog;
        const wchar_t* ok;
        bool everyTime;
    };
    for (const Case& c : {Case{&vekApplication::showJigSawHowToPlay, &vekPlayerProfile::isfirsttimejigsaw, kDlgHowToPlayJigSaw,
                               L"howToPlayJigSawGameOkBtn", false},
                          Case{&vekApplication::showMatchTwoHowToPlay, &vekPlayerProfile::isfirsttimematchtwogame,
                               kDlgHowToPlayMatchTwoGame, L"howToPlayMatchTwoGameOkBtn", false},
                          Case{&vekApplication::showBlockPuzzleHowToPlay, &vekPlayerProfile::isfirsttimeblockpuzzlegame,
                               kDlgHowToPlayBlockPuzzleGame, L"howToPlayBlockPuzzleGameOkBtn", false},
                          Case{&vekApplication::showPlaceGameHowToPlay, &vekPlayerProfile::isfirsttimeplacegame,
                               kDlgHowToPlayPlaceGame, L"howToPlayPogGameOkBtn", true}}) {
        SCOPED_TRACE(testing::Message() << c.dialog);
        profile.*c.flag = true;
        // The clock and the hint button are put by hand into the state of a first visit, so that
        // what the OK command changes can be seen.
        panel->pauseClock(true);
        panel->enableButton(0, false);
        for (int visit = 0; visit < 2; ++visit) {
            app.howToPlayOffered = false;  // as every entry into a game does
            (app.*c.show)();
            EXPECT_EQ(app.isDialogOpen(c.dialog), visit == 0 || c.everyTime) << visit;
            // Read while the dialog may still be open and before OK is sent, so it is the showing
            // that clears the flag, not the player's confirmation.
            EXPECT_EQ(profile.*c.flag, c.everyTime);
            // On the second visit three of the dialogs are not open, yet the command is sent all
            // the same; the clock must be running after it in either case.
            app.onCommand(c.ok);
            frames(0.3f);
            EXPECT_FALSE(app.isDialogOpen(c.dialog));
            EXPECT_FALSE(clockPaused()) << "the clock runs again";
        }
        EXPECT_EQ(buttonEnabled(0), c.everyTime) << "only the place game's OK enables the hint";
    }
}

TEST_F(PlacingGames, HelpPagesByActivity) {
    for (auto [activity, page, done] : {std::tuple{kActivityPlaceGame, kDlgHelp10, L"helpDoneBtn10"},
                                        {kActivityBlockPuzzle, kDlgHelp10, L"helpDoneBtn10"},
                                        {kActivityJigSaw, kDlgHelp5, L"helpDoneBtn5"},
                                        {kActivityMatchTwo, kDlgHelp6, L"helpDoneBtn6"}}) {
        // The field is set directly, without entering a game or loading a level, because the
        // choice of help page depends on the activity alone. The place game and the block puzzle
        // share a page.
        app.activity = activity;
        app.onCommand(L"menuIntructionsBtn");
        EXPECT_TRUE(app.isDialogOpen(page)) << activity;
        app.onCommand(done);
        EXPECT_FALSE(app.isDialogOpen(page));
    }
    // None of these games was really entered, so the field is put back before TearDown stops the
    // application.
    app.activity = kActivityMainMenu;
}

TEST_F(PlacingGames, TheSkipChargesAndEndsEachGame) {
    // The total starts high enough for four charges to be taken in full, which the exact sum at
    // the end depends on.
    score->setTotal(100000);
    app.loadJigSawGame(L"jigsaw01.jsw");
    app.setActivity(kActivityJigSaw);
    app.skipPuzzle();
    EXPECT_EQ(app.jigSawGame->getState(), kJigSawPause);
    EXPECT_FALSE(buttonEnabled(6));
    app.loadBlockPuzzleGame(L"blocks01.bpg");
    app.setActivity(kActivityBlockPuzzle);
    app.skipPuzzle();
    EXPECT_EQ(app.blockPuzzleGame->getState(), vekBlockPuzzleGame::kSolved);
    app.loadMatchTwoGame(L"matchtwo02.m2g");
    app.setActivity(kActivityMatchTwo);
    app.skipPuzzle();
    // Skipping match-two leaves the tiles on the board but hides them, so the render flag is
    // checked and not the child count.
    for (xuiNode* tile : app.matchTwoBoard()->getChildren()) EXPECT_FALSE(tile->hasFlags(xuiFlagRender));
    level.placeCount = 3;
    app.loadPlaceGame(L"placeobjects01.pog");
    app.setActivity(kActivityPlaceGame);
    app.skipPuzzle();
    EXPECT_EQ(app.placeGame->getState(), kPlacePlaying) << "the place game only pays";
    // One skip in each of the four games. If a skip cost 500, the total would be 98000; the exact
    // comparison also shows that a game ended this way adds no points.
    EXPECT_EQ(score->getTotal(), 100000 - 4 * score->constant(34)) << "every skip is charged";
}

// There is nothing to compare here: the test passes if the commands return. The first two arrive
// with no jigsaw level loaded, the last with no scroll box at all.
TEST_F(PlacingGames, TheJigsawTraysArrowsNeedATray) {
    app.onCommand(L"jigsawArrowUp");
    app.onCommand(L"jigsawArrowDown");
    app.jigSawScrollBox = nullptr;
    app.onCommand(L"jigsawArrowDown");
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

TEST_F(PlacingGames, ABlockUnderThePointerShowsTheHand) {
    ASSERT_NE(app.cursor, nullptr);
    app.loadBlockPuzzleGame(L"blocks01.bpg");
    app.setActivity(kActivityBlockPuzzle);
    openDoors();
    app.updateCursorAt(250, 240);  // on the key
    EXPECT_EQ(app.cursor->getSystemCursorName(), L"hand");
    // A point away from the blocks, which shows that the hand is taken back and does not stay from
    // the previous position.
    app.updateCursorAt(700, 560);
    EXPECT_EQ(app.cursor->getSystemCursorName(), L"arrow");
    app.loadJigSawGame(L"jigsaw01.jsw");
    app.setActivity(kActivityJigSaw);
    // The cursor is tested at a position on the screen, so the piece's absolute bounds are needed;
    // bounds() would not include the offsets of its parents.
    xuiRect b = static_cast<xuiControl*>(app.findNodeByIdAndKind(L"jswpiece00", vekKindJigSawGamePiece, app.mainDocument))->absoluteBounds();
    app.updateCursorAt(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(app.cursor->getSystemCursorName(), L"arrow") << "loose pieces lie in no tray";
}

}  // namespace
}  // namespace vek
