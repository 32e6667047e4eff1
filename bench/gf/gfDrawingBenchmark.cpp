// Draws the same pictures with our display library and with SDL2 (alpha blits, plain blits,
// memcpy), then prints how our times compare.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gf.h"

namespace {

// Paints patterned textures once, copies them into SDL surfaces, then times blended, opaque and
// glyph drawing on both. main() starts the library before buildScene() fills the shared scene,
// since the textures come from that library and the benchmarks use scene without checking it. The
// reporter keeps the times under the benchmarks' names, and main() divides pairs of them at the
// end. The textures must be freed before the library is unloaded.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 24;
constexpr int kGlyphCount = 2000;

// pitch counts bytes, so the step down the rows is taken on a byte pointer and cast to pixels only
// afterwards.
uint32_t* row(gfTexture* t, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->pixels) + y * t->pitch);
}

// Colours and alphas that vary over the picture, with opaque and transparent stretches as in
// real artwork.
uint32_t artworkPixel(int x, int y) {
    // Remainders 0 to 255 are kept as alpha, 256 to 320 become 255 and 321 to 383 become 0. With y
    // = 0, x = 10 gives 70, x = 40 gives 280 and so 255, and x = 50 gives 350 and so 0.
    uint32_t alpha = static_cast<uint32_t>((x * 7 + y * 3) % 384);
    alpha = alpha > 255 ? (alpha > 320 ? 0 : 255) : alpha;
    return (alpha << 24) | ((x & 0xFF) << 16) | ((y & 0xFF) << 8) | ((x + y) & 0xFF);
}

// An opaque texture keeps artworkPixel()'s colours and has only its alpha forced to 255. The
// caller frees the result.
gfTexture* makeTexture(int w, int h, bool opaque) {
    gfTexture* t = vek::gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask,
                                           gfPixelAMask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            row(t, y)[x] = opaque ? (artworkPixel(x, y) | 0xFF000000u) : artworkPixel(x, y);
    return t;
}

SDL_Surface* surfaceLike(gfTexture* t) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t->width, t->height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    // Copied row by row because the two pitches may differ. No channel is converted, so both sides
    // must hold alpha, red, green and blue in the same order.
    for (int y = 0; y < t->height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, row(t, y), t->width * 4);
    return s;
}

// Two opposite corners describe the quad. A 16 x 24 glyph at (32, 48) gets (32, 48) with 0, 0 and
// (48, 72) with 16, 24; the opacity goes into the first corner alone.
gfGeometry copyQuad(int x, int y, int w, int h, uint8_t opacity) {
    gfGeometry g{};
    g.kind = 4;
    g.corners[0] = {float(x), float(y), {0, 0, 0, 0}, 0, 0, opacity};
    g.corners[1] = {float(x + w), float(y + h), {0, 0, 0, 0}, float(w), float(h), 0};
    return g;
}

struct Scene {
    gfTexture* screen;
    gfTexture* artwork;
    gfTexture* opaqueArtwork;
    gfTexture* glyph;
    SDL_Surface* screenSurface;
    SDL_Surface* artworkSurface;
    SDL_Surface* opaqueSurface;
    SDL_Surface* glyphSurface;
    std::vector<uint32_t> memcpySource, memcpyTarget;
};

Scene* scene = nullptr;

void drawWithLibrary(gfTexture* source, int x, int y) {
    vek::gfSDLBindTexture(source);
    gfGeometry g = copyQuad(x, y, source->width, source->height, source->alpha);
    vek::gfSDLDrawGeometry(&g);
}

void BM_ourBlendedQuad(benchmark::State& state) {
    vek::gfSDLSetRenderTarget(scene->screen);
    for (auto _ : state) drawWithLibrary(scene->artwork, 0, 0);
    benchmark::DoNotOptimize(scene->screen->pixels);
}

void BM_sdlAlphaBlit(benchmark::State& state) {
    SDL_SetSurfaceBlendMode(scene->artworkSurface, SDL_BLENDMODE_BLEND);
    for (auto _ : state)
        SDL_BlitSurface(scene->artworkSurface, nullptr, scene->screenSurface, nullptr);
}

// Takes the same path as the blended quad with the same features enabled; only the source pixels,
// all at alpha 255, differ.
void BM_ourOpaqueCopy(benchmark::State& state) {
    vek::gfSDLSetRenderTarget(scene->screen);
    for (auto _ : state) drawWithLibrary(scene->opaqueArtwork, 0, 0);
}

void BM_memcpy(benchmark::State& state) {
    for (auto _ : state) {
        std::memcpy(scene->memcpyTarget.data(), scene->memcpySource.data(),
                    scene->memcpySource.size() * 4);
        // Makes the compiler treat the copied bytes as read, so that it can't drop the copy of
        // 1,920,000 bytes.
        benchmark::ClobberMemory();
    }
}

