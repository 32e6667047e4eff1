/*
 * Drives a sliding-block puzzle through pointer events and hand-fed time, and checks where its
 * blocks come to rest. A test builds a board in code or loads one from markup, runs the game's
 * setup, then presses, drags and releases blocks while updates carry out the snapping and the fade
 * after a win. The blocks' own cells and the board's grid are two records of one position, and
 * expectGridMatchesBlocks() compares them after moves. An application that counts completion
 * reports stands at the end of the path. Positions are pixels that include the board's offset,
 * while grid lookups take column before row.
 */
#include <gtest/gtest.h>

#include "realPanel.h"

#include <cstdlib>

#include "ArgumentException.h"

#include "miniGameFixture.h"
#include "vekBlockPuzzleGame.h"
#include "vekBlockPuzzleGameBlock.h"
#include "vekBlockPuzzleGameBoard.h"
#include "vekMiniGameDoors.h"
#include "vekPda.h"
#include "xuiImage.h"

namespace vek::test {
namespace {

// A cell's left edge is 100 + col * size and its top is 50 + row * size, so column 2, row 2 of
// 50-pixel cells starts at (200, 150).
constexpr int kOffsetX = 100, kOffsetY = 50;

// row and col name the block's top left cell, from which it runs right when direction is 1 and
// down when it is 0.
struct BlockSpec {
    const wchar_t* id;
    int row, col, length, direction;
    bool key = false;
};

// A 6 x 6 board of 50-pixel cells at (100, 50) with the scene's picture behind it:
//   K the key (row 2, cols 2-3), W (rows 1-3, col 0) left of it, V (rows 0-1, col 5) above X
//   (rows 3-4, col 5), H (row 5, cols 0-2).
class BlockPuzzle : public MiniGameFixture {
protected:
    // Holds the game and, through it, the tree that the three plain pointers below point into.
    // Replacing it in fresh() leaves board pointing at the old tree until build() sets it again.
    std::unique_ptr<vekBlockPuzzleGame> owned;
    vekBlockPuzzleGame* game = nullptr;
    vekBlockPuzzleGameBoard* board = nullptr;
    xuiImage* scenePicture = nullptr;
    CountingApplication app;

    void SetUp() override {
        MiniGameFixture::SetUp();
        fresh();
    }

    // A new game with only the picture's container, before any board.
    void fresh() {
        owned = std::make_unique<vekBlockPuzzleGame>();
        game = owned.get();
        auto* back = new xuiContainer();
        scenePicture = new xuiImage();
        // setup(L"marsh") is expected to pick out this picture by its id, so the end of the id and
        // the name given to setup have to change together.
        scenePicture->setId(L"minigame_marsh");
        scenePicture->setTexture(solid(10, 10));
        // Starts below full strength, so that the fade back to 1 on completion has something to
        // change.
        scenePicture->setAlpha(0.4f);
        back->addChild(scenePicture);
        game->addChild(back);
        game->setBoardOffset(kOffsetX, kOffsetY);
    }

    // Needs a game straight from fresh(), as it adds one more board to it. The default blocks are
    // the ones drawn above; other lists must fit the 6 x 6 grid.
    void build(int cell = 50, std::vector<BlockSpec> specs = {{L"K", 2, 2, 2, 1, true},
                                                             {L"W", 1, 0, 3, 0},
                                                             {L"V", 0, 5, 2, 0},
                                                             {L"X", 3, 5, 2, 0},
                                                             {L"H", 5, 0, 3, 1}}) {
        board = new vekBlockPuzzleGameBoard();
        board->setGridSize(6, 6);
        board->setCellSize(cell, cell);
        for (const BlockSpec& s : specs) {
            auto* block = new vekBlockPuzzleGameBlock();
            block->setId(s.id);
            block->setCell(s.row, s.col);
            block->setLength(s.length);
            block->setDirection(s.direction);
            block->setKey(s.key);
            bool across = s.direction == vekBlockPuzzleGameBlock::kHorizontal;
            // The picture spans the block's whole run of cells: at 50 pixels K gets 100 x 50 and W
            // gets 50 x 150.
            block->setTexture(vekBlockPuzzleGameBlock::kNormal,
                              solid(across ? cell * s.length : cell, across ? cell : cell * s.length));
            board->addChild(block);
        }
        game->addChild(board);
        game->setBoard(board);
        // Setup comes last because it places the blocks and fills the grid from what the board
        // holds by then.
        game->setup(L"marsh");
    }

