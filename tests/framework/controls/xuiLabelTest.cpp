/*
 * Checks a label's fading, its copying and the place and opacity of its text. Fades are driven by
 * update with fixed time steps and read back through getters. The drawing tests use a font of
 * solid 8 x 16 blocks, so the ink on the target shows exactly where a glyph went.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drawingFixture.h"
#include "xuiCharInfo.h"
#include "xuiFont.h"
#include "xuiLabel.h"

namespace vek {
namespace {

TEST(LabelFade, IsLinearOverTheTimeLeftAndNeverPassesTheTarget) {
    xuiLabel label;
    label.fadeTo(0.5f, 1.0f, 0.0f);
    EXPECT_FALSE(label.isFadeDone());
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        label.update(0.3f);
        seen.push_back(label.getAlpha());
    }
    // A full label loses 0.5 over one second, which is 0.15 per 0.3 step. The fourth step has only
    // 0.1 seconds left to cover and stops at the target.
    const float expected[] = {0.85f, 0.7f, 0.55f, 0.5f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "step " << i;
    EXPECT_TRUE(label.isFadeDone());
    EXPECT_EQ(label.getFadeDuration(), 0.0f);
    EXPECT_EQ(label.getTargetAlpha(), 0.5f);
}

TEST(LabelFade, WaitsForItsDelayAndIgnoresTheAlphaItHasAlready) {
    xuiLabel label;
    label.fadeTo(1.0f, 1.0f, 0.0f);  // already opaque: nothing starts
    EXPECT_TRUE(label.isFadeDone());
    EXPECT_EQ(label.getFadeDuration(), 0.0f);

    label.fadeTo(0.0f, 0.5f, 0.25f);
    label.update(0.2f);
    EXPECT_EQ(label.getAlpha(), 1.0f);
    // 0.05 of delay and 0.5 of fade remain, together 0.55, so 0.6 finishes both in one call.
    label.update(0.6f);
    EXPECT_EQ(label.getAlpha(), 0.0f);
    EXPECT_TRUE(label.isFadeDone());
}

TEST(LabelAlpha, IsClamped) {
    xuiLabel label;
    label.setAlpha(3.0f);
    EXPECT_EQ(label.getAlpha(), 1.0f);
    label.setAlpha(-3.0f);
    EXPECT_EQ(label.getAlpha(), 0.0f);
}

TEST(LabelCopy, CopiesEveryField) {
    xuiLabel a, b;
    a.setCaption(L"Hello");
    a.setHAlign(xuiAlignRight);
    a.setVAlign(xuiVAlignBottom);
    // The copy is taken with a fade still waiting, so its progress has to be carried over as well
    // as the text settings.
    a.fadeTo(0.0f, 2.0f, 1.0f);
    b = a;
    EXPECT_EQ(b.getCaption(), L"Hello");
    EXPECT_EQ(b.getHAlign(), xuiAlignRight);
    EXPECT_EQ(b.getVAlign(), xuiVAlignBottom);
    EXPECT_EQ(b.getFadeDuration(), 2.0f);
    EXPECT_FALSE(b.isFadeDone());
}

class LabelDrawing : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        makeBlockFont(font, 8, 16);
    }
    xuiFont font;
};

TEST_F(LabelDrawing, PlacesTheTextByItsAlignment) {
    // The label covers (100, 100, 200, 50).
    struct Case {
        int hAlign, vAlign;
        xuiRect ink;
    } cases[] = {
        {xuiAlignLeft, xuiVAlignTop, {100, 100, 8, 16}},
        {xuiAlignLeft, xuiVAlignMiddle, {100, 116, 8, 16}},    // y 124, glyph centred on it
        {xuiAlignLeft, xuiVAlignBottom, {100, 133, 8, 16}},    // bottom on row 149
        {xuiAlignCentre, xuiVAlignTop, {195, 100, 8, 16}},     // centred on x 199
        {xuiAlignRight, xuiVAlignTop, {289, 100, 8, 16}},      // ends before x 297
    };
    for (const Case& c : cases) {
        // Ink left from the case before would widen the measured bounds.
        clearTarget();
        xuiLabel label;
        label.setBounds(100, 100, 200, 50, false);
        label.setFont(&font);
        label.setCaption(L"A");
        label.setHAlign(c.hAlign);
        label.setVAlign(c.vAlign);
        label.render(ctx.get());
        EXPECT_EQ(inkBounds(), c.ink) << c.hAlign << "/" << c.vAlign;
    }
}

TEST_F(LabelDrawing, TextOpacityFollowsTheAlpha) {
    xuiLabel label;
    label.setBounds(0, 0, 100, 20, false);
    label.setFont(&font);
    label.setCaption(L"A");
    label.setAlpha(0.5f);
    label.render(ctx.get());
    // 0.5 * 255 = 127.5, cut to 127, at a point the glyph covers.
    EXPECT_EQ(alphaAt(2, 5), 127);
}

}  // namespace
}  // namespace vek
