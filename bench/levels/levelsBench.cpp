// Opening a scene from the map as the level flow does once the map has faded out: the scene's
// document "scene_" name ".qdl" with the string section of "scene_" name ".xml", read with
// both element sets, its items and find list put in place of the empty ones and bound to the
// area. Against it, a bare expat parse of the same two files' bytes (goal: at most 2 x), so
// that a scene change stays inside its fade. Decoding the scene's pictures is most of the
// opening, so the same opening runs again from a copy of the scene without its pictures: that
// is the share of the documents and the binding; the documents alone show the binding's part.
// The scene that was open is put away outside the clock.
#include <benchmark/benchmark.h>

#include "ContentBench.h"
#include "RatioReporter.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gf.h"
#include "gfvfs.h"
#include "vekOstrel.h"
#include "vekPlayerProfile.h"
#include "xmlParser.h"
#include "xmlStringParser.h"
#include "xuiTexture.h"

namespace vek {
namespace {

constexpr const wchar_t* kScene = L"mill";
constexpr const char* kSceneName = "mill";
constexpr const wchar_t* kWithoutPictures = L"withoutpictures";

class Game {
public:
    Game() {
        bench::openGame(app, VEK_DISPLAY_LIBRARY, VEK_ARCHIVE);
        profile.isfirsttimeeyespy = false;
        app.currentProfile = &profile;
        for (const std::wstring& name : {L"scene_" + std::wstring(kScene) + L".qdl", L"scene_" + std::wstring(kScene) + L".xml"}) {
            files.emplace_back();
            readWholeFile(name, files.back());
        }
        writeSceneWithoutPictures();
    }

    // The scene's two files in a folder of their own, the document without its textures.
    void writeSceneWithoutPictures() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("scene_" + std::string(kSceneName) + ".qdl"), std::ios::binary) << bench::withoutPictures(files[0]);
        std::ofstream(folder / ("scene_" + std::string(kSceneName) + ".xml"), std::ios::binary).write(files[1].data(), static_cast<std::streamsize>(files[1].size()));
        gfvfsMountDirectory(kWithoutPictures, folder.wstring());
    }
    ~Game() {
        gfvfsUnmount(kWithoutPictures);
        std::filesystem::remove_all(folder);
        bench::closeGame(app);
    }

    vekOstrel app;
    vekPlayerProfile profile;
    std::vector<std::vector<char>> files;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vek-bench-levels";
};

Game& game() {
    static Game instance;
    return instance;
}

using bench::threadSeconds;

void BM_OpenSceneFromTheMap(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.app.unloadEyeSpyScene();
        double start = threadSeconds();
        bool loaded = g.app.loadEyeSpyScene(kScene);
        state.SetIterationTime(threadSeconds() - start);
        if (!loaded) state.SkipWithError("the scene did not load");
    }
}

void BM_OpenSceneWithoutPictures(benchmark::State& state) {
    game();
    gfvfsSetDefaultMount(kWithoutPictures);
    BM_OpenSceneFromTheMap(state);
    gfvfsSetDefaultMount(L"archive");
}

// The two documents alone, read as the opening reads them, without the binding.
void BM_SceneDocumentsOnly(benchmark::State& state) {
    Game& g = game();
    gfvfsSetDefaultMount(kWithoutPictures);
    for (auto _ : state) {
        double start = threadSeconds();
        xmlStringTable strings;
        xmlStringParser(&strings).loadSection(L"scene_" + std::wstring(kScene), L"scene_" + std::wstring(kScene) + L".xml");
        xuiDocument* document = g.app.loadDocument(L"scene_" + std::wstring(kScene) + L".qdl", &strings);
        state.SetIterationTime(threadSeconds() - start);
        delete document;
    }
    gfvfsSetDefaultMount(L"archive");
}

void BM_BareExpatParse(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        double start = threadSeconds();
        int elements = 0;
        for (const std::vector<char>& bytes : g.files) elements += bench::bareExpatParse(bytes);
        benchmark::DoNotOptimize(elements);
        state.SetIterationTime(threadSeconds() - start);
    }
}

BENCHMARK(BM_BareExpatParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSceneFromTheMap)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneDocumentsOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSceneWithoutPictures)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    return vek::bench::runWithRatios(
        argc, argv,
        vek::bench::RatioReporter("BM_BareExpatParse", "bare expat parse of the same files", {"BM_OpenSceneFromTheMap", "BM_OpenSceneWithoutPictures", "BM_SceneDocumentsOnly"}));
}
