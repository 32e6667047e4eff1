/*
 * Plays the puzzle content from the built archive inside the real game and checks what its
 * documents must keep to: views and dialogs present, ids not repeated, and one score keeper shared
 * by the views that pay points. The tests that play a level follow one order: load it, show its
 * view, attach a keeper, seed the random numbers, set the level up, press until it is solved, then
 * unload it. Presses are made-up pointer events, and time passes only when a test lets it. The
 * last test sends its input through the game's routing instead, and keeps the game's own keeper to
 * count misses.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "Random.h"
#include "builtArchive.h"
#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "vekEyeSpyArea.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekJigSawGame.h"
#include "vekMatchThreeGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekNodeKind.h"
#include "vekOstrel.h"
#include "vekPda.h"
#include "vekPlaceGame.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekTileGame.h"
#include "vekTileGameObject.h"
#include "vekTileRotGame.h"
#include "vekTileRotGameObject.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTile.h"
#include "vekWordSearchGameTiles.h"
#include "xuiButton.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"

namespace vek {
namespace {

// The sample content as the program gets it: the archive the build packed.
class PuzzleContent : public testing::Test {
protected:
    // The application is started and stopped around each test, so no level, keeper or activity
    // carries over from one test to the next.
    vekOstrel app;
    // The playing tests attach this keeper in place of the game's own. The views hold a pointer to
    // it, so it has to live until TearDown() has stopped the game; members are destroyed only
    // after that.
    vekScore score;
    std::filesystem::path folder = test::userFolderOfThisTest("vek-puzzles");

    void SetUp() override { test::startOnBuiltArchive(app, folder); }
    void TearDown() override { test::stopOnBuiltArchive(app, folder); }

    // The views take updates once shown, as their activity shows them.
    void run(float seconds) {
        // Time passes in steps of 0.05 so that animations and delays run through their stages as
        // they do over frames, not in one jump. The last step may go a little past the time asked
        // for; run(6.0f) makes about 120 updates.
        for (float t = 0; t < seconds; t += 0.05f) xuiUpdateTraversal(0.05f).traverse(&app.rootDocument);
    }
    // Hands the event directly to the view, past the routing and whatever lies above it, and
    // returns whether the view took it. The held flag is for a motion with the button down, as in
    // a drag.
    bool press(xuiControl* game, int type, int x, int y, bool held = false) {
        xuiEvent ev = test::pointerEvent(type, x, y, 1, held);
        return game->handleEvent(&ev);
    }
    // The levels' own reports name the scene the level flow chooses, which these tests set
    // themselves; what they print is not looked at here.
    template <typename Load>
    void quietly(Load load) {
        testing::internal::CaptureStderr();
        load();
        testing::internal::GetCapturedStderr();
    }
};

TEST_F(PuzzleContent, ViewsAndDialogsAreThere) {
    EXPECT_NE(app.wordSearchGame, nullptr);
    EXPECT_NE(app.tileRotGame, nullptr);
    EXPECT_NE(app.tileGame, nullptr);
    EXPECT_NE(app.spotDiffGame, nullptr);
    for (int dialog : {kDlgHowToPlayWordSearchGame, kDlgHowToPlayTileRotGame, kDlgHowToPlayTileGame, kDlgHowToPlaySTDGame,
                       kDlgSpotDiffGameDone, kDlgHelp7, kDlgHelp8, kDlgHelp9, kDlgHelp12})
        EXPECT_NE(app.dialog(dialog), nullptr) << dialog;
}

// A resource is found by its id alone, anywhere in the document: two of one id leave every
// user of that id with the one read last.
TEST_F(PuzzleContent, EachResourceIdOfTheMainDocumentNamesOneResource) {
    std::map<std::wstring, int> seen;
    // Resources without an id are passed over: nothing can look them up by id, so several of them
    // do no harm.
    for (xuiNode* node : xuiNodeSearchTraversal::findAll(app.mainDocument, xuiKindResource))
        if (!node->getId().empty()) ++seen[node->getId()];
    // With nothing collected the loop below would pass without checking a single id.
    ASSERT_FALSE(seen.empty());
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << os::toUtf8(id);
}

// The game opens a dialog by its id, taking the first of that id in the document: a second one,
// in another game's dialogs, would never show, and that game's screen would open the first.
TEST_F(PuzzleContent, EachDialogIdOfTheMainDocumentNamesOneDialog) {
    std::map<std::wstring, int> seen;
    // Both kinds are counted in one map, since a leave dialog and a mission dialog of the same id
    // would stand in each other's way just as two of one kind would.
    for (int kind : {vekKindLeaveDialog, vekKindMissionDialog})
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(app.mainDocument, kind))
            if (!node->getId().empty()) ++seen[node->getId()];
    // Shows that the search did find dialogs, among them one known by name, before the counts are
    // trusted to mean anything.
    ASSERT_TRUE(seen.count(L"helpDlg9"));
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << os::toUtf8(id);
}

// Every game pays its points to the keeper whose total the device panel shows.
TEST_F(PuzzleContent, EveryScoringViewPaysTheKeeperThePanelShows) {
    // Must come first: if the game had no keeper, views without one would compare equal to it and
    // the test would pass.
    ASSERT_NE(app.scoreKeeper, nullptr);
    ASSERT_EQ(app.scoreKeeper, app.devicePanel->getScoreKeeper());
    // The board is used in the table below, so a missing one has to end the test here.
    ASSERT_NE(app.matchTwoBoard(), nullptr);
    const std::pair<const char*, vekScore*> views[] = {
        {"hidden-object scene", app.eyeSpyArea->getScoreKeeper()},
        {"spot the difference", app.spotDiffGame->getScoreKeeper()},
        {"place objects", app.placeGame->getScoreKeeper()},
        {"tile swap", app.tileGame->getScoreKeeper()},
        {"tile rotation", app.tileRotGame->getScoreKeeper()},
        {"word search", app.wordSearchGame->getScoreKeeper()},
        {"match two", app.matchTwoBoard()->getScoreKeeper()},
        {"match three", app.matchThreeGame->getScoreKeeper()},
        {"jigsaw", app.jigSawGame->getScoreKeeper()},
        {"final jigsaw", app.finalJigSawGame->getScoreKeeper()},
        {"final silhouette puzzle", app.finalSilhouettePuzzle->getScoreKeeper()},
        {"final puzzle", app.finalPuzzle->getScoreKeeper()},
    };
    for (const auto& [view, keeper] : views) EXPECT_EQ(keeper, app.scoreKeeper) << view;
}

TEST_F(PuzzleContent, WordSearchLevelsPlayToTheirEnd) {
    for (const wchar_t* level : {L"wordsearch01", L"wordsearch02"}) {
        SCOPED_TRACE(os::toUtf8(level));
        app.loadWordSearchGame(std::wstring(level) + L".wsg");
        vekWordSearchGame* game = app.wordSearchGame;
        vekApplication::showNode(game, true);
        ASSERT_TRUE(game->levelProblem().empty());
        EXPECT_EQ(game->getGrid()->getWordList().find(L'@'), std::wstring::npos);
        game->setScoreKeeper(&score);
        // A fixed seed right before setup() makes the level come out the same in every run, so a
        // failure can be repeated.
        seedRandom(11);
        game->setup(level);
        ASSERT_NE(game->getPicture(), nullptr);
        ASSERT_FALSE(game->getPlacedWords().empty());
        // However long the level's word list is, at most ten words are placed, and each placed
        // word has its label.
        EXPECT_LE(game->getPlacedWords().size(), 10u);
        EXPECT_EQ(game->getWordLabels().size(), game->getPlacedWords().size());
        // Solves whichever word comes first among those left: press on its first cell, drag to its
        // last, release. The offset of 5 moves each point from the cell's corner to its inside.
        while (!game->getPlacedWords().empty()) {
            const auto& record = game->getPlacedWords().begin()->second;
            // The bounds are copied out because the release removes the word from the map, and the
            // record must not be used after that.
            xuiRect first = record.cells.front()->bounds(), last = record.cells.back()->bounds();
            press(game, xuiMouseButtonDown, first.x + 5, first.y + 5);
            press(game, xuiMouseMotion, last.x + 5, last.y + 5, true);
            // Counted just before the release, which has to take away exactly one word. The
            // assertion also ends the test when it does not; otherwise the loop would try the same
            // word for ever.
            size_t left = game->getPlacedWords().size();
            press(game, xuiMouseButtonUp, last.x + 5, last.y + 5);
            ASSERT_EQ(game->getPlacedWords().size(), left - 1);
        }
        EXPECT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
        app.unloadWordSearchGame();
    }
}

TEST_F(PuzzleContent, TileRotationLevelsPlayToTheirEnd) {
    for (const wchar_t* level : {L"tilerot01", L"tilerot02"}) {
        SCOPED_TRACE(os::toUtf8(level));
        quietly([&] { app.loadTileRotGame(std::wstring(level) + L".trg"); });
        vekTileRotGame* game = app.tileRotGame;
        vekApplication::showNode(game, true);
        ASSERT_TRUE(game->levelProblem(level).empty()) << os::toUtf8(game->levelProblem(level));
        EXPECT_TRUE(game->pieceShapeNote(level).empty());
        game->setScoreKeeper(&score);
        seedRandom(5);
        game->setup(level);
        ASSERT_FALSE(game->getPieces().empty());
        // The guard ends the loop after 200 passes, so a level that cannot be finished fails at
        // the state check below and does not hang the run.
        for (int guard = 0; game->getState() == vekTileRotGame::kPlay && guard < 200; ++guard) {
            for (vekTileRotGameObject* piece : game->getPieces()) {
                // Each pass turns one piece that is neither in place nor upright and then starts
                // again from the state check, because a turn may finish the level.
                if (piece->isInPlace() || piece->isUpright()) continue;
                xuiPoint home = piece->getHome();
                ASSERT_TRUE(press(game, xuiMouseButtonDown, home.x + 40, home.y + 40));
                // Lets the turn come to its end before the piece is looked at or pressed again.
                run(0.3f);
                break;
            }
            // Upright pieces of unfinished lines turn a full round to count.
            if (game->getState() == vekTileRotGame::kPlay &&
                std::all_of(game->getPieces().begin(), game->getPieces().end(),
                            [](vekTileRotGameObject* p) { return p->isInPlace() || p->isUpright(); })) {
                // Four quarter turns bring the piece back upright, and the turning is what makes
                // it count. One piece a pass is enough, since its round may put others in place
                // too.
                for (vekTileRotGameObject* piece : game->getPieces()) {
                    if (piece->isInPlace()) continue;
                    for (int turn = 0; turn < 4; ++turn) {
                        press(game, xuiMouseButtonDown, piece->getHome().x + 40, piece->getHome().y + 40);
                        run(0.3f);
                    }
                    break;
                }
            }
        }
        EXPECT_EQ(game->getState(), vekTileRotGame::kFinishing);
        app.unloadTileRotGame();
    }
}

TEST_F(PuzzleContent, TileSwapLevelsPlayToTheirEnd) {
    for (const wchar_t* level : {L"tileswap01", L"tileswap02"}) {
        SCOPED_TRACE(os::toUtf8(level));
        quietly([&] { app.loadTileGame(std::wstring(level) + L".tgl"); });
        vekTileGame* game = app.tileGame;
        vekApplication::showNode(game, true);
        ASSERT_TRUE(game->levelProblem(level).empty()) << os::toUtf8(game->levelProblem(level));
        game->setScoreKeeper(&score);
        seedRandom(3);
        game->setup(level);
        const int n = static_cast<int>(game->getTiles().size());
        ASSERT_GE(n, 9);
        xuiPoint size = game->getTileSize(), origin = game->getOrigin();
        // The picture's width in tiles gives the row length. With 4 columns, cell 6 would be
        // column 6 % 4 = 2 of row 6 / 4 = 1.
        int columns = game->getPicture()->getFrameWidth() / size.x;
        auto centre = [&](int cell) { return xuiPoint{origin.x + cell % columns * size.x + 5, origin.y + cell / columns * size.y + 5}; };
        // Fills the cells in order. A cell that is done is not touched again: the tile wanted for
        // a later cell cannot lie in an earlier one, which already holds its own. One swap a cell
        // is therefore enough.
        for (int cell = 0; cell < n; ++cell) {
            if (game->getTiles()[cell]->isAtHome()) continue;
            // Looks for the tile whose home is this cell. Tiles are listed by the cell they lie in
            // now, so the list has to be read afresh after every swap.
            int holder = 0;
            while (game->getTiles()[holder]->getHomeIndex() != cell) ++holder;
            // The first press chooses the tile in the wanted cell, the second exchanges it with
            // the one that belongs there. The run after them lets the exchange finish before the
            // tile is asked whether it is home.
            press(game, xuiMouseButtonDown, centre(cell).x, centre(cell).y);
            press(game, xuiMouseButtonDown, centre(holder).x, centre(holder).y);
            run(0.6f);
            ASSERT_TRUE(game->getTiles()[cell]->isAtHome());
        }
        EXPECT_EQ(game->getState(), vekTileGame::kFinishing);
        app.unloadTileGame();
    }
}

TEST_F(PuzzleContent, SpotTheDifferenceLocationsPlayToTheirEnd) {
    struct Case {
        const wchar_t* location;
        int pairs;
    };
    for (const Case& c : {Case{L"mill", 5}, Case{L"jetty", 6}})
        for (int layout : {vekSpotDiffGame::kLayoutLeft, vekSpotDiffGame::kLayoutRight}) {
            SCOPED_TRACE(os::toUtf8(c.location) + " layout " + std::to_string(layout));
            // Outside the tests the level flow chooses the scene. Here it is set by hand, and
            // before the load, so that level and scene agree.
            app.sceneName = c.location;
            app.loadSpotDiffGame(L"spot_" + std::wstring(c.location) + L".std");
            vekSpotDiffGame* game = app.spotDiffGame;
            vekApplication::showNode(game, true);
            game->setScoreKeeper(&score);
            seedRandom(9);
            game->setup(10, layout);
            game->setPlaying(1);
            EXPECT_EQ(game->getPairCount(), c.pairs);
            // The two pictures lie 400 apart, so a spot at x = 120 in the left one has its
            // counterpart at x = 520 in the right one.
            EXPECT_EQ(game->getMirrorOffset(), 400);
            EXPECT_EQ(game->getSplit(), 400);
            // Switches after each object, so that presses fall in turn on the object itself and on
            // the same place in the other picture. Both have to count as found.
            bool mirrored = false;
            for (vekSpotDiffObject* object : game->getObjects()) {
                xuiRect b = object->bounds();
                // The middle of the ring is its hole: a miss there.
                int x = b.x + b.w / 2, y = b.y + b.h / 2;
                // These two are rings. A press through the hole must be refused, and the press
                // that counts is moved to 4 below the upper edge, onto the ring itself.
                if (object->getId().find(L"wheel") != std::wstring::npos || object->getId().find(L"rope") != std::wstring::npos) {
                    EXPECT_FALSE(press(game, xuiMouseButtonDown, x, y));
                    y = b.y + 4;
                }
                // An object of the left picture is pressed 400 further right, one of the right
                // picture 400 further left.
                if (mirrored) x += object->getSide() == vekSpotDiffObject::kLeft ? 400 : -400;
                mirrored = !mirrored;
                ASSERT_TRUE(press(game, xuiMouseButtonDown, x, y)) << os::toUtf8(object->getId());
            }
            // Finding the last difference does not end the round at once; this gives it time to
            // finish, after which playing has gone from 1 back to 0.
            run(6.0f);
            EXPECT_EQ(game->countRemaining(), 0);
            EXPECT_EQ(game->getPlaying(), 0);
            app.unloadSpotDiffGame();
        }
}

// The device panel lies in the band the pictures take presses in: a press on one of the buttons
// the panel shows is the panel's, never a miss of the round; a press on the pictures still is.
TEST_F(PuzzleContent, APressOnThePanelsButtonsIsNoMissOfSpotTheDifference) {
    app.sceneName = L"mill";
    app.loadSpotDiffGame(L"spot_mill.std");
    vekSpotDiffGame* game = app.spotDiffGame;
    // The keeper the game gave the view is kept here, since it is the one whose misses have to
    // stay at zero.
    vekScore* keeper = game->getScoreKeeper();
    ASSERT_NE(keeper, nullptr);
    vekApplication::showNode(game, true);
    // The level flow did not start this round, so the activity and the panel's buttons are set by
    // hand before any input is routed.
    app.activity = kActivitySpotDiff;
    app.setMiniGamePdaButtons(true, true, false);
    seedRandom(9);
    game->setup(10, vekSpotDiffGame::kLayoutLeft);
    game->setPlaying(1);
    for (int index : {kPdaHintButton, kPdaMenuButton, kPdaPauseButton}) {
        SCOPED_TRACE(index);
        xuiButton* button = app.devicePanel->getButton(index);
        xuiRect b = button->absoluteBounds();
        const int x = b.x + b.w / 2, y = b.y + b.h / 2;
        // Were a button outside the band from 37 to 578, the pictures would not take a press there
        // anyway, and the test would show nothing.
        ASSERT_TRUE(y > 37 && y < 578) << "the button lies in the pictures' band";
        // The pointer is moved onto the button before the press, as a real mouse would arrive
        // there.
        app.routeInput(test::pointerEvent(xuiMouseMotion, x, y));
        app.routeInput(test::pointerEvent(xuiMouseButtonDown, x, y));
        EXPECT_EQ(button->getState(), xuiButtonPushed) << "the panel takes the press";
        EXPECT_EQ(keeper->getMissCount(), 0);
        EXPECT_EQ(game->getAnimationCount(), 0u) << "no wrong-click mark";
        // Takes the pointer off the button to a point below the band, so that the next button is
        // approached from outside.
        app.routeInput(test::pointerEvent(xuiMouseMotion, 10, 590));
    }
    // The band between the pictures' frame and the title: no difference lies there.
    app.routeInput(test::pointerEvent(xuiMouseButtonDown, 200, 46));
    EXPECT_EQ(keeper->getMissCount(), 1);
    EXPECT_EQ(game->getAnimationCount(), 1u);
    app.unloadSpotDiffGame();
}

}  // namespace
}  // namespace vek
