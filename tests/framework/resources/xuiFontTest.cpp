/*
 * Checks the font with a real sheet and its metrics document, and then the reading of unusual
 * documents without any drawing. Many drawing tests work by comparison: a text is drawn whole, the
 * target is cleared, and the same glyphs are drawn one at a time at positions worked out from the
 * font's own metrics. The two pictures must then match in every pixel. The expected values thus
 * follow the sheet that was rendered and are not fixed numbers. Folders are mounted in SetUp and
 * have to be unmounted again in TearDown, because mounts are shared by the process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../controls/drawingFixture.h"
#include "gfvfs.h"
#include "xuiFont.h"
#include "xuiTextAnchor.h"

namespace vek {
namespace {

// These mount names also appear written out in some addresses below, such as
// "fontsheets:body.png", so the two have to be changed together.
const std::wstring kSheets = L"fontsheets";
const std::wstring kFixtures = L"fontfixtures";

std::wstring fixtureFolder() {
    std::string folder = std::string(test::kSourceFolder) + "/tests/framework/resources/fixtures";
    // Each char is widened by itself, which gives the right path as long as it is plain ASCII.
    return std::wstring(folder.begin(), folder.end());
}

// Counts occurrences in the raw text, independently of the XML reader under test. A file that
// cannot be opened counts as 0.
int countInFile(const std::string& path, const std::string& needle) {
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int count = 0;
    for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1))
        ++count;
    return count;
}

// Text drawn with the body font the font-sheet maker rendered from DejaVu Sans.
class RealFontTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        std::string folder = VEK_TEST_FONT_FOLDER;
        // The mount has to exist before the sheet and the document are loaded through it.
        gfvfsMountDirectory(kSheets, std::wstring(folder.begin(), folder.end()));
        sheet = loadTexture("fontsheets:body.png");
        ASSERT_NE(sheet, nullptr);
        // The sheet is set by hand, since the document supplies metrics but no texture.
        font.setTexture(sheet);
        ASSERT_TRUE(font.loadFromDocument(kSheets + L":body.xml"));
        ctx->setFont(&font);
        ctx->setTextAnchor(xuiAnchorTop);
    }
    void TearDown() override {
        gfvfsUnmount(kSheets);
        DrawingTest::TearDown();
    }

    int sheetHeight() const { return sheet->getHeight(); }

    // Where the glyph's visible pixels lie inside its own cell of the sheet.
    xuiRect cellInk(wchar_t c) const {
        // The glyph must exist, as the pointer is used without a check.
        const xuiCharInfo* g = font.findGlyph(c);
        // The box starts inside out, so the first visible pixel sets all four sides. A cell
        // without any ink would give a negative size.
        int left = g->getWidth(), top = sheetHeight(), right = -1, bottom = -1;
        for (int y = 0; y < sheetHeight(); ++y)
            for (int x = 0; x < g->getWidth(); ++x)
                if (sheet->getPixelAlpha(g->getXOffset() + x, y) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Right and bottom are the last pixels with ink, hence the + 1 to turn them into a size.
        return {left, top, right - left + 1, bottom - top + 1};
    }

    // Pixels are collected row by row, so two snapshots of the same target are equal exactly when
    // every pixel is.
    std::vector<uint32_t> snapshot() const {
        gfTexture* t = target->getTexture();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < t->height; ++y)
            for (int x = 0; x < t->width; ++x) pixels.push_back(pixelOf(t, x, y));
        return pixels;
    }

    // The picture one text makes, for comparing against the same text drawn in pieces.
    std::vector<uint32_t> drawn(const std::wstring& text, int x, int y) {
        // The target is cleared before drawing but not afterwards. A test that goes on to draw the
        // pieces has to clear it again, or it would paint over the whole text.
        clearTarget();
        ctx->drawText(text, x, y);
        return snapshot();
    }

    xuiTexture* sheet = nullptr;
    xuiFont font;
};

TEST_F(RealFontTest, MetricsDocumentFillsTheFont) {
    const std::string document = std::string(VEK_TEST_FONT_FOLDER) + "/body.xml";
    // The trailing blank in the search text keeps longer element names out of the count. An entry
    // that was skipped on loading would make the two numbers differ.
    EXPECT_EQ(font.getGlyphCount(), countInFile(document, "<charinfo "));
    EXPECT_EQ(font.getKernCount(), countInFile(document, "<kerninfo "));
    EXPECT_GT(font.getKernCount(), 0);
    EXPECT_EQ(font.getSpacing(), 1.0f);
    EXPECT_GT(font.getSpaceWidth(), 0);
    EXPECT_GT(font.getBaseline(), 0);
    // The baseline is a distance up from the lower edge of the sheet, so it has to be smaller than
    // the sheet's height.
    EXPECT_LT(font.getBaseline(), sheetHeight());
    EXPECT_EQ(font.getTexture(), sheet);  // the sheet never comes from the document
    // Every printable ASCII character has a cell, and the cells lie side by side in the sheet.
    int nextOffset = 0;
    for (wchar_t c = 33; c <= 126; ++c) {
        const xuiCharInfo* g = font.findGlyph(c);
        ASSERT_NE(g, nullptr) << static_cast<char>(c);
        // Each cell begins where the one before it ended, so a gap or an overlap shows at the
        // first character concerned.
        EXPECT_EQ(g->getXOffset(), nextOffset) << static_cast<char>(c);
        EXPECT_GT(g->getWidth(), 0);
        nextOffset = g->getXOffset() + g->getWidth();
    }
    EXPECT_NE(font.findGlyph(L'\u00e9'), nullptr);  // the Latin-1 letters are there too
    EXPECT_EQ(font.findGlyph(L' '), nullptr);        // a space has no glyph, only a width
}

TEST_F(RealFontTest, TitleSheetIsTallerAndReadsAsWell) {
    xuiTexture* titleSheet = loadTexture("fontsheets:title.png");
    ASSERT_NE(titleSheet, nullptr);
    EXPECT_GT(titleSheet->getHeight(), sheetHeight());
    xuiFont title;
    title.setTexture(titleSheet);
    ASSERT_TRUE(title.loadFromDocument(kSheets + L":title.xml"));
    EXPECT_EQ(title.getGlyphCount(), font.getGlyphCount());
    const xuiCharInfo* last = title.findGlyph(L'\u00ff');
    ASSERT_NE(last, nullptr);
    // The cell of the last Latin-1 letter ends at the right edge of the sheet, so the document and
    // the picture belong together.
    EXPECT_EQ(last->getXOffset() + last->getWidth(), titleSheet->getWidth());
    EXPECT_GT(title.getCharAdvance(L'W', false), font.getCharAdvance(L'W', false));
}

TEST_F(RealFontTest, AnchorsPlaceTheGlyphAroundY) {
    const xuiRect ink = cellInk(L'H');
    const int h = sheetHeight();
    // The middle anchor drops the fraction: for a sheet 25 pixels high, 300 - 12.5 = 287.5 becomes
    // 287. The baseline is counted from the bottom of the sheet, so it is added back after the
    // height is taken off.
    struct Case {
        int anchor;
        int top;
    } cases[] = {{xuiAnchorTop, 300},
                 {xuiAnchorBottom, 300 - h},
                 {xuiAnchorBaseline, 300 + font.getBaseline() - h},
                 {xuiAnchorMiddle, static_cast<int>(300 - h * 0.5)}};
    for (const Case& c : cases) {
        clearTarget();
        ctx->setTextAnchor(c.anchor);
        ctx->drawText(L"H", 200, 300);
        EXPECT_EQ(inkBounds(), ink.offsetBy(200, c.top)) << "anchor " << c.anchor;
    }
}

TEST_F(RealFontTest, BaselineAnchorPutsTheLetterFeetOnY) {
    ctx->setTextAnchor(xuiAnchorBaseline);
    // These letters stand flat on the baseline. Round ones such as o may reach slightly below it
    // and would spoil the exact comparison.
    ctx->drawText(L"HEx", 100, 300);
    EXPECT_EQ(inkBounds().bottom(), 300);  // the last row of ink is the one above y
    clearTarget();
    ctx->drawText(L"g", 100, 300);
    EXPECT_GT(inkBounds().bottom(), 300);  // descenders go below it
}

TEST_F(RealFontTest, AlignmentShiftsTheWholeLineByItsWidth) {
    const std::wstring text = L"Vellmarsh";
    // Lines are aligned by their measured width, kerning included (V and e kern in DejaVu).
    int height = 0;
    const int w = ctx->measureLines(text, &height).at(0);
    ASSERT_GT(w, 0);
    ctx->setAlignment(xuiAlignLeft);
    ctx->drawText(text, 100, 200);
    const xuiRect left = inkBounds();
    // Dividing by -2 rounds towards zero: a width of 61 gives -30, so the line starts at 370.
    struct Case {
        int alignment;
        int x;
        int start;
    } cases[] = {{xuiAlignCentre, 400, 400 + w / -2}, {xuiAlignRight, 700, 700 - w}};
    for (const Case& c : cases) {
        clearTarget();
        ctx->setAlignment(c.alignment);
        ctx->drawText(text, c.x, 200);
        // The picture to compare with was drawn at x = 100, so it is moved by the difference from
        // there.
        EXPECT_EQ(inkBounds(), left.offsetBy(c.start - 100, 0)) << "alignment " << c.alignment;
    }
}

TEST_F(RealFontTest, KerningMovesTheSecondGlyph) {
    const float kern = font.getKerning(L'V', L'A');
    // If the font had no kerning for this pair, the comparison below would pass without testing
    // anything.
    ASSERT_LT(kern, 0.0f);  // DejaVu pulls V towards A
    const int penAfterA = 100 + font.getCharAdjust(L'A') + font.getCharAdvance(L'A', true);
    auto pair = drawn(L"AV", 100, 200);
    clearTarget();
    ctx->drawText(L"A", 100, 200);
    // The kerning is a float and its fraction is dropped towards zero, so -1.6 moves the glyph by
    // 1 pixel.
    ctx->drawText(L"V", penAfterA + static_cast<int>(kern), 200);
    EXPECT_EQ(snapshot(), pair);
}

TEST_F(RealFontTest, GlyphWithANegativeAdjustmentShiftsTheRestOfTheLine) {
    const xuiCharInfo* j = font.findGlyph(L'j');
    ASSERT_NE(j, nullptr);
    const int adjust = j->getXAdjust();
    auto line = drawn(L"jH", 100, 200);
    clearTarget();
    ctx->drawText(L"j", 100, 200);
    // The adjustment moves the pen along with the glyph. With an adjustment of -1 and a width of
    // 4, the H would start at 103 and not at 104.
    ctx->drawText(L"H", 100 + adjust + j->getWidth(), 200);
    EXPECT_EQ(snapshot(), line);
}

TEST_F(RealFontTest, LineBreaksMoveDownByTheLineStepOrTheGivenPixels) {
    // Multiplying first matters with whole numbers: for a height of 27 this gives 20, while 27 / 4
    // * 3 would give 18.
    const int step = sheetHeight() * 3 / 4;
    // The two characters after \h are consumed whatever they are. "05" is read as 5, while "xy" is
    // no number and gives a drop of 0, which puts B back at the start of the same line, over the
    // A.
    struct Case {
        const wchar_t* text;
        int drop;
    } cases[] = {{L"A\\nB", step}, {L"A\\h20B", 20}, {L"A\\h05B", 5}, {L"A\\hxyB", 0}};
    for (const Case& c : cases) {
        auto whole = drawn(c.text, 100, 200);
        clearTarget();
        ctx->drawText(L"A", 100, 200);
        ctx->drawText(L"B", 100, 200 + c.drop);
        EXPECT_EQ(snapshot(), whole) << "drop " << c.drop;
    }
}

TEST_F(RealFontTest, EveryLineIsAlignedByItsOwnWidth) {
    ctx->setAlignment(xuiAlignCentre);
    const int step = sheetHeight() * 3 / 4;
    auto whole = drawn(L"Wide line\\nx", 400, 100);
    clearTarget();
    ctx->drawText(L"Wide line", 400, 100);
    // The short line is centred on 400 by itself; it does not begin at the left edge of the wide
    // one.
    ctx->drawText(L"x", 400, 100 + step);
    EXPECT_EQ(snapshot(), whole);
}

TEST_F(RealFontTest, BreakSequencesCutShortAtTheEndDrawTheLineBefore) {
    auto plain = drawn(L"AB", 100, 200);
    // The lone digit after \h is not drawn as text, and the empty line that follows \n adds no
    // pixels.
    for (const wchar_t* text : {L"AB\\h", L"AB\\h2", L"AB\\n"})
        EXPECT_EQ(drawn(text, 100, 200), plain) << "text ending like " << text;
}

TEST_F(RealFontTest, BackslashBeforeAnyOtherLetterIsDrawn) {
    // The sheet has to contain a backslash. Without that glyph both pictures would lack it, and
    // the test could not tell whether it is drawn.
    ASSERT_NE(font.findGlyph(L'\\'), nullptr);
    const int backslashAdvance = font.getCharAdvance(L'\\', true);
    auto whole = drawn(L"\\x", 100, 200);
    clearTarget();
    ctx->drawText(L"\\", 100, 200);
    ctx->drawText(L"x", 100 + backslashAdvance + font.getCharAdjust(L'x'), 200);
    EXPECT_EQ(snapshot(), whole);
}

TEST_F(RealFontTest, SpaceAdvancesWithoutDrawing) {
    auto spaced = drawn(L"A B", 100, 200);
    clearTarget();
    const int penAfterA = 100 + font.getCharAdjust(L'A') + font.getCharAdvance(L'A', true);
    ctx->drawText(L"A", 100, 200);
    // A space moves the pen by its own width and still counts as the preceding character when the
    // kerning of B is looked up.
    ctx->drawText(L"B", penAfterA + font.getSpaceWidth() + static_cast<int>(font.getKerning(L'B', L' ')), 200);
    EXPECT_EQ(snapshot(), spaced);
}

// Reading the metrics needs neither a sheet nor the display library, so this fixture only mounts
// the folder.
class FontDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { gfvfsMountDirectory(kFixtures, fixtureFolder()); }
    void TearDown() override { gfvfsUnmount(kFixtures); }
    xuiFont font;
};

TEST_F(FontDocumentTest, AFontDocumentNamingItselfIsFollowedOnce) {
    // The load has to come to an end although the document refers to itself, and the values it
    // holds must still arrive.
    ASSERT_TRUE(font.loadFromDocument(kFixtures + L":selfReferencingFont.xml"));
    EXPECT_EQ(font.getSpacing(), 2.0f);
    EXPECT_EQ(font.getSpaceWidth(), 7);
    EXPECT_EQ(font.getBaseline(), 3);
    ASSERT_NE(font.findGlyph(L'A'), nullptr);
    EXPECT_EQ(font.findGlyph(L'A')->getXAdjust(), 1);
    EXPECT_EQ(font.getKerning(L'A', L'A'), -1.0f);
    EXPECT_EQ(font.getTexture(), nullptr);
}

TEST_F(FontDocumentTest, DocumentsThatCannotBeReadLeaveTheFontAlone) {
    // These differ from anything a fresh read is expected to leave, so a document that is half
    // applied before it fails would show.
    font.setSpacing(1.25f);
    font.setSpaceWidth(4);
    // The result tells whether the document could be read and not whether it held a font:
    // noFont.xml gives true and still changes nothing.
    struct Case {
        const wchar_t* address;
        bool read;
    } cases[] = {{L"", false},
                 {L"fontfixtures:missing.xml", false},
                 {L"fontfixtures:truncatedFont.xml", false},
                 {L"fontfixtures:noFont.xml", true}};
    // All cases use the same font, so a change made by an earlier document would also be seen in
    // the later ones.
    for (const Case& c : cases) {
        EXPECT_EQ(font.loadFromDocument(c.address), c.read) << c.address;
        EXPECT_EQ(font.getSpacing(), 1.25f);
        EXPECT_EQ(font.getSpaceWidth(), 4);
        EXPECT_EQ(font.getGlyphCount(), 0);
    }
}

}  // namespace
}  // namespace vek
