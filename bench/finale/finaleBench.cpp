// Entering the final room as the finale does after the final jigsaw: "finalpuzzle.qdl" read with
// both element sets, the children of its room moved into the room of the main document, and
// the room's setup (tools, boards, minefield, the checks of a level that can never finish).
// Against it, a bare expat parse of the same file's bytes (goal: at most 2 x). The level's
// pictures are decoded while it is read, so the same entry runs again from a copy of the level
// without its pictures: that is the share of the document, the move and the setup. The room
// that was entered is put away outside the clock.
#include <benchmark/benchmark.h>

#include "ContentBench.h"
#include "RatioReporter.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "vekFinalPuzzle.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "xmlParser.h"

namespace vek {
namespace {

constexpr const wchar_t* kLevel = L"finalpuzzle.qdl";
constexpr const wchar_t* kWithoutPictures = L"withoutpictures";

class Game {
public:
    Game() {
        bench::openGame(app, VEK_DISPLAY_LIBRARY, VEK_ARCHIVE);
        profile.finalpuzzle = 1;
        app.currentProfile = &profile;
        readWholeFile(kLevel, bytes);
        writeLevelWithoutPictures();
    }
    ~Game() {
        app.unloadFinalPuzzle();
        gfvfsUnmount(kWithoutPictures);
        std::filesystem::remove_all(folder);
        bench::closeGame(app);
    }

    // The level in a folder of its own, without its textures.
    void writeLevelWithoutPictures() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "finalpuzzle.qdl", std::ios::binary) << bench::withoutPictures(bytes);
        gfvfsMountDirectory(kWithoutPictures, folder.wstring());
    }

    vekOstrel app;
    vekPlayerProfile profile;
    std::vector<char> bytes;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vek-bench-finale";
};

Game& game() {
    static Game instance;
    return instance;
}

using bench::threadSeconds;

void BM_EnterTheFinalRoom(benchmark::State& state) {
    Game& g = game();
    if (!g.app.finalPuzzle) {
        state.SkipWithError("the main document has no final room");
        return;
    }
    for (auto _ : state) {
        g.app.unloadFinalPuzzle();
        double start = threadSeconds();
        g.app.loadFinalPuzzle(kLevel);
        g.app.finalPuzzle->setup(g.app.devicePanel);
        state.SetIterationTime(threadSeconds() - start);
        if (!g.app.finalPuzzle->tool(vekFinalPuzzle::kMap)) state.SkipWithError("the level did not load");
    }
}

void BM_EnterTheFinalRoomWithoutPictures(benchmark::State& state) {
    game();
    gfvfsSetDefaultMount(kWithoutPictures);
    BM_EnterTheFinalRoom(state);
    gfvfsSetDefaultMount(L"archive");
}

void BM_BareExpatParse(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        double start = threadSeconds();
        benchmark::DoNotOptimize(bench::bareExpatParse(g.bytes));
        state.SetIterationTime(threadSeconds() - start);
    }
}

BENCHMARK(BM_BareExpatParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterTheFinalRoom)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterTheFinalRoomWithoutPictures)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    return vek::bench::runWithRatios(
        argc, argv,
        vek::bench::RatioReporter("BM_BareExpatParse", "bare expat parse of the same file",
                                  {"BM_EnterTheFinalRoom", "BM_EnterTheFinalRoomWithoutPictures"}));
}