    vekBlockPuzzleGameBlock* block(const wchar_t* id) {
        return find<vekBlockPuzzleGameBlock>(board, vekKindBlockPuzzleGameBlock, id);
    }
    void send(int type, int x, int y, int button = 1) {
        xuiEvent ev = pointerEvent(type, x, y, static_cast<uint8_t>(button));
        game->handleEvent(&ev);
    }
    // Presses on the block's middle, moves the pointer by each step and lets go.
    void drag(vekBlockPuzzleGameBlock* b, const std::vector<xuiPoint>& steps, bool release = true) {
        xuiRect r = b->bounds();
        int x = r.x + r.w / 2, y = r.y + r.h / 2;
        send(xuiMouseButtonDown, x, y);
        for (const xuiPoint& step : steps) send(xuiMouseMotion, x += step.x, y += step.y);
        if (release) send(xuiMouseButtonUp, x, y);
    }
    // No tree traversal runs here, so the blocks are updated by hand after the game. Time passes
    // in whole steps of 0.05, which rounds a span between two steps up.
    void runFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            game->update(0.05f);
            for (vekBlockPuzzleGameBlock* b : game->getBlocks()) b->update(0.05f);
        }
    }
    // Every cell names exactly the block that covers it.
    void expectGridMatchesBlocks() {
        for (int r = 0; r < board->getRows(); ++r)
            for (int c = 0; c < board->getCols(); ++c) {
                vekBlockPuzzleGameBlock* owner = nullptr;
                for (vekBlockPuzzleGameBlock* b : game->getBlocks())
                    for (int k = 0; k < b->getLength(); ++k)
                        if (b->cellRow(k) == r && b->cellCol(k) == c) {
                            EXPECT_EQ(owner, nullptr) << "two blocks on row " << r << " col " << c;
                            owner = b;
                        }
                // blockAt() takes the column first, while setCell() and the specs take the row
                // first.
                EXPECT_EQ(board->blockAt(c, r), owner) << "row " << r << " col " << c;
            }
    }
};

TEST_F(BlockPuzzle, SetupPlacesBlocksOnTheirCellsAndShowsThePicture) {
    build();
    EXPECT_EQ(game->getState(), vekBlockPuzzleGame::kPlaying);
    EXPECT_EQ(block(L"K")->bounds(), (xuiRect{200, 150, 100, 50}));
    // W starts at row 1, column 0: x = 100, y = 50 + 50 = 100, and three cells down make it 150
    // high.
    EXPECT_EQ(block(L"W")->bounds(), (xuiRect{100, 100, 50, 150}));
    EXPECT_EQ(block(L"K")->getLook(), vekBlockPuzzleGameBlock::kLookNormal);
    EXPECT_EQ(game->getPicture(), scenePicture);
    EXPECT_TRUE(scenePicture->hasFlags(xuiFlagUpdate | xuiFlagRender));
    EXPECT_TRUE(game->getProblems().empty());
    expectGridMatchesBlocks();
}

// The two lookups differ in how they refuse: blockAt() answers null for a board without a grid or
// a cell outside it, while slot() throws. The message and the line number carried by the exception
// are both pinned.
TEST_F(BlockPuzzle, GridAccess) {
    vekBlockPuzzleGameBoard unbuilt;
    EXPECT_EQ(unbuilt.blockAt(0, 0), nullptr);
    try {
        unbuilt.slot(0, 0);
        ADD_FAILURE() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getMessage(), L"board has not been initialized");
        EXPECT_EQ(e.getLine(), 38);
    }
    build();
    EXPECT_EQ(board->blockAt(6, 0), nullptr);
    EXPECT_EQ(board->blockAt(-1, 2), nullptr);
    EXPECT_EQ(board->blockAt(3, 2), block(L"K"));
    // Each point breaks one bound, given as column and row; 6 is one past the last index of a 6 x
    // 6 board.
    for (xuiPoint outside : {xuiPoint{6, 0}, xuiPoint{0, 6}, xuiPoint{-1, 0}, xuiPoint{0, -1}}) {
        try {
            board->slot(outside.x, outside.y);
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.getMessage(), L"subscript out of bounds");
            EXPECT_EQ(e.getLine(), 36);
        }
    }
}

