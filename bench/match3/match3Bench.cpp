// The hint's search for a move on a 64 x 64 board in its worst cases (no move at all, so that
// every cell is tried; a single move, found mostly by the random tries and otherwise by the
// scan) against one full frame of the sample match-three screen. The goal: under 10 %.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "Random.h"
#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameTile.h"
#include "vekOstrel.h"
#include "xuiContainer.h"
#include "xuiTexture.h"

namespace vek {
namespace {

constexpr int kSide = vekMatchThreeGameBoard::kMaxSide;
constexpr int kTile = 10;
constexpr float kFrameTime = 0.033f;

// A full board of three keys laid along the diagonals: no swap of two neighbours makes a run.
class LargestBoard {
public:
    LargestBoard() {
        game.setTileSize(kTile, kTile);
        board = new vekMatchThreeGameBoard;
        game.addChild(board);
        game.setBoard(board);
        board->setSize(kSide, kSide);
        board->setGame(&game);
        board->prepare();
        auto* tiles = new xuiContainer;
        board->addChild(tiles);
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col) {
                auto* cell = new vekMatchThreeGameTile;
                cell->setBounds(col * kTile, row * kTile, kTile, kTile, false);
                cell->setGridPosition(col, row);
                cell->buildName();
                tiles->addChild(cell);
                board->cellSlot(col, row) = cell;
                items.push_back(std::make_unique<vekMatchThreeGameItem>());
                items.back()->setKey(keyAt(col, row));
                cell->setItem(items.back().get());
            }
    }

    static int keyAt(int col, int row) { return (row + col) % 3 + 1; }

    // One move near the last corner: the key of (62, 63) brought up to (62, 62) ends a row.
    void leaveOneMove() {
        board->cellAt(kSide - 1, kSide - 2)->getItem()->setKey(keyAt(kSide - 3, kSide - 2));
        board->cellAt(kSide - 2, kSide - 1)->getItem()->setKey(keyAt(kSide - 3, kSide - 2));
    }

    vekMatchThreeGame game;
    vekMatchThreeGameBoard* board = nullptr;
    std::vector<std::unique_ptr<vekMatchThreeGameItem>> items;
};

// The application with the sample content, playing the story level behind open doors.
class SampleScreen {
public:
    SampleScreen() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        gfvfsMountArchive(L"archive", os::fromUtf8(VEK_ARCHIVE));
        gfvfsSetDefaultMount(L"archive");
        app.screenTexture = new xuiTexture();
        app.screenTexture->resize(800, 600);
        app.loadGameData();
        app.loadMatchThreeGame(L"match3story01.mtg");
        app.setActivity(kActivityMatchThree);
        for (int i = 0; i < 200; ++i) app.runFrame(kFrameTime);
    }
    ~SampleScreen() {
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
    }

    void fullFrame() {
        app.rootDocument.invalidateAll();
        app.runFrame(kFrameTime);
    }

    vekOstrel app;
};

void BM_FullFrame(benchmark::State& state) {
    SampleScreen screen;
    for (auto _ : state) screen.fullFrame();
}

void BM_HintSearchNoMove(benchmark::State& state) {
    LargestBoard largest;
    if (!largest.board->noMovesLeft()) state.SkipWithError("the board has a move");
    for (auto _ : state) largest.board->showHintMove();
}

void BM_HintSearchOneMove(benchmark::State& state) {
    LargestBoard largest;
    largest.leaveOneMove();
    if (largest.board->noMovesLeft()) state.SkipWithError("the board has no move");
    seedRandom(1);
    for (auto _ : state) largest.board->showHintMove();
}

BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintSearchNoMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintSearchOneMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    return vek::bench::runWithRatios(argc, argv,
                                     vek::bench::RatioReporter("BM_FullFrame", "full frame of the sample screen",
                                                               {"BM_HintSearchNoMove", "BM_HintSearchOneMove"}));
}
