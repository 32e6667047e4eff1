// One frame of 2,000 glyphs of text in the body font (40 lines of 50 letters, as labels draw
// them) against 2,000 bare quads of the same size copied from the same sheet, and against the
// same quads sent through the render context. Prints the cost of each against the bare quads.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gf.h"
#include "gfvfs.h"
#include "xuiFont.h"
#include "xuiRenderContext.h"
#include "xuiTextAnchor.h"
#include "xuiTexture.h"

namespace vek {
namespace {

constexpr int kLines = 40;
constexpr int kLettersPerLine = 50;
constexpr int kGlyphs = kLines * kLettersPerLine;
// With the 4 pixel margin, the last line starts at y = 4 + 39 * 14 = 550.
constexpr int kLineStep = 14;

// Holds the lines, quads and copies the three benchmarks draw, so that they place the same glyphs
// from one sheet on one target. The lists are built in the constructor, which keeps their layout
// out of the quad timings.
class TextScene {
public:
    TextScene() {
        gfLoadLibrary(VEK_DISPLAY_LIBRARY);
        gfInitialize("BESTPERF");
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        screen = std::make_unique<xuiTexture>();
        screen->resize(kScreenWidth, kScreenHeight);
        std::string folder = VEK_FONT_FOLDER;
        // The path is widened one char at a time, so the folder name has to be plain ASCII. The
        // mount comes before the sheet and the font document are loaded, as both paths start with
        // its name.
        gfvfsMountDirectory(L"benchfonts", std::wstring(folder.begin(), folder.end()));
        sheet = std::make_unique<xuiTexture>(gfSDLLoadTexture(L"benchfonts:body.png"));
        font.setTexture(sheet.get());
        loaded = font.loadFromDocument(L"benchfonts:body.xml");
        ctx = std::make_unique<xuiRenderContext>(screen.get());
        ctx->setClip(kScreenRect);
        ctx->setFont(&font);
        ctx->setTextAnchor(xuiAnchorTop);
        makeLines();
        makeQuads();
    }
    // Members are destroyed after this body ends, so the context and the textures are released by
    // hand here, while the display library is still loaded.
    ~TextScene() {
        ctx.reset();
        sheet.reset();
        screen.reset();
        gfvfsUnmount(L"benchfonts");
        gfUnloadLibrary();
    }

    bool ready() const { return loaded && sheet->getTexture() && font.getGlyphCount() > 0; }

    void drawText() {
        for (int i = 0; i < kLines; ++i) ctx->drawText(lines[i], 4, 4 + i * kLineStep);
    }

    // The quads the text path ends in, sent to the library directly.
    void drawBareQuads() {
        // The context takes no part here, so the target is set by hand and the earlier one put
        // back. The sheet is bound once for all quads, which leaves one library call per glyph as
        // the baseline.
        gfTexture* previous = gfSDLSetRenderTarget(screen->getTexture());
        gfSDLEnable(gfFeatureTexture);
        gfSDLBindTexture(sheet->getTexture());
        for (const gfGeometry& quad : quads) gfSDLDrawGeometry(&quad);
        gfSDLBindTexture(nullptr);
        gfSDLSetRenderTarget(previous);
    }

    // The same copies, each through the render context as controls draw pictures.
    void drawContextQuads() {
        for (const Copy& c : copies) ctx->drawTexture(c.source, sheet.get(), c.x, c.y);
    }

private:
    struct Copy {
        xuiRect source;
        int x, y;
    };

    void makeLines() {
        const std::wstring letters = L"Vellmarshhiddenobjectsearchcluesmapsandmissionsquietly";
        for (int i = 0; i < kLines; ++i) {
            std::wstring line;
            for (int k = 0; k < kLettersPerLine; ++k)
                line += letters[(i * 7 + k) % letters.size()];
            lines.push_back(line);
        }
    }

    // One quad per glyph of the text, where the text puts it.
    void makeQuads() {
        const int h = sheet->getHeight();
        for (int i = 0; i < kLines; ++i) {
            int x = 4;
            const int y = 4 + i * kLineStep;
            wchar_t previous = 0;
            for (wchar_t c : lines[i]) {
                // The sum is cut to a whole pixel at each letter, not once per line, so fractions
                // do not carry over: 10 + 0.5 + 0.25 places the glyph at 10. The first letter has
                // 0 as its predecessor.
                x = static_cast<int>(x + font.getCharAdjust(c) + font.getKerning(c, previous));
                if (const xuiCharInfo* g = font.findGlyph(c)) {
                    xuiRect source{g->getXOffset(), 0, g->getWidth(), h};
                    copies.push_back({source, x, y});
                    quads.push_back(xuiRenderContext::makeQuad(
                        static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(x + source.w), static_cast<float>(y + h), source,
                        sheet->getAlpha()));
                }
                // A letter without a glyph still moves the pen, though it adds nothing to either
                // list.
                x += font.getCharAdvance(c, true);
                previous = c;
            }
        }
    }

    std::unique_ptr<xuiTexture> screen, sheet;
    std::unique_ptr<xuiRenderContext> ctx;
    xuiFont font;
    bool loaded = false;
    std::vector<std::wstring> lines;
    std::vector<gfGeometry> quads;
    std::vector<Copy> copies;
};

TextScene& scene() {
    // Built by the first benchmark that asks, before its timed loop starts, and shared by the
    // later ones.
    static TextScene instance;
    return instance;
}

void BM_BareQuads(benchmark::State& state) {
    TextScene& s = scene();
    if (!s.ready()) return state.SkipWithError("the font sheet could not be read");
    for (auto _ : state) s.drawBareQuads();
    state.counters["glyphs"] = kGlyphs;
}

void BM_ContextQuads(benchmark::State& state) {
    TextScene& s = scene();
    if (!s.ready()) return state.SkipWithError("the font sheet could not be read");
    for (auto _ : state) s.drawContextQuads();
}

void BM_Text(benchmark::State& state) {
    TextScene& s = scene();
    if (!s.ready()) return state.SkipWithError("the font sheet could not be read");
    for (auto _ : state) s.drawText();
}

BENCHMARK(BM_BareQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContextQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    // These strings must match the function names given to BENCHMARK, which are the names the
    // library puts on its results.
    return vek::bench::runWithRatios(
        argc, argv, vek::bench::RatioReporter("BM_BareQuads", "bare quads (2000 glyphs a frame)", {"BM_ContextQuads", "BM_Text"}));
}
