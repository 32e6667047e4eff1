// One frame of a document of 500 sprites: a full repaint (the reference), 20 moving sprites, and
// a frame with nothing to do. Prints how each costs against the full repaint.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "gf.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"

namespace vek {
namespace {

// Times frames of one shared scene whose sprites all draw the same small picture. scene() builds
// it on first use and keeps it until the program ends, so the state one benchmark leaves, above
// all the moving flag, is what the next one finds. A frame updates, invalidates and renders in
// that order; the benchmarks differ in the flag and in whether they invalidate the whole document
// first.
constexpr int kSpriteCount = 500;
constexpr int kMovingCount = 20;
constexpr int kSpriteSide = 64;
constexpr float kFrameTime = 0.033f;

// A picture drawn at its place; some move a pixel a frame, wrapping around the screen.
class Sprite : public xuiControl {
public:
    Sprite(const xuiTexture* picture, int px, int py) : picture(picture) {
        setAutoInvalidate(false);
        setBounds(px, py, kSpriteSide, kSpriteSide, false);
        setAutoInvalidate(true);
    }
    void update(float) override {
        // The remainder takes the sprite back to 0 once x + 1 reaches kScreenWidth - kSpriteSide,
        // so its right edge stays on the screen.
        if (moving && *moving) setPosition((x + 1) % (kScreenWidth - kSpriteSide), y);
    }
    void render(xuiRenderContext* ctx) override {
        ctx->drawTexture({0, 0, kSpriteSide, kSpriteSide}, picture, x, y);
    }

    // Points to the scene's flag, so one assignment starts or stops all the moving sprites; null
    // marks a sprite that stays put.
    const bool* moving = nullptr;

private:
    const xuiTexture* picture;
};

class Scene {
public:
    Scene() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        screen = std::make_unique<xuiTexture>();
        screen->resize(kScreenWidth, kScreenHeight);
        picture = std::make_unique<xuiTexture>();
        picture->resize(kSpriteSide, kSpriteSide);
        picture->setAlpha(255);
        fillPicture();
        document = std::make_unique<xuiDocument>();
        auto* layer = new xuiContainer;
        document->addChild(layer);
        // The fixed seed puts the sprites in the same places on each run.
        std::mt19937 random(42);
        std::uniform_int_distribution<int> px(0, kScreenWidth - kSpriteSide);
        std::uniform_int_distribution<int> py(0, kScreenHeight - kSpriteSide);
        for (int i = 0; i < kSpriteCount; ++i) {
            auto* sprite = new Sprite(picture.get(), px(random), py(random));
            // 500 / 20 = 25, so sprites 0, 25 and so on up to 475 can move, 20 in all.
            if (i % (kSpriteCount / kMovingCount) == 0) sprite->moving = &moving;
            layer->addChild(sprite);
        }
        ctx = std::make_unique<xuiRenderContext>(screen.get());
        ctx->setClip(kScreenRect);
        // The first drawing is done here, which keeps it out of the timed loops.
        frame();
    }
    ~Scene() {
        // The sprites hold a bare pointer to the picture and the context is built on the screen,
        // so the users go first and the library last.
        document.reset();
        ctx.reset();
        picture.reset();
        screen.reset();
        gfUnloadLibrary();
    }

    void frame() {
        xuiUpdateTraversal(kFrameTime).traverse(document.get());
        xuiInvalidateTraversal().traverse(document.get());
        xuiRenderingTraversal(ctx.get()).traverse(document.get());
    }

    std::unique_ptr<xuiDocument> document;
    bool moving = false;

private:
    void fillPicture() {
        gfTexture* p = picture->getTexture();
        for (int row = 0; row < p->height; ++row) {
            auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(p->pixels) + row * p->pitch);
            // Gives diagonal stripes 8 pixels wide: in row 4, column 3 sums to 7 and is opaque,
            // column 4 sums to 8 and gets alpha 0x80.
            for (int col = 0; col < p->width; ++col)
                line[col] = (col + row) % 16 < 8 ? 0xFFC08040u : 0x80204080u;  // half see-through
        }
    }

    std::unique_ptr<xuiTexture> screen, picture;
    std::unique_ptr<xuiRenderContext> ctx;
};

Scene& scene() {
    static Scene instance;
    return instance;
}

void BM_FullRepaint(benchmark::State& state) {
    Scene& s = scene();
    s.moving = false;
    for (auto _ : state) {
        s.document->invalidateAll();
        s.frame();
    }
}

void BM_TwentyMoving(benchmark::State& state) {
    Scene& s = scene();
    s.moving = true;
    for (auto _ : state) s.frame();
    s.moving = false;
}

void BM_Idle(benchmark::State& state) {
    Scene& s = scene();
    s.moving = false;
    // An untimed frame first, so that what the last benchmark left to redraw is not counted as
    // idle time.
    s.frame();
    for (auto _ : state) s.frame();
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Idle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    return vek::bench::runWithRatios(
        argc, argv, vek::bench::RatioReporter("BM_FullRepaint", "full repaint", {"BM_TwentyMoving", "BM_Idle"}));
}
