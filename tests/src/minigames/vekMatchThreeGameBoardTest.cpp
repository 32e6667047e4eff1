/*
 * Checks the match-three board: which cells a run clears, which power-ups it leaves, what is
 * scored, how items fall and refill, and how moves are searched. Many tests write a grid of
 * letters over a settled board, call resolveMatches() and compare the outcome, often as text grids
 * of the same shape. Others let the board fill itself from a fixed random seed. Tests that place
 * keys depend on one order: load the level, point stepRoot at the new board, run setup(), settle,
 * and only then set the keys.
 */
#include <gtest/gtest.h>

#include <set>

#include "matchThreeFixture.h"
#include "vekMatchThreeGameItemType.h"
#include "realPanel.h"
#include "vekScore.h"
#include "xuiImage.h"

namespace vek::test {
namespace {

// Five keys (B..F) laid so that no three meet in a row or a column.
const std::vector<std::string> kFiller = {"BCDEF", "DEFBC", "FBCDE", "CDEFB", "EFBCD"};

// The grid comes in by value, so kFiller stays untouched. The pairs are (column, row) while the
// strings are indexed row first: {3, 0} turns "BCDEF" into "BCDAF".
std::vector<std::string> withA(std::vector<std::string> rows, const std::vector<std::pair<int, int>>& cells) {
    for (auto [col, row] : cells) rows[row][col] = 'A';
    return rows;
}

class Board : public MatchThreeFixture {
protected:
    vekScore score;
    test::MatchThreeAwards scored{score};

    // The keys go in after the board has settled, because setup() fills it with items of its own.
    // A failed ASSERT_TRUE returns from play() alone: the calling test runs on, without the keys.
    void play(const std::vector<std::string>& keys) {
        LevelSpec s;
        s.shape = keys;
        loadGame(s);
        stepRoot = board;
        game->setScoreKeeper(&score);
        game->setup(L"test", false, false);
        ASSERT_TRUE(settle());
        setKeys(keys);
    }

    // 'x' for a cell that began to clear, '-' otherwise.
    std::vector<std::string> clearing() const {
        std::vector<std::string> out;
        for (int r = 0; r < board->getRows(); ++r) {
            std::string line;
            for (int c = 0; c < board->getCols(); ++c) line += cell(c, r)->isClearingOrCleared() ? 'x' : '-';
            out.push_back(line);
        }
        return out;
    }

