// Font metrics and text measuring and drawing, with a small hand-made font.
#include <gtest/gtest.h>

#include <memory>

#include "../scene/displayFixture.h"
#include "xuiFont.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {
namespace {

// The tests below derive their numbers from this height: a line step is 40 * 3 / 4 = 30 and half
// the sheet is 20.
constexpr int kSheetHeight = 40;
// The three colours are opaque and distinct, so a glyph on the target can be found by its colour
// alone.
constexpr uint32_t kColourA = 0xFFFF0000u;
constexpr uint32_t kColourB = 0xFF00FF00u;
constexpr uint32_t kColourV = 0xFF0000FFu;

// Glyphs side by side: A at 0 (4 wide), B at 4 (3 wide), V at 7 (5 wide, shifted 1 right).
void addGlyphs(xuiFont& font) {
    font.addGlyph(xuiCharInfo(L'A', 0, 4));
    font.addGlyph(xuiCharInfo(L'B', 4, 3));
    font.addGlyph(xuiCharInfo(L'V', 7, 5, 1));
    // A space has no glyph in the sheet; its width is a setting of the font.
    font.setSpaceWidth(3);
    font.setBaseline(8);
}

// A sheet record without pixels: enough for every measurement.
struct MeasuringFont {
    // The members point at each other: the context at the font, the font at the sheet, the sheet
    // at this record. They are destroyed in reverse order, so the record has to stay first and
    // outlive the rest. A copied or moved object would still point into the old one.
    gfTexture sheetRecord{};
    std::unique_ptr<xuiTexture> sheet;
    xuiFont font;
    // There is no target to draw on, since measuring works from the font alone.
    xuiRenderContext ctx{nullptr};

    MeasuringFont() {
        sheetRecord.width = 12;
        sheetRecord.height = kSheetHeight;
        sheetRecord.refCount = 1;
        sheet = std::make_unique<xuiTexture>(&sheetRecord);
        font.setTexture(sheet.get());
        addGlyphs(font);
        ctx.setFont(&font);
    }
};

TEST(xuiFontMetricsTest, AdvancesApplyTheSpacingToAllButTheLastCharacter) {
    MeasuringFont m;
    // This cell overlaps those of A, B and V, which does not matter as nothing is drawn here.
    m.font.addGlyph(xuiCharInfo(L'W', 0, 10));
    m.font.setSpacing(1.5f);
    // The flag asks for the spacing to be applied: 10 x 1.5 = 15 with it and 10 without.
    EXPECT_EQ(m.font.getCharAdvance(L'W', true), 15);
    EXPECT_EQ(m.font.getCharAdvance(L'W', false), 10);
    EXPECT_EQ(m.font.getCharAdvance(L' ', true), 4);  // whole part of 3 x 1.5
    EXPECT_EQ(m.font.getCharAdvance(L'?', true), 0);
    EXPECT_EQ(m.ctx.getTextWidth(L"W"), 10);
    // The first W counts 15 with its spacing and the last one 10 without, which makes 25.
    EXPECT_EQ(m.ctx.getTextWidth(L"WW"), 25);
    EXPECT_EQ(m.ctx.getZeroTerminatedTextWidth(nullptr), 0);
}

TEST(xuiFontMetricsTest, SizesAdjustmentsAndKerningComeFromTheGlyphs) {
    MeasuringFont m;
    m.font.addKern(xuiKern(L'A', L'V', -2.0f));
    // The lookup takes the following character first and the preceding one second, the reverse of
    // the order in xuiKern. Swapped arguments find no pair and give 0.
    EXPECT_FLOAT_EQ(m.font.getKerning(L'V', L'A'), -2.0f);
    EXPECT_FLOAT_EQ(m.font.getKerning(L'A', L'V'), 0.0f);
    EXPECT_EQ(m.font.getCharAdjust(L'V'), 1);
    EXPECT_EQ(m.font.getCharAdjust(L'?'), 0);

    // Starting from -1 shows which values getCharSize writes: a character without a glyph leaves
    // the width alone, and a space sets the width but not the height.
    int w = -1, h = -1;
    m.font.getCharSize(L'?', &w, &h, true);
    EXPECT_EQ(w, -1);
    m.font.getCharSize(L' ', &w, &h, true);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, -1);  // a space has no height
    m.font.getCharSize(L'B', &w, &h, true);
    EXPECT_EQ(w, 3);
    // Glyphs have no height of their own; it is the height of the sheet.
    EXPECT_EQ(h, kSheetHeight);

    // An existing glyph stays when another comes for the same character.
    m.font.addGlyph(xuiCharInfo(L'B', 0, 9));
    EXPECT_EQ(m.font.getCharAdvance(L'B', false), 3);
}

