// Opening a scene from the map as the level flow does once the map has faded out: the scene's
// document "scene_" name ".qdl" with the string section of "scene_" name ".xml", read with
// both element sets, its items and find list put in place of the empty ones and bound to the
// area. Against it, a bare expat parse of the same two files' bytes (goal: at most 2 x), so
// that a scene change stays inside its fade. Decoding the scene's pictures is most of the
// opening, so the same opening runs again from a copy of the scene without its pictures: that
// is the share of the documents and the binding; the documents alone show the binding's part.
// The scene that was open is put away outside the clock.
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
        std::string document(files[0].begin(), files[0].end()), kept;
        for (size_t start = 0; start < document.size();) {
            size_t end = document.find('\n', start);
            if (end == std::string::npos) end = document.size();
            std::string line = document.substr(start, end - start);
            if (line.find("<texture ") == std::string::npos) kept += line + "\n";
            start = end + 1;
        }
        std::ofstream(folder / ("scene_" + std::string(kSceneName) + ".qdl"), std::ios::binary) << kept;
        std::ofstream(folder / ("scene_" + std::string(kSceneName) + ".xml"), std::ios::binary).write(files[1].data(), static_cast<std::streamsize>(files[1].size()));
        gfvfsMountDirectory(kWithoutPictures, folder.wstring());
    }
    ~Game() {
        gfvfsUnmount(kWithoutPictures);
        std::filesystem::remove_all(folder);
        app.currentProfile = nullptr;
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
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

// The processor time of this thread, so that other work on the machine counts on neither side.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

void XMLCALL countStart(void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); }
void XMLCALL ignoreEnd(void*, const XML_Char*) {}
void XMLCALL ignoreText(void*, const XML_Char*, int) {}

void BM_BareExpatParse(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        double start = threadSeconds();
        int elements = 0;
        for (const std::vector<char>& bytes : g.files) {
            XML_Parser parser = XML_ParserCreate("UTF-8");
            XML_SetUserData(parser, &elements);
            XML_SetElementHandler(parser, countStart, ignoreEnd);
            XML_SetCharacterDataHandler(parser, ignoreText);
            XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
            XML_ParserFree(parser);
        }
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