void BM_sdlOpaqueBlit(benchmark::State& state) {
    // SDL gives a surface with an alpha channel the blend mode by default, so plain copying has to
    // be asked for.
    SDL_SetSurfaceBlendMode(scene->opaqueSurface, SDL_BLENDMODE_NONE);
    for (auto _ : state)
        SDL_BlitSurface(scene->opaqueSurface, nullptr, scene->screenSurface, nullptr);
}

// Glyph positions spread over the screen the way lines of text are.
SDL_Rect glyphPlace(int i) {
    return {(i * kGlyphWidth) % (kScreenWidth - kGlyphWidth),
            ((i * kGlyphWidth) / kScreenWidth * kGlyphHeight) % (kScreenHeight - kGlyphHeight),
            kGlyphWidth, kGlyphHeight};
}

void BM_ourGlyphs(benchmark::State& state) {
    vek::gfSDLSetRenderTarget(scene->screen);
    for (auto _ : state)
        for (int i = 0; i < kGlyphCount; ++i) {
            SDL_Rect r = glyphPlace(i);
            drawWithLibrary(scene->glyph, r.x, r.y);
        }
}

void BM_sdlGlyphs(benchmark::State& state) {
    SDL_SetSurfaceBlendMode(scene->glyphSurface, SDL_BLENDMODE_BLEND);
    for (auto _ : state)
        for (int i = 0; i < kGlyphCount; ++i) {
            // Made anew for each blit because SDL writes the clipped rectangle back into it.
            SDL_Rect r = glyphPlace(i);
            SDL_BlitSurface(scene->glyphSurface, nullptr, scene->screenSurface, &r);
        }
}

// main() looks the times up by these function names, and the shared unit lets them be divided as
// they are.
BENCHMARK(BM_ourBlendedQuad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sdlAlphaBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ourOpaqueCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sdlOpaqueBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ourGlyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sdlGlyphs)->Unit(benchmark::kMicrosecond);

// Keeps every run's time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const char* what, const char* ours, const char* reference, double goal) {
        // A benchmark filter may leave out either side; without this test operator[] would insert
        // a time of zero.
        if (!times.count(ours) || !times.count(reference)) return;
        double ratio = times[ours] / times[reference];
        std::printf("%-44s %6.2f x  (goal at most %.2f x: %s)\n", what, ratio, goal,
                    ratio <= goal ? "met" : "NOT met");
    }
    std::map<std::string, double> times;
};

void buildScene() {
    scene = new Scene;
    scene->screen = makeTexture(kScreenWidth, kScreenHeight, true);
    scene->artwork = makeTexture(kScreenWidth, kScreenHeight, false);
    scene->opaqueArtwork = makeTexture(kScreenWidth, kScreenHeight, true);
    scene->glyph = makeTexture(kGlyphWidth, kGlyphHeight, false);
    scene->screenSurface = surfaceLike(scene->screen);
    scene->artworkSurface = surfaceLike(scene->artwork);
    scene->opaqueSurface = surfaceLike(scene->opaqueArtwork);
    scene->glyphSurface = surfaceLike(scene->glyph);
    scene->memcpySource.assign(kScreenWidth * kScreenHeight, 0xFF336699u);
    scene->memcpyTarget.assign(kScreenWidth * kScreenHeight, 0);
    vek::gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha | gfFeatureTexture);
}

void freeScene() {
    for (gfTexture* t : {scene->screen, scene->artwork, scene->opaqueArtwork, scene->glyph})
        vek::gfSDLFreeTexture(t);
    for (SDL_Surface* s : {scene->screenSurface, scene->artworkSurface, scene->opaqueSurface,
                           scene->glyphSurface})
        SDL_FreeSurface(s);
    delete scene;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before SDL's video starts; the dummy driver needs no window or screen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    vek::gfLoadLibrary(VEK_DISPLAY_LIBRARY);
    if (!vek::gfInitialize("BESTPERF")) {
        std::fprintf(stderr, "the display library did not start\n");
        return 1;
    }
    buildScene();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nours / reference (lower is faster)\n");
    reporter.printRatio("800 x 600 blended quad / SDL alpha blit", "BM_ourBlendedQuad",
                        "BM_sdlAlphaBlit", 1.0);
    reporter.printRatio("800 x 600 opaque copy / memcpy", "BM_ourOpaqueCopy", "BM_memcpy", 1.5);
    reporter.printRatio("800 x 600 opaque copy / SDL plain blit", "BM_ourOpaqueCopy",
                        "BM_sdlOpaqueBlit", 1.5);
    reporter.printRatio("2000 blended 16 x 24 glyphs / SDL alpha blits", "BM_ourGlyphs",
                        "BM_sdlGlyphs", 1.0);
    freeScene();
    vek::gfUnloadLibrary();
    return 0;
}
