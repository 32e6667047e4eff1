/*
 * Checks drawing through a context by reading back the pixels of a small target texture. The
 * fixture gives each test a blank 100 by 80 target; a test sets a clip, perhaps moves the origin,
 * draws, and then counts pixels of a colour or takes their bounding box. A clip must be applied
 * before fills and copies have an effect. The last test runs a whole rendering pass over a
 * document, where the invalid region decides which pixels are painted.
 */
#include "xuiRenderContext.h"

#include <memory>

#include "displayFixture.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiRenderingTraversal.h"

namespace vek {
namespace {

// The bytes are alpha, red, green and blue from the top down: setColor(255, 0, 0) with alpha 255
// reads back as kRed.
constexpr uint32_t kBlank = 0x00000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

class xuiRenderContextTest : public test::DisplayTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the target is given its size and pixels, and TearDown
        // goes the other way round.
        DisplayTest::SetUp();
        target.resize(100, 80);
        paint(target, {0, 0, 100, 80}, kBlank);
    }
    // The picture goes back to the library while it is still loaded.
    void TearDown() override {
        targetOwner.reset();
        DisplayTest::TearDown();
    }

    // Fills r in pure red through the context.
    void fillRed(xuiRenderContext& ctx, const xuiRect& r) {
        ctx.setColor(255, 0, 0);
        ctx.setAlpha(255);
        ctx.fillRect(r);
    }

    // Has to stand before target, whose initializer dereferences it. Once TearDown has reset the
    // owner, target must not be used.
    std::unique_ptr<xuiTexture> targetOwner = std::make_unique<xuiTexture>();
    xuiTexture& target = *targetOwner;
};

TEST_F(xuiRenderContextTest, NothingIsDrawnBeforeAClipIsApplied) {
    xuiRenderContext ctx(&target);
    EXPECT_TRUE(ctx.isClipEmpty());
    // A new context reports the whole target as its clip and yet counts as clipped to nothing
    // until setClip is called, so getClip alone doesn't tell whether drawing will show.
    EXPECT_EQ(ctx.getClip(), (xuiRect{0, 0, 100, 80}));
    fillRed(ctx, {0, 0, 10, 10});
    EXPECT_EQ(count(target, kRed), 0);
}

TEST_F(xuiRenderContextTest, FillCoversExactlyItsRectangle) {
    xuiRenderContext ctx(&target);
    ctx.setClip({0, 0, 100, 80});
    fillRed(ctx, {10, 5, 7, 3});
    EXPECT_EQ(boxOf(target, kRed), (xuiRect{10, 5, 7, 3}));
    EXPECT_EQ(count(target, kRed), 21);
}

TEST_F(xuiRenderContextTest, AnEmptyClipStopsFillsAndCopiesButNotClears) {
    xuiTexture source;
    source.resize(4, 4);
    paint(source, {0, 0, 4, 4}, kGreen);
    source.setAlpha(255);
    xuiRenderContext ctx(&target);
    // A zero width is enough to make the clip empty, whatever its height.
    ctx.setClip({0, 0, 0, 80});
    EXPECT_TRUE(ctx.isClipEmpty());
    fillRed(ctx, {0, 0, 10, 10});
    ctx.drawTexture({0, 0, 4, 4}, &source, 20, 20);
    EXPECT_EQ(count(target, kRed) + count(target, kGreen), 0);
    // A raw clear writes its value whatever the clip says.
    ctx.setClip({0, 0, 100, 80});
    ctx.clearRect({0, 0, 100, 80}, 0xFF000000u);
    EXPECT_EQ(count(target, 0xFF000000u), 100 * 80);
}

TEST_F(xuiRenderContextTest, ClipsNarrowAndPopsRestoreTheLibraryClip) {
    xuiRenderContext ctx(&target);
    ctx.setClip({0, 0, 100, 80});
    ctx.pushClip();
    ctx.intersectClip({5, 5, 10, 10});
    ctx.intersectClip({0, 0, 0, 0});  // empty: leaves the clip as it is
    EXPECT_EQ(ctx.getClip(), (xuiRect{5, 5, 10, 10}));
    fillRed(ctx, {0, 0, 100, 80});
    EXPECT_EQ(boxOf(target, kRed), (xuiRect{5, 5, 10, 10}));

    // Brings back the clip saved before the two intersections. The green fill then has to reach
    // all 8000 pixels, which proves that the clip used for drawing was restored and not just the
    // rectangle that getClip returns.
    ctx.popClip();
    ctx.popClip();  // nothing saved any more: no change
    ctx.setColor(0, 255, 0);
    ctx.fillRect({0, 0, 100, 80});
    EXPECT_EQ(count(target, kGreen), 100 * 80);
}