TEST(xuiFontMetricsTest, MeasureTextAddsToTheCallersValues) {
    MeasuringFont m;
    m.font.addKern(xuiKern(L'A', L'V', -2.0f));
    // The width is added to the 100 already there and comes to 111. The height is not summed in
    // this way: it ends as 40 and not 45.
    int w = 100, h = 5;
    m.ctx.measureText(L"AVB", &w, &h);
    // 100 + A 4, then V: adjust 1, kerning -2, width 5, then B 3.
    EXPECT_EQ(w, 100 + 4 + 1 - 2 + 5 + 3);
    EXPECT_EQ(h, kSheetHeight);
}

// The glyphs have widths, but without a sheet their advance counts as 0. Having no font at all
// gives the same result.
TEST(xuiFontMetricsTest, WithoutASheetNothingHasAWidth) {
    xuiFont font;
    addGlyphs(font);
    xuiRenderContext ctx(nullptr);
    ctx.setFont(&font);
    EXPECT_EQ(font.getCharAdvance(L'A', true), 0);
    EXPECT_EQ(ctx.getTextWidth(L"AB B"), 0);
    int w = 0, h = 0;
    ctx.measureText(L"AB", &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    ctx.setFont(nullptr);
    EXPECT_EQ(ctx.getTextWidth(L"AB"), 0);
}

// The widths hold one entry per line. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct LinesCase {
    const char* name;
    const wchar_t* text;
    std::vector<int> widths;
};

class MeasureLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(MeasureLinesTest, SplitsAtLineBreaksAndStopsAtTheEnd) {
    MeasuringFont m;
    int height = -1;
    EXPECT_EQ(m.ctx.measureLines(GetParam().text, &height), GetParam().widths);
    // The height is that of a single line and stays 40 for the texts with two lines as well.
    EXPECT_EQ(height, kSheetHeight);
}

// A break is written as a backslash followed by a letter, two characters and not a control
// character. After \h two digits are consumed, so "A\h15AB" gives 4 and then 4 + 3 = 7. An
// unfinished \h at the end still opens an empty line of width 0, but a lone backslash does not.
INSTANTIATE_TEST_SUITE_P(Cases, MeasureLinesTest, testing::Values(
    LinesCase{"one", L"AB", {7}},
    LinesCase{"newLine", L"AB\\nBBB", {7, 9}},
    LinesCase{"dropLine", L"A\\h15AB", {4, 7}},
    LinesCase{"otherBackslash", L"A\\xB", {7}},  // the backslash and x have no glyph
    LinesCase{"endsInNewLine", L"A\\n", {4, 0}},
    LinesCase{"endsInDrop", L"AB\\h", {7, 0}},
    LinesCase{"endsInHalfADrop", L"AB\\h1", {7, 0}},
    LinesCase{"endsInBackslash", L"AB\\", {7}}),
    [](const auto& info) { return info.param.name; });

// Drawing with the real library into a target, then finding each glyph by its colour.
class FontDrawingTest : public test::DisplayTest {
protected:
    void SetUp() override {
        // The base class comes first because the textures made below need the display library
        // running.
        DisplayTest::SetUp();
        sheet = std::make_unique<xuiTexture>();
        sheet->resize(12, kSheetHeight);
        paint(*sheet, {0, 0, 4, kSheetHeight}, kColourA);
        paint(*sheet, {4, 0, 3, kSheetHeight}, kColourB);
        paint(*sheet, {7, 0, 5, kSheetHeight}, kColourV);
        target = std::make_unique<xuiTexture>();
        target->resize(200, 200);
        paint(*target, {0, 0, 200, 200}, 0);
        font.setTexture(sheet.get());
        addGlyphs(font);
        ctx = std::make_unique<xuiRenderContext>(target.get());
        // A context with an empty clip draws nothing, so the clip has to cover the whole target.
        ctx->setClip({0, 0, 200, 200});
        ctx->setFont(&font);
        ctx->setTextAnchor(xuiAnchorTop);
    }
    void TearDown() override {
        // The context goes before the target it draws into, and both textures go before the base
        // class shuts the library down. Left to the member destructors, they would be released
        // after it.
        ctx.reset();
        target.reset();
        sheet.reset();
        DisplayTest::TearDown();
    }

    // The result is the box around all pixels of that colour, so a letter drawn twice gives one
    // box that spans both.
    xuiRect glyph(uint32_t colour) const { return boxOf(*target, colour); }

    xuiFont font;
    std::unique_ptr<xuiTexture> sheet, target;
    std::unique_ptr<xuiRenderContext> ctx;
};

TEST_F(FontDrawingTest, GlyphsFollowEachOtherByTheirAdvance) {
    ctx->drawTextLine(L"A B", 10, 20);
    EXPECT_EQ(glyph(kColourA), (xuiRect{10, 20, 4, kSheetHeight}));
    EXPECT_EQ(glyph(kColourB), (xuiRect{17, 20, 3, kSheetHeight}));  // after a space of 3
}