    // 'v', 'h', 'b' for the power-up kinds, '-' for none.
    std::vector<std::string> powerUps() const {
        std::vector<std::string> out;
        for (int r = 0; r < board->getRows(); ++r) {
            std::string line;
            // The power-up's value is the index into the string: 0 gives 'v', 1 'h', 2 'b' and 4
            // none. A change in the order of the kinds needs the same change here.
            for (int c = 0; c < board->getCols(); ++c) line += "vhb?-"[cell(c, r)->getPowerUp()];
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(Board, RunsClearAndLongRunsMakePowerUps) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> a;
        std::vector<std::string> clears, powers;
    };
    const std::vector<std::string> none = {"-----", "-----", "-----", "-----", "-----"};
    // A new power-up lands on the first cell of its run: the row of five in row 1 leaves 'b' at
    // column 0, the column of four starting in row 1 leaves 'v' at (2, 1). In the corner case both
    // runs start at (0, 0), which holds one power-up, and the vertical one wins.
    std::vector<Case> cases = {
        {"row of three", {{0, 0}, {1, 0}, {2, 0}}, {"xxx--", "-----", "-----", "-----", "-----"}, none},
        {"row of four", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {"xxxx-", "-----", "-----", "-----", "-----"},
         {"h----", "-----", "-----", "-----", "-----"}},
        {"row of five", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {"-----", "xxxxx", "-----", "-----", "-----"},
         {"-----", "b----", "-----", "-----", "-----"}},
        {"column of four", {{2, 1}, {2, 2}, {2, 3}, {2, 4}}, {"-----", "--x--", "--x--", "--x--", "--x--"},
         {"-----", "--v--", "-----", "-----", "-----"}},
        {"corner of two fours keeps the vertical", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}, {0, 3}},
         {"xxxx-", "x----", "x----", "x----", "-----"}, {"v----", "-----", "-----", "-----", "-----"}},
        {"cross of threes", {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, {"-x---", "xxx--", "-x---", "-----", "-----"}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads a new document, so the last one is freed first and its pointer cleared,
        // leaving nothing that refers to freed memory if the load fails.
        delete document;
        document = nullptr;
        play(withA(kFiller, c.a));
        board->resolveMatches();
        EXPECT_EQ(clearing(), c.clears);
        EXPECT_EQ(powerUps(), c.powers);
        EXPECT_EQ(board->getState(), vekMatchThreeGameBoard::kClearing);
        // A cell that got a power-up keeps its item, armed; the others shrink away.
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 5; ++col) {
                if (c.clears[r][col] != 'x') continue;
                vekMatchThreeGameItem* item = cell(col, r)->getItem();
                bool powered = c.powers[r][col] != '-';
                EXPECT_EQ(item->isArmed(), powered);
                EXPECT_EQ(item->isScalingOut(), !powered);
            }
    }
}

TEST_F(Board, KeyZeroNeverMatches) {
    auto keys = kFiller;
    // The first row becomes "000EF": three equal keys side by side, which as letters would clear.
    keys[0].replace(0, 3, "000");
    play(keys);
    board->resolveMatches();
    EXPECT_EQ(board->getState(), vekMatchThreeGameBoard::kIdle);
    EXPECT_FALSE(cell(0, 0)->isClearingOrCleared());
}

// A power-up inside a run stops the run's promotion (the run is counted only without it) but not
// its clearing; the power-up is armed and stays.
TEST_F(Board, PowerUpBreaksPromotionNotTheRun) {
    // Five As alone would leave a 'b' at column 0, as in the row of five above. With a power-up at
    // column 2 no new one appears, though all five cells clear.
    play(withA(kFiller, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    givePowerUp(2, 0, vekMatchThreeGameTile::kPowerUpVertical, false);
    board->resolveMatches();
    EXPECT_EQ(powerUps()[0], "--v--");
    EXPECT_EQ(clearing()[0], "xxxxx");
    EXPECT_TRUE(cell(2, 0)->getItem()->isArmed());
}

// In the corner case the row is scored first and counts the shared cell, so the column, also three
// long, counts 2.
TEST_F(Board, RunsAreScoredWhereTheyEndCountingEachClearedBackgroundOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> a;
        std::vector<test::MatchThreeAward> awards;  // x, y, what the run is worth, cascade, cleared
    };
    // The places fit cells of ten pixels starting at 100: take the cell where the scan stops and
    // go back half the run's length. The row of three stops at column 3, 130 - 15 = 115. The row
    // of five stops on the last column, 140 - 25 = 115. The column of four stops on the last row,
    // 140 - 20 = 120.
    std::vector<Case> cases = {
        {"row of three", {{0, 0}, {1, 0}, {2, 0}}, {{115, 100, 1, 0, 3}}},
        {"row of five to the edge", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, {{115, 120, 2, 0, 5}}},
        {"column of four", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, {{110, 120, 2, 0, 4}}},
        {"corner shared by a row and a column", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
         {{115, 100, 1, 0, 3}, {100, 115, 1, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete document;
        document = nullptr;
        play(withA(kFiller, c.a));
        scored.clear();
        board->resolveMatches();
        EXPECT_EQ(scored.awards(), c.awards);
    }
}

TEST_F(Board, ItemsFallPastHolesAndTheBoardRefills) {
    // Column 1 reads C, hole, D, A, A, A from the top. The As clear, D drops from row 2 to row 5,
    // and C passes the hole to land in row 4. New items then fill rows 0, 2 and 3.
    play({"BCB", "C.C", "BDB", "CAC", "BAB", "CAC"});
    board->resolveMatches();
    ASSERT_TRUE(settle());
    EXPECT_EQ(keysOf()[5][1], 'D');
    EXPECT_EQ(keysOf()[4][1], 'C');
    for (const std::string& row : keysOf()) EXPECT_EQ(row.find(' '), std::string::npos);
    EXPECT_TRUE(noRuns());
    // Each item stands in its cell.
    vekMatchThreeGameItem* fell = cell(1, 5)->getItem();
    EXPECT_EQ(fell->bounds().x, cell(1, 5)->bounds().x);
    EXPECT_EQ(fell->bounds().y, cell(1, 5)->bounds().y);
}

// The move tests agree with trying every swap of two neighbours.
TEST_F(Board, MoveTestsAgreeWithTryingEverySwap) {
    LevelSpec s;
    s.shape = {"######", "##.###", "######", "######", "###.##", "######"};
    s.types = 4;
    loadGame(s);
    stepRoot = board;
    game->setup(L"test", false, false);
    ASSERT_TRUE(settle());
    for (int seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        board->reshuffle();
        ASSERT_TRUE(settle());
        // A run already standing would make every swap elsewhere seem to make one, so such a seed
        // is skipped.
        if (!noRuns()) continue;
        bool anySwap = false;
        // Pairing each cell with its right and lower neighbour visits every pair of neighbours
        // once.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    vekMatchThreeGameTile *a = cell(c, r), *b = cell(c + dc, r + dr);
                    if (!a || !b || a->getItem()->getKey() == b->getItem()->getKey()) continue;
                    int ka = a->getItem()->getKey(), kb = b->getItem()->getKey();
                    a->getItem()->setKey(kb);
                    b->getItem()->setKey(ka);
                    bool runs = !noRuns();
                    // swapMakesRun() is asked while the keys are exchanged, so here it judges the
                    // board as it stands after the swap. The keys are put back below, or the next
                    // pair would be tried on a changed board.
                    EXPECT_EQ(board->swapMakesRun(a, b), runs) << "seed " << seed << " at " << c << "," << r;
                    anySwap = anySwap || runs;
                    a->getItem()->setKey(ka);
                    b->getItem()->setKey(kb);
                }
        EXPECT_EQ(board->noMovesLeft(), !anySwap) << "seed " << seed;
    }
}

TEST_F(Board, TheHintMarksOneMoveOnlyWhenIdle) {
    // The only move: (3, 0) to (2, 0) makes a row of three.
    auto keys = withA(kFiller, {{0, 0}, {1, 0}, {3, 0}});
    // The top row is now "AADAF"; exchanging its D with the A to the right gives "AAADF".
    play(keys);
    ASSERT_FALSE(board->noMovesLeft());
    EXPECT_EQ(board->findSwapPartner(3, 0), cell(2, 0));
    board->showHintMove();
    std::set<std::pair<int, int>> hinted;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (cell(c, r)->getItem()->getState() == vekMatchThreeGameItem::kHint) hinted.insert({c, r});
    EXPECT_EQ(hinted, (std::set<std::pair<int, int>>{{2, 0}, {3, 0}}));
    // While the board is busy the hint marks nothing.
    board->resolveMatches();
    // With no run on the board resolveMatches() leaves it idle, so it is the reshuffle that makes
    // it busy.
    board->reshuffle();
    ASSERT_NE(board->getState(), vekMatchThreeGameBoard::kIdle);
    board->showHintMove();
    // This looks at every item, so the two marks from the first hint must be gone as well.
    for (vekMatchThreeGameItem* item : board->getItems()) EXPECT_NE(item->getState(), vekMatchThreeGameItem::kHint);
}

// The k-th cell away from a fired power-up clears at frame F - N + (k - 1) of its sweep.
TEST_F(Board, SweepThresholds) {
    for (int frames : {7, 10}) {
        SCOPED_TRACE(frames);
        delete document;
        document = nullptr;
        LevelSpec s;
        s.shape = withA(kFiller, {{0, 2}, {1, 2}, {2, 2}});
        s.sweepFrames = frames;
        loadGame(s);
        stepRoot = board;
        game->setup(L"test", false, false);
        ASSERT_TRUE(settle());
        setKeys(s.shape);
        givePowerUp(0, 2, vekMatchThreeGameTile::kPowerUpHorizontal, true);
        board->resolveMatches();
        ASSERT_EQ(board->getSweeps().size(), 2u);
        // N is 5, the length of the row. With 7 frames the cells at k 1 to 4 wait for frames 2 to
        // 5, with 10 frames for 5 to 8. Columns 1 and 2 also belong to the run, yet they too wait
        // for the sweep.
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(cell(k, 2)->isWaitingForSweep());
            EXPECT_EQ(cell(k, 2)->getSweepFrame(), frames - 5 + (k - 1)) << "k " << k;
        }
    }
}

TEST_F(Board, FreshBoardsFillAndRefillWithFewTypes) {
    for (int types : {4, 5}) {
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << types << " types, seed " << seed);
            delete document;
            document = nullptr;
            LevelSpec s;
            s.shape = {"########", "#.######", "########", "####.###", "########", "########"};
            s.types = types;
            loadGame(s);
            stepRoot = board;
            seedRandom(seed);
            game->setup(L"test", false, false);
            for (const std::string& row : keysOf()) EXPECT_EQ(row.find(' '), std::string::npos);
            // Four types may leave a run in the first fill, so only five are held to this here.
            // After resolveMatches() and the longer settling below, both must be free of runs.
            if (types == 5) {
                EXPECT_TRUE(noRuns());
            }
            ASSERT_TRUE(settle());
            board->resolveMatches();  // a run left by too few types clears and refills
            ASSERT_TRUE(settle(kFrame, 20000));
            for (const std::string& row : keysOf()) EXPECT_EQ(row.find(' '), std::string::npos);
            EXPECT_TRUE(noRuns());
            board->reshuffle();
            EXPECT_EQ(board->getState(), vekMatchThreeGameBoard::kSettling);
            ASSERT_TRUE(settle());
        }
    }
}

// The move searches on a board that was never prepared, or was cleared at the level's end,
// find no move and touch no cell.
TEST_F(Board, MoveSearchesOnABoardWithoutCellsFindNothing) {
    LevelSpec s;
    s.shape = kFiller;
    loadGame(s);
    // The first pass meets the board before any setup(); its last two lines then prepare and clear
    // the board for the second.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "never prepared" : "cleared");
        EXPECT_TRUE(board->noMovesLeft());
        EXPECT_EQ(board->findSwapPartner(1, 1), nullptr);
        EXPECT_FALSE(board->canMoveMakeRun(1, 1));
        board->showHintMove();
        game->setup(L"test", false, false);
        board->clear();
    }
}

// Items dropped in and falling with the largest tuning values a file can give land in their
// cells like any others.
TEST_F(Board, ItemsLandWithTheLargestTuningValues) {
    LevelSpec s;
    s.shape = withA(kFiller, {{0, 2}, {1, 2}, {2, 2}});
    loadGame(s);
    stepRoot = board;
    // The values go in before setup(), which starts the first drop. parse() holds each to its
    // maximum, so the largest usable values are tried, not 1e30 itself.
    game->getTuning().parse("kDropInVel=1e30\nkDropDownVel=1e30\nkDropVelIncr=1e30\nkDropVelCascadeIncr=1e30\n"
                            "kClearIconScaleOutStep=1e30\nkClearIconScaleOutStepIncr=1e30\n"
                            "kPowerUpFrameDuration=1e30\nkBombAnimFrameDuration=1e30\n");
    game->setup(L"test", false, false);
    ASSERT_TRUE(settle());
    setKeys(s.shape);
    board->resolveMatches();
    ASSERT_TRUE(settle());
    for (const std::string& row : keysOf()) EXPECT_EQ(row.find(' '), std::string::npos);
    // Row 2 lost its run, so this item came from above. The match is exact: an item moving far in
    // one update must stop at its cell, not beyond it.
    vekMatchThreeGameItem* fell = cell(1, 2)->getItem();
    EXPECT_EQ(fell->bounds().y, cell(1, 2)->bounds().y);
}

}  // namespace
}  // namespace vek::test
