// Entering the final room as the finale does after the final jigsaw: "finalpuzzle.qdl" read with
// both element sets, the children of its room moved into the room of the main document, and
// the room's setup (tools, boards, minefield, the checks of a level that can never finish).
// Against it, a bare expat parse of the same file's bytes (goal: at most 2 x). The level's
// pictures are decoded while it is read, so the same entry runs again from a copy of the level
// without its pictures: that is the share of the document, the move and the setup. The room
// that was entered is put away outside the clock.
#include <benchmark/benchmark.h>
#include <expat.h>

#include "RatioReporter.h"

#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gf.h"
#include "gfvfs.h"
#include "vekFinalPuzzle.h"
#include "vekOstrel.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "xmlParser.h"
#include "xuiTexture.h"

namespace vek {
namespace {

constexpr const wchar_t* kLevel = L"finalpuzzle.qdl";
constexpr const wchar_t* kWithoutPictures = L"withoutpictures";

class Game {
public:
    Game() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        app.display = gfSDLOpenDisplay(0, 0, 32, 0);
        app.screenTexture = new xuiTexture(nullptr);
        app.screenTexture->wrap(gfSDLGetRenderTarget());
        gfSDLSetRenderTarget(nullptr);
        gfvfsMountArchive(L"archive", std::filesystem::path(VEK_ARCHIVE).wstring());
        gfvfsSetDefaultMount(L"archive");
        app.options.setDataFolder(std::filesystem::temp_directory_path().wstring() + L"/");
        app.loadGameData();
        profile.finalpuzzle = 1;
        app.currentProfile = &profile;
        readWholeFile(kLevel, bytes);
        writeLevelWithoutPictures();
    }
    ~Game() {
        app.unloadFinalPuzzle();
        gfvfsUnmount(kWithoutPictures);
        std::filesystem::remove_all(folder);
        app.currentProfile = nullptr;
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
    }

    // The level in a folder of its own, without its textures.
    void writeLevelWithoutPictures() {
        std::filesystem::create_directories(folder);
        std::string document(bytes.begin(), bytes.end()), kept;
        for (size_t start = 0; start < document.size();) {
            size_t end = document.find('\n', start);
            if (end == std::string::npos) end = document.size();
            std::string line = document.substr(start, end - start);
            if (line.find("<texture ") == std::string::npos) kept += line + "\n";
            start = end + 1;
        }
        std::ofstream(folder / "finalpuzzle.qdl", std::ios::binary) << kept;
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

// The processor time of this thread, so that other work on the machine counts on neither side.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

void XMLCALL countStart(void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); }
void XMLCALL ignoreEnd(void*, const XML_Char*) {}
void XMLCALL ignoreText(void*, const XML_Char*, int) {}

void BM_BareExpatParse(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        double start = threadSeconds();
        int elements = 0;
        XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser, &elements);
        XML_SetElementHandler(parser, countStart, ignoreEnd);
        XML_SetCharacterDataHandler(parser, ignoreText);
        XML_Parse(parser, g.bytes.data(), static_cast<int>(g.bytes.size()), XML_TRUE);
        XML_ParserFree(parser);
        benchmark::DoNotOptimize(elements);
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