// A motion moves a block by at most half a cell, along its own direction. For K a motion of 40 is
// cut to 25, giving 200 + 25 = 225. H, 150 wide, stops at 250 because 250 + 150 is the board's
// right edge at 400. V, 100 high, stops at 100 because X begins at y 200. The key alone may cross
// the right edge: six motions take it to 350, with its end at 450.
TEST_F(BlockPuzzle, MovesAreLimitedByHalfCellsEdgesAndBlockers) {
    struct Case {
        const char* what;
        const wchar_t* id;
        std::vector<xuiPoint> steps;
        xuiPoint expected;
    };
    for (const Case& c : std::vector<Case>{
             {"a fast motion moves half a cell", L"K", {{40, 0}}, {225, 150}},
             {"across motions only", L"K", {{0, 20}}, {200, 150}},
             {"left up to the block in the way", L"K", {{-40, 0}, {-40, 0}, {-40, 0}, {-40, 0}}, {150, 150}},
             {"the left edge", L"H", {{-10, 0}}, {100, 300}},
             {"a non-key block stops at the right edge", L"H", std::vector<xuiPoint>(8, {25, 0}), {250, 300}},
             {"down up to the block in the way", L"V", std::vector<xuiPoint>(5, {0, 25}), {350, 100}},
             {"the top edge", L"V", {{0, -10}}, {350, 50}},
             {"the bottom edge", L"X", std::vector<xuiPoint>(4, {0, 25}), {350, 250}},
             {"the key passes the right edge", L"K", std::vector<xuiPoint>(6, {25, 0}), {350, 150}},
         }) {
        SCOPED_TRACE(c.what);
        fresh();
        build();
        // The block is still held when it is measured; a release would move it to a whole cell and
        // hide the limit.
        drag(block(c.id), c.steps, false);
        xuiRect r = block(c.id)->bounds();
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
    }
}

// 51 / 2 is 25 in whole numbers, so a motion of 40 ends at 100 + 25 = 125.
TEST_F(BlockPuzzle, HalfACellIsTheWholePartOfHalfTheCell) {
    build(51, {{L"K", 0, 0, 1, 1, true}});
    drag(block(L"K"), {{40, 0}}, false);
    EXPECT_EQ(block(L"K")->bounds().x, kOffsetX + 25);
}

TEST_F(BlockPuzzle, ReleaseSnapsToTheNearestCellAndHalfGoesLeft) {
    for (auto [offset, col] : {std::pair{49, 1}, {50, 1}, {51, 2}}) {
        SCOPED_TRACE(offset);
        fresh();
        build(100, {{L"B", 0, 1, 1, 1}});
        vekBlockPuzzleGameBlock* b = block(L"B");
        // Set directly, since a drag could not place the block at such offsets in one motion. The
        // block begins in column 1 at x 200: 249 and the tie at 250 go back to column 1, and 251
        // goes on to column 2.
        b->setPosition(kOffsetX + 100 + offset, kOffsetY);
        game->snap(b);
        // The column changes as soon as snap() is called, while the block on screen still has to
        // slide there; the state tells the two phases apart.
        EXPECT_EQ(b->getCol(), col);
        EXPECT_EQ(b->getState(), vekBlockPuzzleGameBlock::kSnapping);
        runFor(0.2f);
        EXPECT_EQ(b->bounds().x, kOffsetX + col * 100);
        EXPECT_EQ(b->getState(), vekBlockPuzzleGameBlock::kIdle);
        expectGridMatchesBlocks();
    }
}

