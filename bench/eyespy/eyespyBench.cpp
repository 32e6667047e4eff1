// The sample scene "marsh" as the program shows it: one full repaint of the screen (the
// reference), the game picking of one pointer position that every frame runs for the cursor,
// and a frame in which one found item pulses. Prints how each costs against the full repaint.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <filesystem>
#include <memory>

#include "gf.h"
#include "gfvfs.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekOstrel.h"
#include "vekPda.h"
#include "vekPickingTraversal.h"
#include "vekPlayerProfile.h"
#include "vekTreeChanges.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"

namespace vek {
namespace {

// The three benchmarks share one fully started application, built by the first call to scene() and
// shut down when the process exits. Its constructor opens the display, mounts the archive, loads
// the marsh scene and runs it for a while before anything is measured. frame() is the unit of work
// for the repaint and pulsing cases, while picking only queries the document tree. Because the
// state is shared, each benchmark starts from whatever the one before it left behind.
constexpr float kFrameTime = 0.033f;

class Scene {
public:
    Scene() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        app.display = gfSDLOpenDisplay(0, 0, 32, 0);
        app.screenTexture = new xuiTexture(nullptr);
        app.screenTexture->wrap(gfSDLGetRenderTarget());
        gfSDLSetRenderTarget(nullptr);
        app.screenFade.createTextures();
        app.dialogFade.createTextures();
        // The archive has to be mounted and made the default before loadGameData and the scene
        // load, which name their files without a mount.
        gfvfsMountArchive(L"archive", std::filesystem::path(VEK_ARCHIVE).wstring());
        gfvfsSetDefaultMount(L"archive");
        app.options.setDataFolder(std::filesystem::temp_directory_path().wstring() + L"/");
        app.loadGameData();
        profile.objects = 10;
        profile.isfirsttimeeyespy = false;
        app.currentProfile = &profile;
        app.devicePanel->setProfile(&profile);
        app.loadEyeSpySceneFile(L"marsh", L"scene_marsh.qdl");
        app.setActivity(kActivityEyeSpy);
        // 60 frames of 0.033 s advance the scene by about 2 seconds, so its first moments stay out
        // of the measurements.
        for (int i = 0; i < 60; ++i) frame();
        pulsing = app.eyeSpyArea->getFindList()->slot(0)->getItems()[0];
        ctx = std::make_unique<xuiRenderContext>(app.screenTexture);
    }
    // The application holds a pointer to the profile member, so it is cleared before shutdown. The
    // archive is unmounted and the display library unloaded only after the application has shut
    // down.
    ~Scene() {
        ctx.reset();
        app.currentProfile = nullptr;
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
    }

    // The order matters: tree changes are applied between traversals, so invalidation and
    // rendering see the updated tree. The invalid region is cleared last, after rendering, so the
    // next frame starts with an empty one.
    void frame() {
        xuiUpdateTraversal(kFrameTime).traverse(&app.rootDocument);
        vekTreeChanges::apply();
        xuiInvalidateTraversal().traverse(&app.rootDocument);
        xuiRenderContext context(app.screenTexture);
        xuiRenderingTraversal(&context).traverse(&app.rootDocument);
        app.rootDocument.clearInvalidRegion();
    }

    // The item pulses again from its start whenever its found animation has ended.
    void keepPulsing() {
        // An animation still growing or shrinking is left to run, so most calls can return here
        // and the item is restarted only when needed.
        if (pulsing->getFoundState() == vekEyeSpyImage::kGrowing || pulsing->getFoundState() == vekEyeSpyImage::kShrinking) return;
        pulsing->resetFound();
        vekTreeChanges::apply();
        pulsing->onPicked(app.eyeSpyArea);
        vekTreeChanges::apply();
    }

    vekOstrel app;
    vekPlayerProfile profile;
    vekEyeSpyImage* pulsing = nullptr;
    std::unique_ptr<xuiRenderContext> ctx;
};

Scene& scene() {
    static Scene instance;
    return instance;
}

void BM_FullRepaint(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.app.rootDocument.invalidateAll();
        s.frame();
    }
}

void BM_GamePicking(benchmark::State& state) {
    Scene& s = scene();
    // The point is fixed before the loop: halfway across the area and a third of the way down. An
    // area of 600 x 450 at (0, 0) gives (300, 150).
    xuiRect area = s.app.eyeSpyArea->absoluteBounds();
    int x = area.x + area.w / 2, y = area.y + area.h / 3;
    for (auto _ : state) benchmark::DoNotOptimize(vekPickingTraversal().pickAt(&s.app.rootDocument, x, y, -1));
}

void BM_OneItemPulsing(benchmark::State& state) {
    Scene& s = scene();
    // An untimed frame draws what earlier benchmarks left invalid, such as the whole screen, so
    // that it does not count as pulsing cost.
    s.frame();
    for (auto _ : state) {
        // Restarting the animation is kept off the clock; only the frame that updates and draws it
        // is timed.
        state.PauseTiming();
        s.keepPulsing();
        state.ResumeTiming();
        s.frame();
    }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePicking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneItemPulsing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    // These strings must equal the names of the registered functions, since the reporter is given
    // nothing else to identify the runs by.
    return vek::bench::runWithRatios(
        argc, argv, vek::bench::RatioReporter("BM_FullRepaint", "full repaint", {"BM_GamePicking", "BM_OneItemPulsing"}));
}
