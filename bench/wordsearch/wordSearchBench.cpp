// The word search's setup (placement, fill and the filler's trace check) on a 20 x 20 grid with
// ten words of one letter repeated, where every filler letter next to a word may start a path
// through it, against ten words of distinct letters. Prints the first against the second.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdint>
#include <memory>
#include <string>

#include "Random.h"
#include "gf.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTiles.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace vek {
namespace {

constexpr int kSide = 20;
constexpr int kCell = 24;
constexpr const wchar_t* kDistinct =
    L"BLACKSMITH,DUMBWAITER,FLOWCHARTS,LUMBERJACK,PATHFINDER,CORNFLAKES,BANKRUPTCY,COPYRIGHTS,GUNPOWDER,HYDROPLANE";
constexpr const wchar_t* kRepeated =
    L"AAAAAAAAAA,EEEEEEEEEE,OOOOOOOOOO,IIIIIIIIII,UUUUUUUUUU,RRRRRRRRRR,SSSSSSSSSS,TTTTTTTTTT,NNNNNNNNN,LLLLLLLLLL";

class Puzzle {
public:
    Puzzle() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        look = std::make_unique<xuiTexture>(gfSDLCreateTexture(kCell, kCell, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u));
        root.addChild(game);
        root.addChild(grid);
        auto* tiles = new xuiContainer();
        tiles->setId(L"tiles");
        grid->addChild(tiles);
        grid->setSize(kSide, kSide);
        grid->setNormalTexture(0, look.get());
        game->setGrid(grid);
    }
    ~Puzzle() {
        game->clear();
        look.reset();
        gfUnloadLibrary();
    }

    void setup(const wchar_t* words) {
        grid->setWordList(words);
        seedRandom(++seed);
        game->setup(L"bench");
    }
    bool ready() const { return look->getTexture() != nullptr; }

private:
    xuiContainer root;
    vekWordSearchGame* game = new vekWordSearchGame();
    vekWordSearchGameTiles* grid = new vekWordSearchGameTiles();
    std::unique_ptr<xuiTexture> look;
    uint32_t seed = 0;
};

Puzzle& puzzle() {
    static Puzzle shared;
    return shared;
}

void run(benchmark::State& state, const wchar_t* words) {
    if (!puzzle().ready()) {
        state.SkipWithError("no display library");
        return;
    }
    for (auto _ : state) puzzle().setup(words);
}

void BM_SetupDistinctLetters(benchmark::State& state) { run(state, kDistinct); }
void BM_SetupRepeatedLetters(benchmark::State& state) { run(state, kRepeated); }

BENCHMARK(BM_SetupDistinctLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetupRepeatedLetters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    return vek::bench::runWithRatios(argc, argv,
                                     vek::bench::RatioReporter("BM_SetupDistinctLetters", "distinct letters",
                                                               {"BM_SetupRepeatedLetters"}));
}