TEST_F(FontDrawingTest, KerningAndAdjustmentMoveEveryFollowingGlyph) {
    font.addKern(xuiKern(L'A', L'V', -2.0f));
    ctx->drawTextLine(L"AVB", 10, 20);
    EXPECT_EQ(glyph(kColourV).x, 10 + 4 + 1 - 2);
    // The adjustment and kerning of V move the pen as well as the glyph, so B starts at 18 and not
    // at 19.
    EXPECT_EQ(glyph(kColourB).x, 10 + 4 + 1 - 2 + 5);
}

struct AnchorCase {
    const char* name;
    int anchor;
    // Bottom gives 100 - 40 = 60 and middle 100 - 20 = 80. The baseline is counted upwards from
    // the sheet's lower edge, so that anchor gives 100 + 8 - 40 = 68.
    int top;  // for y = 100 on a 40-pixel sheet with baseline 8
};

// FontDrawingTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnchorTest : public FontDrawingTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheGlyphTopByTheAnchor) {
    ctx->setTextAnchor(GetParam().anchor);
    ctx->drawTextLine(L"A", 10, 100);
    EXPECT_EQ(glyph(kColourA).y, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorTest, testing::Values(
    AnchorCase{"bottom", xuiAnchorBottom, 60},
    AnchorCase{"baseline", xuiAnchorBaseline, 68},
    AnchorCase{"middle", xuiAnchorMiddle, 80},
    AnchorCase{"top", xuiAnchorTop, 100}),
    [](const auto& info) { return info.param.name; });

TEST_F(FontDrawingTest, AlignmentMeasuresTheLineFromX) {
    ctx->setAlignment(xuiAlignCentre);
    ctx->drawTextLine(L"AB", 100, 0);  // 7 wide
    // Half of 7 is rounded towards zero, so the line starts 3 pixels before x, at 97.
    EXPECT_EQ(glyph(kColourA).x, 97);
    paint(*target, {0, 0, 200, 200}, 0);
    ctx->setAlignment(xuiAlignRight);
    ctx->drawText(L"AB\\nB", 100, 0);
    EXPECT_EQ(glyph(kColourA).x, 93);
    // The box covers the B of both lines. Its right edge is 100 only if neither line runs past x.
    EXPECT_EQ(glyph(kColourB).right(), 100);
}

TEST_F(FontDrawingTest, LineBreaksMoveDownByAStepOrByTheGivenPixels) {
    ctx->drawText(L"A\\nB", 10, 0);
    EXPECT_EQ(glyph(kColourA), (xuiRect{10, 0, 4, kSheetHeight}));
    EXPECT_EQ(glyph(kColourB), (xuiRect{10, 30, 3, kSheetHeight}));  // 40 x 3 / 4

    paint(*target, {0, 0, 200, 200}, 0);
    ctx->drawText(L"A\\h15B", 10, 0);
    EXPECT_EQ(glyph(kColourB), (xuiRect{10, 15, 3, kSheetHeight}));
}

TEST_F(FontDrawingTest, TextEndingInAnUnfinishedBreakDrawsWhatComesBefore) {
    // Each text stops inside a break sequence, so the reader must notice the terminator before it
    // takes the letter or the digits it expects.
    for (const wchar_t* text : {L"A\\h", L"A\\h1", L"A\\"}) {
        paint(*target, {0, 0, 200, 200}, 0);
        ctx->drawText(text, 10, 0);
        EXPECT_EQ(glyph(kColourA), (xuiRect{10, 0, 4, kSheetHeight}));
    }
}

TEST_F(FontDrawingTest, TextAlphaStaysOnTheSheetAndNothingDrawsWithoutClip) {
    ctx->setTextAlpha(400);
    ctx->drawTextLine(L"A", 0, 0);
    // The text alpha is limited to 255 and is written to the sheet, where it remains after
    // drawing. Other users of the same texture see it too.
    EXPECT_EQ(sheet->getAlpha(), 255);
    ctx->setTextAlpha(0);
    ctx->drawText(L"B", 0, 0);
    EXPECT_EQ(sheet->getAlpha(), 0);
    EXPECT_EQ(count(*target, kColourB), 0);  // fully transparent

    // Full alpha is restored so that the empty clip alone can be the reason for nothing being
    // drawn.
    ctx->setTextAlpha(255);
    ctx->setClip({0, 0, 0, 0});
    ctx->drawText(L"B", 0, 0);
    ctx->drawTextLine(L"B", 0, 0);
    EXPECT_EQ(count(*target, kColourB), 0);
}

}  // namespace
}  // namespace vek
