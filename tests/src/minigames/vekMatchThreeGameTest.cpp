/*
 * Plays whole match-three levels through mouse events and timed updates, then checks the state of
 * the game, its board and its items. A test describes a level, loads it, calls setup and steps the
 * clock until a wanted state comes. Where a test needs known letters, it lets the board settle
 * first and writes the keys afterwards, so the position before a move is fixed. The last tests
 * give setup levels with faults and expect notes and a playable or properly ended level instead of
 * a stuck one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "matchThreeFixture.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiImage.h"

namespace vek::test {
namespace {

// Each row and each column holds the letters B to F once, so the board has no run. No single swap
// can make one either, because it reorders one line and changes just one letter in the lines that
// cross it. The letter A is left free for tests that want a run.
const std::vector<std::string> kFiller = {"BCDEF", "DEFBC", "FBCDE", "CDEFB", "EFBCD"};
const std::vector<std::string> kWhole8 = std::vector<std::string>(8, "########");

class Game : public MatchThreeFixture {
protected:
    // Leaves the game waiting for input on a resting board with exactly these keys. It returns
    // void because gtest's ASSERT macros can stand only in functions that do.
    void play(const std::vector<std::string>& keys) {
        LevelSpec s;
        s.shape = keys;
        loadGame(s);
        game->setup(L"test", false, false);
        ASSERT_TRUE(settle());
        step();
        setKeys(keys);
        ASSERT_EQ(game->getState(), vekMatchThreeGame::kPlaying);
    }

    // The condition is tested before each step and once more after the last, so a state already
    // reached costs no step and one reached on the final step still counts. It runs between
    // updates, which lets a caller sample values inside it, as the sweep test does.
    bool runUntil(const std::function<bool()>& done, float dt = kFrame, int maxSteps = 3000) {
        for (int i = 0; i < maxSteps; ++i) {
            if (done()) return true;
            step(dt);
        }
        return done();
    }

    bool inState(int state) const { return game->getState() == state; }

    // The grid starts at pixel 100, 100 and its cells are 10 pixels wide, so column 1, row 2 gives
    // 115, 125, the middle of that cell.
    static xuiPoint centre(int col, int row) { return {100 + 10 * col + 5, 100 + 10 * row + 5}; }

    bool send(int type, xuiPoint at, uint8_t button = 1) {
        xuiEvent ev;
        ev.type = type;
        ev.button = button;
        ev.x = at.x;
        ev.y = at.y;
        return game->handleEvent(&ev);
    }
    bool press(int col, int row, uint8_t button = 1) { return send(xuiMouseButtonDown, centre(col, row), button); }

    xuiContainer* helpBox(const wchar_t* id) const {
        return static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(game, xuiKindContainer, id));
    }

    // One hidden item is enough for false, and a board with no items counts as shown.
    bool itemsShown() const {
        for (vekMatchThreeGameItem* item : board->getItems())
            if (!item->hasFlags(xuiFlagRender)) return false;
        return true;
    }

    // The first game's tutorial up to its first help step.
    void startTutorial() {
        LevelSpec s;
        s.shape = kWhole8;
        loadGame(s);
        game->setup(L"test", true, false);
        ASSERT_TRUE(game->isTutorial());
        ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kHelpStep1); }));
    }

    // The tutorial's move, by press and drag, up to the second help step.
    void makeTutorialMove() {
        ASSERT_TRUE(press(3, 0)) << "any press ends the first help step";
        ASSERT_TRUE(inState(vekMatchThreeGame::kPlaying));
        // The first press was used up by the help and selected nothing, so the move needs a press
        // of its own. The drag then goes one cell to the left, from column 5 to column 4 in row 3.
        press(5, 3);
        send(xuiMouseMotion, centre(4, 3));
        ASSERT_TRUE(inState(vekMatchThreeGame::kSwapping));
        ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kHelpStep2); }));
    }
};

// Each case starts a new game, sends its events in order and looks at where the game ends up.
// Together the cases say that swaps join cells side by side, not diagonal ones, and that a release
// keeps the selection but ends the drag.
TEST_F(Game, InputSelectsAndSwaps) {
    using C = std::optional<std::pair<int, int>>;
    struct Event {
        int type;
        std::optional<std::pair<int, int>> at;  // none: outside the picture
        uint8_t button;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        int state;
        C selected, partner;
    };
    const int down = xuiMouseButtonDown, up = xuiMouseButtonUp, move = xuiMouseMotion;
    const C none;
    std::vector<Case> cases = {
        {"press selects", {{down, {{1, 1}}, 1}}, vekMatchThreeGame::kSelected, {{1, 1}}, none},
        {"right button does nothing", {{down, {{1, 1}}, 3}}, vekMatchThreeGame::kPlaying, none, none},
        {"press outside does nothing", {{down, none, 1}}, vekMatchThreeGame::kPlaying, none, none},
        {"second press on a neighbour swaps", {{down, {{1, 1}}, 1}, {up, {{1, 1}}, 1}, {down, {{1, 2}}, 1}},
         vekMatchThreeGame::kSwapping, {{1, 1}}, {{1, 2}}},
        {"second press on a diagonal selects it", {{down, {{1, 1}}, 1}, {down, {{2, 2}}, 1}},
         vekMatchThreeGame::kSelected, {{2, 2}}, none},
        {"second press outside drops the selection", {{down, {{1, 1}}, 1}, {down, none, 1}},
         vekMatchThreeGame::kPlaying, none, none},
        {"drag onto a neighbour swaps", {{down, {{1, 1}}, 1}, {move, {{2, 1}}, 1}}, vekMatchThreeGame::kSwapping,
         {{1, 1}}, {{2, 1}}},
        {"drag onto a diagonal does nothing", {{down, {{1, 1}}, 1}, {move, {{2, 2}}, 1}}, vekMatchThreeGame::kSelected,
         {{1, 1}}, none},
        {"motion after the release does nothing", {{down, {{1, 1}}, 1}, {up, {{1, 1}}, 1}, {move, {{2, 1}}, 1}},
         vekMatchThreeGame::kSelected, {{1, 1}}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps one case's selection or half-done swap out of the
        // next. The pointer is cleared at once, so it does not name a deleted document while play
        // loads another.
        delete document;
        document = nullptr;
        play(kFiller);
        // An event without a cell goes to 50, 50, which lies left of and above the grid's corner
        // at 100, 100.
        for (const Event& e : c.events) send(e.type, e.at ? centre(e.at->first, e.at->second) : xuiPoint{50, 50}, e.button);
        EXPECT_EQ(game->getState(), c.state);
        // A null tile becomes an empty optional, so "nothing selected" compares equal to none
        // without a special case.
        auto where = [](vekMatchThreeGameTile* t) { return t ? C{{t->getCol(), t->getRow()}} : C{}; };
        EXPECT_EQ(where(game->getSelected()), c.selected);
        // The partner is compared just in the cases that swap; the others leave it open.
        if (c.partner) {
            EXPECT_EQ(where(game->getPartner()), c.partner);
        }
    }
}

TEST_F(Game, ASwapWithoutARunGoesBackWithItsPowerUp) {
    play(kFiller);
    givePowerUp(1, 1, vekMatchThreeGameTile::kPowerUpHorizontal, false);
    vekMatchThreeGameItem* mine = cell(1, 1)->getItem();
    vekMatchThreeGameItem* theirs = cell(2, 1)->getItem();
    // The swap turns row 1 from DEFBC into DFEBC, and columns 1 and 2 become CFBDF and DECEB. None
    // of them has three equal letters together, so the game has to undo the move.
    press(1, 1);
    press(2, 1);
    ASSERT_TRUE(inState(vekMatchThreeGame::kSwapping));
    EXPECT_EQ(cell(2, 1)->getPowerUp(), vekMatchThreeGameTile::kPowerUpHorizontal) << "the power-up moves with its item";
    ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }));
    EXPECT_EQ(cell(1, 1)->getItem(), mine);
    EXPECT_EQ(cell(2, 1)->getItem(), theirs);
    // Being held by its old cell again is not enough: the item must also have moved back to that
    // cell's place on the screen.
    EXPECT_EQ(mine->bounds().x, cell(1, 1)->bounds().x);
    EXPECT_EQ(cell(1, 1)->getPowerUp(), vekMatchThreeGameTile::kPowerUpHorizontal);
    EXPECT_EQ(cell(2, 1)->getPowerUp(), vekMatchThreeGameTile::kPowerUpNone);
}

TEST_F(Game, TheTutorialMakesAVerticalPowerUpAndWaitsForTheSecondHelp) {
    startTutorial();
    EXPECT_EQ(cell(5, 3)->getItem()->getState(), vekMatchThreeGameItem::kTutorialHighlight);
    makeTutorialMove();
    bool vertical = false;
    // The move decides the column of the new power-up, but the test leaves its row open and
    // searches the eight cells of column 4.
    for (int r = 0; r < 8; ++r) vertical = vertical || cell(4, r)->getPowerUp() == vekMatchThreeGameTile::kPowerUpVertical;
    EXPECT_TRUE(vertical) << "the column of four made a vertical power-up";
    EXPECT_FALSE(board->hasFlags(xuiFlagUpdate)) << "the board waits while the help shows";
    game->advanceHelp();
    EXPECT_TRUE(board->hasFlags(xuiFlagUpdate));
    EXPECT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }));
}

TEST_F(Game, PausingDuringAHelpStepFinishesIt) {
    startTutorial();
    // A pause in the first help step ends the tutorial as well as the step, so after resuming the
    // level goes on as an ordinary one.
    game->setPaused(true);
    EXPECT_TRUE(inState(vekMatchThreeGame::kPlaying));
    EXPECT_FALSE(game->isTutorial());
    EXPECT_FALSE(helpBox(L"match3_help_db1")->hasFlags(xuiFlagRender));
    EXPECT_FALSE(itemsShown()) << "the paused game hides its items";
    game->setPaused(false);
    EXPECT_TRUE(itemsShown());

    // The first half used up the tutorial, so the second help step needs a new game.
    delete document;
    document = nullptr;
    startTutorial();
    makeTutorialMove();
    game->setPaused(true);
    // At the second help step the clearing started by the move is unfinished. The pause therefore
    // leads to kResolving and not to kPlaying, and the board completes its work after the game
    // resumes.
    EXPECT_TRUE(inState(vekMatchThreeGame::kResolving));
    EXPECT_FALSE(helpBox(L"match3_help_db2")->hasFlags(xuiFlagRender));
    game->setPaused(false);
    EXPECT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }));
}

// A sweep that reaches armed power-ups clears them without firing them, and the board comes to
// rest: also when they are reached long after the run itself has cleared, and when the sweep's
// frames are so short that it runs past its end within one update.
TEST_F(Game, ASweepClearsArmedPowerUpsUnfired) {
    const float dt = kFrame;
    // With 40 frames, a sweep lasts 2 s at 0.05 s a frame and 0.04 s at 0.001 s a frame.
    for (float frameSeconds : {0.05f, 0.001f}) {
        SCOPED_TRACE(frameSeconds);
        delete document;
        document = nullptr;
        LevelSpec s;
        s.shape = kFiller;
        // Row 3 becomes CAEFB and row 4 becomes AFACD. Swapping their cells in column 1 turns row
        // 4 into AAACD, a run of three with the vertical power-up in its middle.
        s.shape[3][1] = 'A';
        s.shape[4][0] = s.shape[4][2] = 'A';
        s.sweepFrames = 40;
        loadGame(s);
        game->getTuning().set(vekMatchThreeTuning::kBombAnimFrameDuration, frameSeconds);
        game->setup(L"test", false, false);
        ASSERT_TRUE(settle());
        step();
        setKeys(s.shape);
        // The move brings the armed vertical power-up down into the row of three; everything
        // its sweep meets above is armed too.
        givePowerUp(1, 3, vekMatchThreeGameTile::kPowerUpVertical, true);
        // Power-ups travel with their items, so the one given to row 4 rises to row 3 in the swap.
        // After the move, rows 0 to 3 of column 1 hold horizontal power-ups, right in the path of
        // the vertical sweep.
        for (int r : {0, 1, 2, 4}) givePowerUp(1, r, vekMatchThreeGameTile::kPowerUpHorizontal, true);
        press(1, 3);
        press(1, 4);
        ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kResolving); }, dt));
        // The vertical power-up alone accounts for two sweeps. A horizontal one that fired as well
        // would add to this number.
        ASSERT_EQ(board->getSweeps().size(), 2u);
        size_t most = 0;
        // The count is sampled before each update and its peak kept, because a sweep that came and
        // went would not show in one look at the end.
        bool rested = runUntil(
            [&] {
                most = std::max(most, board->getSweeps().size());
                return inState(vekMatchThreeGame::kPlaying);
            },
            dt);
        ASSERT_TRUE(rested) << "board state " << board->getState();
        EXPECT_EQ(most, 2u) << "no caught power-up fired";
        board->forEachCell([](vekMatchThreeGameTile* t) { EXPECT_FALSE(t->isWaitingForSweep()); });
        for (int i = 0; i < 100; ++i) step(dt);
        // The cleared mark belongs to the cell and not to its item, so it is still there after a
        // hundred more updates, when the items are idle again.
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(cell(1, r)->isClearingOrCleared()) << r;
        EXPECT_TRUE(itemsIdle()) << "no item is left shrunk away on the board";
        EXPECT_EQ(board->getState(), vekMatchThreeGameBoard::kIdle);
    }
}

TEST_F(Game, WithoutSweepPicturesAFiredLineClearsAtOnce) {
    LevelSpec s;
    s.shape = kFiller;
    // Row 2 becomes AAADE. The run covers columns 0 to 2, so columns 3 and 4 can be cleared only
    // by the power-up's line.
    s.shape[2].replace(0, 3, "AAA");
    s.sweeps = false;
    loadGame(s);
    game->setup(L"test", false, false);
    ASSERT_TRUE(settle());
    setKeys(s.shape);
    givePowerUp(0, 2, vekMatchThreeGameTile::kPowerUpHorizontal, true);
    // The board is resolved directly, without a move, and gets a single update. With no sweep to
    // wait for, the far cells of the line must be clearing by then.
    board->resolveMatches();
    step();
    for (int c = 3; c < 5; ++c) EXPECT_TRUE(cell(c, 2)->isClearingOrCleared()) << c;
    EXPECT_TRUE(settle());
}

TEST_F(Game, TheWinWaveEndsTheLevelAfterTheFinalWait) {
    play(kFiller);
    game->complete();
    EXPECT_TRUE(inState(vekMatchThreeGame::kWon));
    ASSERT_TRUE(runUntil([&] { return board->getState() == vekMatchThreeGameBoard::kFinished; }));
    for (vekMatchThreeGameItem* item : board->getItems()) EXPECT_TRUE(item->isCleared());
    for (xuiNode* back : board->getChildContainer(L"backgroundtiles")->getChildren())
        EXPECT_EQ(static_cast<xuiImage*>(back)->getAlpha(), 0.0f);
    // Steps of 0.01 s from here on keep the moment the final wait begins, and so the time measured
    // below, exact to about one step.
    ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kFinalWait); }, 0.01f));
    float waited = 0;
    // The wait should be over after about 50 of these steps. The limit of 2 s ends the loop if the
    // state does not change.
    while (inState(vekMatchThreeGame::kFinalWait) && waited < 2.0f) {
        step(0.01f);
        waited += 0.01f;
    }
    EXPECT_TRUE(inState(vekMatchThreeGame::kEnded));
    EXPECT_NEAR(waited, 0.5f, 0.02f) << "the 1 s wait counts twice per update";
    EXPECT_FLOAT_EQ(game->getPicture()->getAlpha(), 1.0f);
}

TEST_F(Game, AHintFollowsThirtyQuietSeconds) {
    auto keys = kFiller;
    // Row 0 becomes AAFAF, where swapping columns 2 and 3 would give AAAFF, so there is a move to
    // hint at. The board has no run yet, so nothing clears by itself during the wait.
    keys[0].replace(0, 4, "AAFA");
    play(keys);
    auto hinted = [&] {
        int n = 0;
        for (vekMatchThreeGameItem* item : board->getItems()) n += item->getState() == vekMatchThreeGameItem::kHint;
        return n;
    };
    // These 58 steps make 29 s, just short of the thirty. After the restart, 61 steps make 30.5 s,
    // just past it, and two items show the hint.
    for (int i = 0; i < 58; ++i) step(0.5f);
    EXPECT_EQ(hinted(), 0);
    send(xuiMouseMotion, {0, 0});
    EXPECT_FLOAT_EQ(game->getHintTimer(), vekMatchThreeGame::kHintSeconds) << "any event restarts the count";
    for (int i = 0; i < 61; ++i) step(0.5f);
    EXPECT_EQ(hinted(), 2);
}

TEST_F(Game, ShuffleActsOnlyWhilePlaying) {
    play(kFiller);
    // This copies the item pointers in board order, so either a new order or new items make the
    // later comparison differ.
    std::vector<vekMatchThreeGameItem*> before = board->getItems();
    game->shuffle();
    EXPECT_TRUE(inState(vekMatchThreeGame::kStarting));
    EXPECT_NE(board->getItems(), before);
    ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }));
    // Once the level is won, the same call must change nothing; otherwise the state would go back
    // to kStarting and the win would be lost.
    game->complete();
    game->shuffle();
    EXPECT_TRUE(inState(vekMatchThreeGame::kWon));
}

// ---- Levels that are not what they should be ----

TEST_F(Game, CellsThatDoNotFitArePassedOver) {
    LevelSpec s;
    s.shape = kFiller;
    // Left of the grid (a truncating division would put it in column 0), in a taken place, and
    // not a cell at all.
    s.tilesExtra = "<ost:matchthreegametile x=\"95\" y=\"100\"/><ost:matchthreegametile x=\"105\" y=\"100\"/>"
                   "<image tex=\"texmarker\" x=\"100\" y=\"100\"/>";
    loadGame(s);
    game->setup(L"test", false, false);
    // The 5 x 5 shape fills 25 cells, and the three extra nodes give one note apiece. For the node
    // at x 95 the division is (95 - 100) / 10, which C++ truncates to 0, so the sign has to be
    // looked at separately.
    EXPECT_EQ(game->getPlacedCells(), 25);
    EXPECT_EQ(game->getSetupNotes().size(), 3u);
    ASSERT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }));
    game->complete();
    EXPECT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }));
}

TEST_F(Game, ATutorialNeedsItsCells) {
    LevelSpec s;
    s.shape = kFiller;
    loadGame(s);
    // The tutorial's move starts in column 5, and this board ends at column 4. Setup gives up the
    // tutorial, and the level plays as an ordinary one.
    game->setup(L"test", true, false);
    EXPECT_FALSE(game->isTutorial());
    EXPECT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }));
}

TEST_F(Game, WithoutATileSizeTheBackgroundPictureGivesIt) {
    LevelSpec s;
    s.shape = kFiller;
    loadGame(s, "");
    game->setup(L"test", false, false);
    // These are the same 10 pixels that centre() counts with. A cell's column and row depend on
    // this width, so 25 placed cells show that it was known in time.
    EXPECT_EQ(game->getTileWidth(), 10);
    EXPECT_EQ(game->getPlacedCells(), 25);
}

TEST_F(Game, WithoutAPlayableBoardTheLevelEndsAsSkipped) {
    LevelSpec s;
    s.shape = kFiller;
    s.withItemsContainer = false;
    loadGame(s);
    game->setup(L"test", false, false);
    // Setup goes straight to the final wait when the board has nowhere to put its items. The press
    // and the pause below must neither fail on such a board nor stop the countdown.
    EXPECT_TRUE(inState(vekMatchThreeGame::kFinalWait));
    EXPECT_FALSE(game->getSetupNotes().empty());
    press(1, 1);
    game->setPaused(true);
    game->setPaused(false);
    EXPECT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }));
    // A game with no board takes the same way out, and setup can be called a second time on the
    // same game.
    game->setBoard(nullptr);
    game->setup(L"test", false, false);
    EXPECT_TRUE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }));
}

TEST_F(Game, APictureOfAnotherSceneStillShows) {
    LevelSpec s;
    s.shape = kFiller;
    loadGame(s);
    // The level's picture is named for the scene "test", so none matches this one. The picture at
    // hand is used all the same, and the mismatch leaves a single note.
    game->setup(L"elsewhere", false, false);
    ASSERT_NE(game->getPicture(), nullptr);
    EXPECT_EQ(game->getPicture()->getId(), L"minigame_test");
    EXPECT_EQ(game->getSetupNotes().size(), 1u);
}

}  // namespace
}  // namespace vek::test
