// The cost of one flip of the 800 x 600 screen through the display library: after a full
// repaint (the reference), after 20 sprites moved (each repainted where it was and where it is),
// and with nothing drawn since the last flip. Only the flip is timed; the drawing before it is
// not. Prints each against the full repaint's flip (goal: nothing drawn under 0.02).
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "gf.h"

namespace vek {
namespace {

constexpr int kSprites = 20;
constexpr int kSpriteSide = 64;

gfGeometry copyQuad(float x, float y, float w, float h) {
    gfGeometry g{};
    g.kind = 4;
    g.corners[0] = {x, y, {0, 0, 0, 0}, x, y, 255};
    g.corners[1] = {x + w, y + h, {0, 0, 0, 0}, x + w, y + h, 0};
    return g;
}

gfTexture* solid(int w, int h, uint32_t argb) {
    gfTexture* t = gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->pixels) + y * t->pitch)[x] = argb ^ (x * 7 + y);
    return t;
}

class FlipScene {
public:
    FlipScene() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        gfSDLWINSetOpenDisplayCallback(
            [](void*, gfWindowSettings* s) { *s = {800, 600, 32, gfWindowed, {0, 0, 0}, "flip", 0}; }, nullptr);
        display = gfSDLOpenDisplay(0, 0, 32, 0);
        if (!display) return;
        gfSDLShowDisplay(display, 1);
        backdrop = solid(800, 600, 0xFF204060);
        sprite = solid(kSpriteSide, kSpriteSide, 0xFFC08020);
        gfSDLEnable(gfFeatureTexture);
    }
    ~FlipScene() {
        gfSDLFreeTexture(backdrop);
        gfSDLFreeTexture(sprite);
        gfUnloadLibrary();
    }
    bool ready() const { return display && backdrop && sprite; }

    void repaintAll() { copy(backdrop, copyQuad(0, 0, 800, 600)); }

    // Each sprite moves two pixels; its old place gets the backdrop again, then it is drawn.
    void moveSprites() {
        for (int i = 0; i < kSprites; ++i) {
            const float x = static_cast<float>((i * 131 + step * 2) % (800 - kSpriteSide - 2));
            const float y = static_cast<float>((i * 89) % (600 - kSpriteSide));
            copy(backdrop, copyQuad(x, y, kSpriteSide + 2, kSpriteSide));
            gfGeometry at = copyQuad(x + 2, y, kSpriteSide, kSpriteSide);
            at.corners[0].u = at.corners[0].v = 0;
            at.corners[1].u = at.corners[1].v = kSpriteSide;
            copy(sprite, at);
        }
        ++step;
    }

    void flip() { gfSDLFlip(display); }

private:
    void copy(gfTexture* source, const gfGeometry& quad) {
        gfSDLSetRenderTarget(nullptr);
        gfSDLBindTexture(source);
        gfSDLDrawGeometry(&quad);
        gfSDLBindTexture(nullptr);
    }

    gfDisplay* display = nullptr;
    gfTexture* backdrop = nullptr;
    gfTexture* sprite = nullptr;
    int step = 0;
};

FlipScene& scene() {
    static FlipScene instance;
    return instance;
}

template <typename Draw>
void timeFlips(benchmark::State& state, Draw&& draw) {
    FlipScene& s = scene();
    if (!s.ready()) return state.SkipWithError("the display did not open");
    s.flip();
    for (auto _ : state) {
        draw(s);
        auto start = std::chrono::steady_clock::now();
        s.flip();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_FlipAfterFullRepaint(benchmark::State& state) {
    timeFlips(state, [](FlipScene& s) { s.repaintAll(); });
}

void BM_FlipAfterMovingSprites(benchmark::State& state) {
    timeFlips(state, [](FlipScene& s) { s.moveSprites(); });
}

void BM_FlipWithNothingDrawn(benchmark::State& state) {
    timeFlips(state, [](FlipScene&) {});
}

BENCHMARK(BM_FlipAfterFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlipAfterMovingSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlipWithNothingDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return vek::bench::runWithRatios(
        argc, argv,
        vek::bench::RatioReporter("BM_FlipAfterFullRepaint", "flip after a full repaint",
                                  {"BM_FlipAfterMovingSprites", "BM_FlipWithNothingDrawn"}));
}