TEST_F(BlockPuzzle, RandomDragsKeepEveryCellTrue) {
    // K is built without the key flag here, so no drag can win and the game must still be playing
    // after the last round.
    build(50, {{L"K", 2, 2, 2, 1},
               {L"W", 1, 0, 3, 0},
               {L"V", 0, 5, 2, 0},
               {L"X", 3, 5, 2, 0},
               {L"H", 5, 0, 3, 1},
               {L"Y", 0, 1, 2, 1},
               {L"Z", 3, 3, 2, 0}});
    std::srand(7);
    for (int round = 0; round < 300; ++round) {
        vekBlockPuzzleGameBlock* b = game->getBlocks()[std::rand() % game->getBlocks().size()];
        std::vector<xuiPoint> steps;
        // Up to seven motions of -40 to 40 on both axes. No motion at all is a case too: a press
        // and release that must leave the block on its cell.
        for (int i = std::rand() % 8; i > 0; --i) steps.push_back({std::rand() % 81 - 40, std::rand() % 81 - 40});
        drag(b, steps);
        // Long enough for the snap to finish, so the bounds below must lie exactly on the cells.
        runFor(0.15f);
        expectGridMatchesBlocks();
        for (vekBlockPuzzleGameBlock* each : game->getBlocks()) {
            xuiRect r = each->bounds();
            // Ends the test at the first block off its cell, since later rounds would only build
            // on the broken board.
            ASSERT_EQ(r.x, kOffsetX + each->getCol() * 50);
            ASSERT_EQ(r.y, kOffsetY + each->getRow() * 50);
        }
    }
    EXPECT_EQ(game->getState(), vekBlockPuzzleGame::kPlaying);
}

TEST_F(BlockPuzzle, HoverLightsTheBlockUnderThePointer) {
    build();
    // (210, 160) lies inside K, which covers 200 to 300 across and 150 to 200 down. The later
    // motion to (10, 10) is off the board and has to take the light away again.
    send(xuiMouseMotion, 210, 160);
    EXPECT_EQ(block(L"K")->getLook(), vekBlockPuzzleGameBlock::kLookHover);
    EXPECT_EQ(block(L"W")->getLook(), vekBlockPuzzleGameBlock::kLookNormal);
    EXPECT_TRUE(block(L"K")->applyCursor(nullptr));
    send(xuiMouseMotion, 10, 10);
    EXPECT_EQ(block(L"K")->getLook(), vekBlockPuzzleGameBlock::kLookNormal);
}

TEST_F(BlockPuzzle, TheKeyWinsByDragAndByRelease) {
    for (bool byRelease : {false, true}) {
        SCOPED_TRACE(byRelease);
        fresh();
        // The application outlives the round, so its count starts again here.
        app.completed = 0;
        game->setApplication(&app);
        build();
        // Five steps bring the key's left edge to 325, one and a half cells short of the right
        // edge; the sixth motion passes it.
        drag(block(L"K"), std::vector<xuiPoint>(byRelease ? 5 : 6, {25, 0}));
        EXPECT_EQ(game->getState(), vekBlockPuzzleGame::kSolved) << "a winning release stays solved";
        EXPECT_EQ(app.completed, 0);
        // The report waits for the blocks to fade: none after about 0.7 seconds, exactly one by
        // about 0.9, when the other blocks are fully clear.
        runFor(0.7f);
        EXPECT_EQ(app.completed, 0) << "the blocks still fade";
        runFor(0.2f);
        EXPECT_EQ(app.completed, 1);
        EXPECT_EQ(game->getState(), vekBlockPuzzleGame::kEnded);
        EXPECT_FLOAT_EQ(block(L"W")->getAlpha(), 0.0f);
    }
}

