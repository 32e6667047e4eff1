// The jigsaw's setup on a level of 48 pieces (8 x 6 cells of 100 pixels with 20 around each for
// the tabs) cut from an 800 x 600 picture, which leaves no free place to scatter them: the
// bounded draws run out for every piece. Printed as a share of one 33 ms frame.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <memory>
#include <string>
#include <vector>

#include "Random.h"
#include "gf.h"
#include "vekJigSawGame.h"
#include "vekJigSawGamePiece.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawImageInfo.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace vek {
namespace {

// Builds a game tree and a separate tree of piece descriptions by hand, then times setup() on
// them. A Level holds both trees and the textures they borrow through all iterations of one
// benchmark call, so each setup() after the first starts from the state the last one left.
// BM_Frame does no work and reports a fixed time, by which the reporter divides.
constexpr int kColumns = 8, kRows = 6, kCell = 100, kMargin = 20;
constexpr int kSide = kCell + 2 * kMargin;
constexpr double kFrameSeconds = 0.033;

xuiTexture* filled(int w, int h, uint32_t argb, std::vector<std::unique_ptr<xuiTexture>>& keep) {
    gfTexture* t = gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
    auto* pixels = static_cast<uint32_t*>(t->pixels);
    // The multiplier scatters the colour bits and the mask leaves the alpha byte alone. In the
    // picture, pixel 0 stays 0xFF336699, while pixel 1 is XORed with 0x003779B1 and becomes
    // 0xFF041F28.
    for (int i = 0; i < w * h; ++i) pixels[i] = argb ^ static_cast<uint32_t>(i * 2654435761u & 0x00FFFFFFu);
    // keep owns the wrapper and the caller only borrows it. The pointer stays good when the vector
    // grows, since only the unique_ptrs move.
    keep.push_back(std::make_unique<xuiTexture>(t));
    return keep.back().get();
}

class Level {
public:
    Level() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        game = std::make_unique<vekJigSawGame>();
        auto* picture = new xuiImage();
        picture->setId(L"minigame_bench");
        picture->setTexture(filled(800, 600, 0xFF336699u, textures));
        game->addChild(picture);
        auto* puzzle = new vekJigSawGamePuzzle();
        game->addChild(puzzle);
        game->setPuzzle(puzzle);
        auto* pieces = new xuiContainer();
        pieces->setId(L"pieces");
        auto* completed = new xuiContainer();
        completed->setId(L"completed");
        puzzle->addChild(pieces);
        puzzle->addChild(completed);
        root = std::make_unique<xuiContainer>();
        auto* infos = new xuiContainer();
        infos->setId(L"imageinfos");
        root->addChild(infos);
        xuiTexture* mask = filled(kSide, kSide, 0xFF0000FFu, textures);
        xuiTexture* emboss = filled(kSide, kSide, 0x40FFFFFFu, textures);
        xuiTexture* shade = filled(kSide, kSide, 0x40000000u, textures);
        for (int i = 0; i < kColumns * kRows; ++i) {
            std::wstring id = L"p" + std::to_wstring(i);
            auto* info = new vekJigSawImageInfo();
            info->setId(id);
            info->alpha = mask;
            info->emboss = emboss;
            // Piece 10 is in column 2 of row 1, so its square of 140 pixels starts at (180, 80).
            // The first column starts at x = -20, outside the picture.
            info->x = (i % kColumns) * kCell - kMargin;
            info->y = (i / kColumns) * kCell - kMargin;
            for (xuiImage** shadow : {&info->shadow, &info->shadow2}) {
                *shadow = new xuiImage();
                (*shadow)->setTexture(shade);
                pieces->addChild(*shadow);
            }
            infos->addChild(info);
            auto* piece = new vekJigSawGamePiece();
            piece->setImageInfo(id);
            pieces->addChild(piece);
        }
    }
    // Left to themselves the members would be destroyed after this body, with the library already
    // unloaded. The trees go before the textures they point to.
    ~Level() {
        game.reset();
        root.reset();
        textures.clear();
        gfUnloadLibrary();
    }
    void setup() { game->setup(L"bench", nullptr, root.get()); }

private:
    std::vector<std::unique_ptr<xuiTexture>> textures;
    std::unique_ptr<vekJigSawGame> game;
    std::unique_ptr<xuiContainer> root;
};

// The 0.033 s is reported without waiting, and UseManualTime() makes it the result, so a setup of
// 3.3 ms prints as 0.1000.
void BM_Frame(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(kFrameSeconds);
}

void BM_JigSawSetup(benchmark::State& state) {
    Level level;
    // The fixed seed repeats the same draws each time this function is called.
    seedRandom(7);
    for (auto _ : state) level.setup();
}

BENCHMARK(BM_Frame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JigSawSetup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    return vek::bench::runWithRatios(argc, argv,
                                     vek::bench::RatioReporter("BM_Frame", "33 ms frame", {"BM_JigSawSetup"}));
}
