// The three frame passes: update, invalidate and rendering, on trees of probes.
#include <gtest/gtest.h>

#include "sceneProbe.h"
#include "xuiDocument.h"
#include "xuiGroup.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"

namespace vek {
namespace {

using test::idsOf;
using test::Journal;
using test::ProbeCall;
using test::ProbeContainer;
using test::ProbeControl;

class OverProbe : public ProbeContainer {
public:
    using ProbeContainer::ProbeContainer;
    // Keeps the clip in force at each call, so tests can tell both whether the hook ran and in
    // which coordinates.
    void renderOver(xuiRenderContext* ctx) override {
        overClips.push_back(ctx->getClip());
    }
    std::vector<xuiRect> overClips;
};

// document > [back (0,0,800,600), panel at (100,100,200,200) > [a (0,0,50,50), b (25,25,50,50)]]
struct FrameTree {
    Journal journal;
    xuiDocument document;
    ProbeControl* back = new ProbeControl(&journal, L"back", {0, 0, 800, 600});
    OverProbe* panel = new OverProbe(&journal, L"panel", {100, 100, 200, 200});
    ProbeControl* a = new ProbeControl(&journal, L"a", {0, 0, 50, 50});
    ProbeControl* b = new ProbeControl(&journal, L"b", {25, 25, 50, 50});
    // The context has nothing to draw on; the probes only record the clip and origin they are
    // given.
    xuiRenderContext ctx{nullptr};

    FrameTree() {
        document.addChild(back);
        document.addChild(panel);
        panel->addChild(a);
        panel->addChild(b);
        // Setup must leave no invalid area behind, because one test relies on a first render that
        // draws nothing.
        document.clearInvalidRegion();
        ctx.setClip(kScreenRect);
    }

    void render() { xuiRenderingTraversal(&ctx).traverse(&document); }
    // Update calls land in the same journal, so they are filtered out to let indices count draws
    // only.
    std::vector<ProbeCall> renders() const {
        std::vector<ProbeCall> calls;
        for (const ProbeCall& call : journal)
            if (call.what == "render") calls.push_back(call);
        return calls;
    }
};

// Parents are updated before their children and siblings in list order. Clearing the panel's
// update flag holds back b as well, although b's own flags are untouched.
TEST(xuiFrameTraversalTest, UpdatePassRespectsTheUpdateFlagForWholeSubtrees) {
    FrameTree tree;
    xuiUpdateTraversal(0.033f).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "update"),
              (std::vector<std::wstring>{L"back", L"panel", L"a", L"b"}));

    tree.journal.clear();
    tree.panel->changeFlags(xuiFlagUpdate, false);
    tree.a->changeFlags(xuiFlagTraverse, false);
    xuiUpdateTraversal(0.033f).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "update"), (std::vector<std::wstring>{L"back"}));
}

TEST(xuiFrameTraversalTest, AContainerWithoutRenderIsStillUpdatedButNeverDrawn) {
    FrameTree tree;
    tree.panel->changeFlags(xuiFlagRender, false);
    xuiUpdateTraversal(0.01f).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "update"),
              (std::vector<std::wstring>{L"back", L"panel", L"a", L"b"}));
    // Makes the whole screen due for drawing, so the panel and its children can be absent only
    // because of the cleared flag.
    tree.document.invalidateAll();
    tree.render();
    EXPECT_EQ(idsOf(tree.journal, "render"), (std::vector<std::wstring>{L"back"}));
}

TEST(xuiFrameTraversalTest, InvalidatePassCarriesOwnDirtyRectanglesToTheScreen) {
    FrameTree tree;
    xuiRectList own;
    // Given in the panel's coordinates, like the bounds of b; adding the panel's (100, 100) yields
    // the (130, 130) expected on screen.
    own.addRect({30, 30, 5, 5});
    tree.b->addDirtyRegion(own);
    xuiInvalidateTraversal().traverse(&tree.document);
    EXPECT_EQ(tree.document.getInvalidRegion().items(), (std::vector<xuiRect>{{130, 130, 5, 5}}));
    EXPECT_EQ(tree.b->getDirtyRects().size(), 1u);  // the control keeps its own list

    // Under a node without the render flag nothing is carried.
    tree.panel->changeFlags(xuiFlagRender, false);
    // The control still holds its rectangle from before, so an empty region after the second pass
    // shows that the panel's missing render flag stopped it.
    tree.document.clearInvalidRegion();
    xuiInvalidateTraversal().traverse(&tree.document);
    EXPECT_FALSE(tree.document.hasInvalidRegion());
}