TEST_F(xuiRenderContextTest, TranslatingMovesDrawingButNotTheClip) {
    xuiRenderContext ctx(&target);
    ctx.setClip({0, 0, 50, 50});
    ctx.pushOrigin();
    // The clip stays where it is on the target but is reported relative to the new origin: 0 - 10
    // and 0 - 20 give (-10, -20). The 100 by 100 fill starts at (10, 20) and is cut at 50, leaving
    // 40 by 30.
    ctx.translate(10, 20);
    EXPECT_EQ(ctx.getOrigin(), (xuiPoint{10, 20}));
    EXPECT_EQ(ctx.getClip(), (xuiRect{-10, -20, 50, 50}));
    EXPECT_EQ(ctx.toTarget({1, 2}), (xuiPoint{11, 22}));
    fillRed(ctx, {0, 0, 5, 5});
    EXPECT_EQ(boxOf(target, kRed), (xuiRect{10, 20, 5, 5}));
    fillRed(ctx, {0, 0, 100, 100});
    EXPECT_EQ(boxOf(target, kRed), (xuiRect{10, 20, 40, 30}));  // still cut at (50, 50)

    ctx.popOrigin();
    EXPECT_EQ(ctx.getOrigin(), (xuiPoint{0, 0}));
    EXPECT_EQ(ctx.getClip(), (xuiRect{0, 0, 50, 50}));
}

TEST_F(xuiRenderContextTest, TexturesAreCopiedOneToOneFromTheirSourceRectangle) {
    xuiTexture source;
    source.resize(8, 8);
    paint(source, {0, 0, 8, 8}, kRed);
    // A green patch inside red: if the copy read from a wrong place or took too much, red pixels
    // would turn up in the target.
    paint(source, {4, 2, 3, 2}, kGreen);
    source.setAlpha(255);
    xuiRenderContext ctx(&target);
    ctx.setClip({0, 0, 100, 80});
    ctx.translate(30, 40);
    // The destination is relative to the origin: (30 + 5, 40 + 6) = (35, 46). The 3 by 2 patch
    // leaves 6 green pixels, a number that the two calls without picture data below must not
    // change.
    ctx.drawTexture({4, 2, 3, 2}, &source, 5, 6);
    EXPECT_EQ(boxOf(target, kGreen), (xuiRect{35, 46, 3, 2}));
    EXPECT_EQ(count(target, kRed), 0);
    ctx.drawTexture({0, 0, 8, 8}, nullptr, 0, 0);  // no texture: nothing
    xuiTexture empty;
    ctx.drawTexture({0, 0, 8, 8}, &empty, 0, 0);
    EXPECT_EQ(count(target, kGreen), 6);
}

// A solid block of one colour, for drawing whole trees.
class Block : public xuiControl {
public:
    Block(xuiRect b, uint32_t colour) : colour(colour) {
        setAutoInvalidate(false);
        setBounds(b.x, b.y, b.w, b.h, false);
        setAutoInvalidate(true);
    }
    void render(xuiRenderContext* ctx) override {
        // Unpacks the colour word, so 0xFFFF0000 gives 255, 0, 0. The alpha byte is dropped; the
        // next call sets full opacity.
        ctx->setColor(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
        ctx->setAlpha(255);
        // The bounds are relative to the parent, so the origin must already be at the parent's
        // corner: a block at (10, 10) in a panel at (20, 10) lands on (30, 20).
        ctx->fillRect(bounds());
    }

private:
    uint32_t colour;
};

TEST_F(xuiRenderContextTest, ARenderingPassPaintsOnlyTheInvalidPartsAtTheirScreenPlace) {
    xuiDocument document;
    auto* panel = new xuiContainer;
    panel->setAutoLayout(false, false, false, false);
    panel->setBounds(20, 10, 60, 60, false);
    document.addChild(panel);
    panel->addChild(new Block({0, 0, 30, 30}, kRed));
    panel->addChild(new Block({10, 10, 30, 30}, kGreen));
    // Drops whatever region building the tree has left behind, so the two rectangles below are all
    // there is to paint.
    document.clearInvalidRegion();
    // Red block on screen: (20, 10, 30, 30); green over it: (30, 20, 30, 30).
    document.addInvalidRect({25, 15, 10, 10});
    document.addInvalidRect({35, 25, 100, 10});

    xuiRenderContext ctx(&target);
    ctx.setClip({0, 0, 100, 80});
    xuiRenderingTraversal(&ctx).traverse(&document);
    // The first part, x 25..34 and y 15..24, lies fully on red, but green covers its corner from
    // (30, 20), 5 by 5 pixels: 100 - 25 stay red. The second part reaches green at x 35..59 over
    // 10 rows, adding 250, and the red beneath it there is hidden.
    EXPECT_EQ(boxOf(target, kRed), (xuiRect{25, 15, 10, 10}));
    EXPECT_EQ(count(target, kRed), 100 - 25);
    EXPECT_EQ(boxOf(target, kGreen), (xuiRect{30, 20, 30, 15}));
    EXPECT_EQ(count(target, kGreen), 25 + 25 * 10);
    // The pass uses the region up, so a second one would find nothing to paint.
    EXPECT_FALSE(document.hasInvalidRegion());
}

}  // namespace
}  // namespace vek