TEST_F(BlockPuzzle, CompletionStopsThePanelAndBringsThePictureBack) {
    // The panel becomes a child of the game, which owns it; the application just borrows the
    // pointer and gives it up at the end of the test.
    vekPda* panel = test::makePanel(game);
    app.devicePanel = panel;
    game->setApplication(&app);
    build();
    game->complete();
    EXPECT_FALSE(test::anyButtonEnabled(panel));
    EXPECT_TRUE(test::clockPaused(panel));
    // No time has run since complete(), so the fade is read from its target and duration and not
    // from the picture's present alpha.
    EXPECT_FLOAT_EQ(scenePicture->getTargetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(scenePicture->getFadeDuration(), 1.0f);
    EXPECT_EQ(game->getState(), vekBlockPuzzleGame::kSolved);
    send(xuiMouseButtonDown, 210, 160);
    EXPECT_EQ(game->getDragged(), nullptr) << "a solved board takes no input";
    app.devicePanel = nullptr;
}

TEST_F(BlockPuzzle, InputWaitsForTheDoors) {
    vekMiniGameDoors doors;
    app.miniGameDoors = &doors;
    game->setApplication(&app);
    build();
    doors.open(5.0f);
    send(xuiMouseButtonDown, 210, 160);
    EXPECT_EQ(game->getDragged(), nullptr);
    // Six seconds outlast the five the doors were given, so one update finishes them and the same
    // press that was ignored now takes hold of K.
    doors.update(6.0f);
    send(xuiMouseButtonDown, 210, 160);
    EXPECT_EQ(game->getDragged(), block(L"K"));
    // The doors are local to this test while the application belongs to the fixture and lives on,
    // so the pointer must not stay behind.
    app.miniGameDoors = nullptr;
}

// A board of bad size ends up with no blocks even though a good one is listed, whereas a fault in
// a single block is reported and leaves the puzzle playable. The numbers in the reports count
// blocks from 0 in document order.
TEST_F(BlockPuzzle, BadBoardsLoadReportedWithoutException) {
    struct Case {
        const char* what;
        std::string board;
        std::wstring reported;
        bool empty;
    };
    // The good block covers columns 0 and 1 of row 0. A second block at row 0, column 1 therefore
    // overlaps it, and one of three cells from column 5 would reach column 7 on a board that ends
    // at 5.
    const std::string block = R"(<ost:blockpuzzlegameblock id="b" texnormal="t" row="0" col="0" numblocks="2" blockdir="horizontal"/>)";
    for (const Case& c : std::vector<Case>{
             {"no size", R"(<ost:blockpuzzlegameboard id="board">)" + block, L"is not 1 to 64 cells", true},
             {"no rows", R"(<ost:blockpuzzlegameboard id="board" rows="0" cols="6" blockwidth="50" blockheight="50">)" + block, L"is not 1 to 64", true},
             {"too wide", R"(<ost:blockpuzzlegameboard id="board" rows="6" cols="65" blockwidth="50" blockheight="50">)" + block, L"is not 1 to 64", true},
             {"no cell width", R"(<ost:blockpuzzlegameboard id="board" rows="6" cols="6" blockheight="50">)" + block, L"at least one pixel", true},
             {"off the grid", R"(<ost:blockpuzzlegameboard id="board" rows="6" cols="6" blockwidth="50" blockheight="50">)" + block +
                  R"(<ost:blockpuzzlegameblock texnormal="t" row="5" col="5" numblocks="3" blockdir="horizontal"/>)", L"block 1 (row 5, col 5) lies off the grid", false},
             {"overlapping", R"(<ost:blockpuzzlegameboard id="board" rows="6" cols="6" blockwidth="50" blockheight="50">)" + block +
                  R"(<ost:blockpuzzlegameblock texnormal="t" row="0" col="1" numblocks="2" blockdir="vertical"/>)", L"block 1 (row 0, col 1) overlaps another block", false},
             {"no picture", R"(<ost:blockpuzzlegameboard id="board" rows="6" cols="6" blockwidth="50" blockheight="50">)" +
                  std::string(R"(<ost:blockpuzzlegameblock row="0" col="0" numblocks="1"/>)"), L"block 0 has no normal picture", false},
             {"no blocks", R"(<ost:blockpuzzlegameboard id="board" rows="6" cols="6" blockwidth="50" blockheight="50">)", L"no block to slide", true},
         }) {
        SCOPED_TRACE(c.what);
        // The cases leave their board element open, and its end tag is added here. The texture
        // exists so that the good block's texnormal has something to name.
        auto document = load(R"(<texture id="t"/><ost:blockpuzzlegame id="game" xoff="100" yoff="50"><container/>)" + c.board +
                             "</ost:blockpuzzlegameboard></ost:blockpuzzlegame>");
        ASSERT_TRUE(document);
        auto* loaded = find<vekBlockPuzzleGame>(document.get(), vekKindBlockPuzzleGame, L"game");
        loaded->setBoard(find<vekBlockPuzzleGameBoard>(document.get(), vekKindBlockPuzzleGameBoard, L"board"));
        CountingApplication told;
        loaded->setApplication(&told);
        EXPECT_NO_THROW(loaded->setup(L"marsh"));
        EXPECT_TRUE(loaded->getProblems().mentions(c.reported));
        EXPECT_EQ(loaded->getBlocks().empty(), c.empty);
        // With nothing to slide, the game is solved from setup on and reports completion on its
        // first update; a board with blocks left must report nothing.
        EXPECT_EQ(loaded->getState(), c.empty ? vekBlockPuzzleGame::kSolved : vekBlockPuzzleGame::kPlaying);
        loaded->update(0.1f);
        EXPECT_EQ(told.completed, c.empty ? 1 : 0) << "an empty board goes on as a skip would";
    }
}

// Rows and columns, and cell width and height, get different numbers, so a reader that swapped a
// pair would fail.
TEST_F(BlockPuzzle, ReaderTakesEveryAttribute) {
    auto document = load(R"(<texture id="n"/><texture id="o"/><texture id="d"/><texture id="s"/>
<ost:blockpuzzlegame id="game" xoff="12" yoff="34">
  <ost:blockpuzzlegameboard id="board" rows="5" cols="7" blockwidth="40" blockheight="30">
    <ost:blockpuzzlegameblock id="b" texnormal="n" texover="o" texdown="d" texshadow="s" row="2" col="3" numblocks="3" iskey="true" blockdir="horizontal"/>
    <ost:blockpuzzlegameblock id="c" blockdir="Horizontal"/>
  </ost:blockpuzzlegameboard></ost:blockpuzzlegame>)");
    ASSERT_TRUE(document);
    auto* b = find<vekBlockPuzzleGameBlock>(document.get(), vekKindBlockPuzzleGameBlock, L"b");
    auto* c = find<vekBlockPuzzleGameBlock>(document.get(), vekKindBlockPuzzleGameBlock, L"c");
    auto* board = find<vekBlockPuzzleGameBoard>(document.get(), vekKindBlockPuzzleGameBoard, L"board");
    // Compares pointers: the attribute has to lead to the very texture node in the document that
    // bears the id.
    EXPECT_EQ(b->getTexture(vekBlockPuzzleGameBlock::kShadow), find<xuiTexture>(document.get(), xuiKindTexture, L"s"));
    EXPECT_EQ(b->getTexture(vekBlockPuzzleGameBlock::kOver), find<xuiTexture>(document.get(), xuiKindTexture, L"o"));
    EXPECT_EQ(b->getRow(), 2);
    EXPECT_EQ(b->getCol(), 3);
    EXPECT_EQ(b->getLength(), 3);
    EXPECT_TRUE(b->isKey());
    EXPECT_EQ(b->getDirection(), vekBlockPuzzleGameBlock::kHorizontal);
    // The capital letter keeps the word from matching, and the block falls back to vertical
    // without an error.
    EXPECT_EQ(c->getDirection(), vekBlockPuzzleGameBlock::kVertical) << "only the exact word";
    EXPECT_FALSE(b->isA(xuiKindImage));
    EXPECT_EQ(board->getRows(), 5);
    EXPECT_EQ(board->getCols(), 7);
    EXPECT_EQ(board->getCellWidth(), 40);
    EXPECT_EQ(board->getCellHeight(), 30);
}

}  // namespace
}  // namespace vek::test