TEST(xuiFrameTraversalTest, RenderingDrawsEachControlInsideItsShareOfTheRegionInOrder) {
    FrameTree tree;
    tree.document.addInvalidRect({120, 120, 20, 20});
    tree.render();
    std::vector<ProbeCall> calls = tree.renders();
    // Must stop here on a wrong count, since the checks below index all four draws.
    ASSERT_EQ(calls.size(), 4u);
    // The container under its children, later siblings over earlier ones.
    EXPECT_EQ(idsOf(tree.journal, "render"),
              (std::vector<std::wstring>{L"back", L"panel", L"a", L"b"}));
    EXPECT_EQ(calls[0].clip, (xuiRect{120, 120, 20, 20}));
    EXPECT_EQ(calls[0].point, (xuiPoint{0, 0}));
    EXPECT_EQ(calls[1].clip, (xuiRect{120, 120, 20, 20}));
    // Children are drawn in the container's coordinates.
    EXPECT_EQ(calls[2].point, (xuiPoint{100, 100}));
    // The region (120, 120) less the panel's (100, 100). It lies wholly inside a, which spans 0 to
    // 50, so nothing is cut off.
    EXPECT_EQ(calls[2].clip, (xuiRect{20, 20, 20, 20}));
    // Here b starts at 25 while the region runs from 20 to 40 in panel space, so 25 to 40 remains,
    // 15 each way.
    EXPECT_EQ(calls[3].clip, (xuiRect{25, 25, 15, 15}));
    // The over hook runs once, with the clip in the document's coordinates and not in the panel's
    // own.
    EXPECT_EQ(tree.panel->overClips, (std::vector<xuiRect>{{120, 120, 20, 20}}));
    // Rendering uses the region up and restores the context's origin and clip; otherwise the next
    // frame would repeat the work or draw shifted.
    EXPECT_FALSE(tree.document.hasInvalidRegion());
    EXPECT_EQ(tree.ctx.getOrigin(), (xuiPoint{0, 0}));
    EXPECT_EQ(tree.ctx.getClip(), kScreenRect);
}

TEST(xuiFrameTraversalTest, WithNothingInvalidOnlyControlsHoldingDirtyRectanglesDraw) {
    FrameTree tree;
    tree.render();
    EXPECT_TRUE(tree.renders().empty());

    xuiRectList own;
    own.addRect({0, 0, 10, 10});
    tree.a->addDirtyRegion(own);
    tree.render();
    // A control's own rectangles are enough to draw it, without drawing the siblings or the
    // container around it and without calling the container's over hook.
    EXPECT_EQ(idsOf(tree.journal, "render"), (std::vector<std::wstring>{L"a"}));
    EXPECT_TRUE(tree.panel->overClips.empty());
}

TEST(xuiFrameTraversalTest, ControlsWithoutClipAreDrawnUnderTheEnclosingClip) {
    FrameTree tree;
    tree.a->setClip(false);
    tree.document.addInvalidRect({100, 100, 10, 10});
    tree.render();
    std::vector<ProbeCall> calls = tree.renders();
    // The invalid area is (0, 0, 10, 10) in panel space. It meets a but not b, which starts at 25,
    // so back, panel and a are drawn.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].id, L"a");
    // Without a clip of its own, a gets the 800 by 600 screen moved by the panel's offset instead
    // of the 10 by 10 invalid area.
    EXPECT_EQ(calls[2].clip, (xuiRect{-100, -100, 800, 600}));  // the screen, in panel space
}

TEST(xuiFrameTraversalTest, PassesSkipNullsAndRenderingNeedsAContext) {
    FrameTree tree;
    xuiUpdateTraversal(0.0f).traverseIfSet(nullptr);
    xuiInvalidateTraversal().traverseIfSet(nullptr);
    // With the whole screen invalid there is plenty to draw, so the missing context is the sole
    // reason for an empty journal.
    tree.document.invalidateAll();
    xuiRenderingTraversal(nullptr).traverseIfSet(&tree.document);
    xuiRenderingTraversal(nullptr).traverse(&tree.document);
    EXPECT_TRUE(tree.renders().empty());
}

}  // namespace
}  // namespace vek
