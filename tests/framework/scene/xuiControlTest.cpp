/*
 * Follows a control from its parent-relative bounds to the screen: how positions add up, which
 * invalidations reach the document, and how the control's own dirty rectangles are cut and drawn.
 * Most tests use a nested tree whose container sits away from the origin, so a missing offset
 * shows up in the numbers. The region is emptied after setup, because exact lists of rectangles
 * are compared. Controls without a document cover what happens when no region can be reached.
 */
#include <gtest/gtest.h>

#include "sceneProbe.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiGroup.h"
#include "xuiRenderContext.h"

namespace vek {
namespace {

using test::Journal;
using test::ProbeContainer;
using test::ProbeControl;

std::vector<xuiRect> regionOf(const xuiDocument& document) {
    return document.getInvalidRegion().items();
}

// document > container at (100, 50) > group > control at (10, 10, 20, 20)
struct NestedTree {
    Journal journal;
    xuiDocument document;
    ProbeContainer* container = new ProbeContainer(&journal, L"box", {100, 50, 300, 200});
    xuiGroup* group = new xuiGroup;
    ProbeControl* control = new ProbeControl(&journal, L"leaf", {10, 10, 20, 20});

    NestedTree() {
        document.addChild(container);
        container->addChild(group);
        group->addChild(control);
        document.clearInvalidRegion();
    }
};

TEST(xuiControlTest, AbsoluteBoundsAddOnlyContainerPositions) {
    NestedTree tree;
    // The group has no position to add, so the sum is 100 + 10 and 50 + 10.
    EXPECT_EQ(tree.control->absoluteBounds(), (xuiRect{110, 60, 20, 20}));
    EXPECT_EQ(tree.control->lastAbsoluteBounds(), (xuiRect{110, 60, 20, 20}));
    EXPECT_EQ(tree.control->bounds(), (xuiRect{10, 10, 20, 20}));

    auto* inner = new ProbeContainer(&tree.journal, L"inner", {5, 6, 50, 50});
    auto* deep = new ProbeControl(&tree.journal, L"deep", {1, 1, 2, 2});
    tree.container->addChild(inner);
    inner->addChild(deep);
    // Each container on the way up adds its position: 1 + 5 + 100 = 106 and 1 + 6 + 50 = 57.
    EXPECT_EQ(deep->absoluteBounds(), (xuiRect{106, 57, 2, 2}));
}

struct InvalidateCase {
    const char* name;
    xuiRect asked;  // in the control's parent coordinates
    bool autoInvalidate;
    std::vector<xuiRect> region;
};

class InvalidateRectTest : public testing::TestWithParam<InvalidateCase> {};

// The asked rectangle is first cut to the control's bounds and only then shifted by the
// container's position.
TEST_P(InvalidateRectTest, AddsTheOverlapInScreenCoordinates) {
    NestedTree tree;
    tree.control->setAutoInvalidate(GetParam().autoInvalidate);
    tree.control->invalidateRect(GetParam().asked);
    EXPECT_EQ(regionOf(tree.document), GetParam().region);
}

// In the partial case (0, 0, 15, 15) overlaps the control in (10, 10, 5, 5), which becomes (110,
// 60, 5, 5) on screen. The touching case starts at x 30, the control's right edge, which is
// exclusive, so nothing overlaps. Switching automatic invalidation off drops even an explicit
// request.
INSTANTIATE_TEST_SUITE_P(Cases, InvalidateRectTest, testing::Values(
    InvalidateCase{"whole", {10, 10, 20, 20}, true, {{110, 60, 20, 20}}},
    InvalidateCase{"partial", {0, 0, 15, 15}, true, {{110, 60, 5, 5}}},
    InvalidateCase{"miss", {40, 40, 5, 5}, true, {}},
    InvalidateCase{"touching", {30, 10, 5, 5}, true, {}},
    InvalidateCase{"switchedOff", {10, 10, 20, 20}, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST(xuiControlTest, WithoutADocumentAtTheTopInvalidationsAreDropped) {
    Journal journal;
    xuiGroup top;
    auto* control = new ProbeControl(&journal, L"c", {0, 0, 10, 10});
    top.addChild(control);
    EXPECT_EQ(control->findDocument(), nullptr);
    control->invalidate();  // must not reach anything
    xuiDocument document;
    // Detached before it joins the document, so that just one parent holds it and deletes it.
    top.removeChild(control);
    document.addChild(control);
    EXPECT_EQ(control->findDocument(), &document);
    EXPECT_EQ(control->getDocument(), &document);
}

TEST(xuiControlTest, MovingInvalidatesOldAndNewPlaceAndDirtiesTheLayout) {
    Journal journal;
    xuiDocument document;
    auto* container = new xuiContainer;  // automatic layout
    auto* control = new ProbeControl(&journal, L"c", {10, 10, 20, 20});
    document.addChild(container);
    container->addChild(control);
    EXPECT_EQ(container->bounds(), (xuiRect{0, 0, 30, 30}));
    document.clearInvalidRegion();

    control->setPosition(100, 10);
    // The old place comes first, then the new one. The container sits at (0, 0), so both equal the
    // control's own bounds.
    EXPECT_EQ(regionOf(document), (std::vector<xuiRect>{{10, 10, 20, 20}, {100, 10, 20, 20}}));
    EXPECT_EQ(container->bounds(), (xuiRect{0, 0, 120, 30}));

    control->setAutoInvalidate(false);  // nothing asks for the bounds now
    control->setPosition(0, 0);
    // Has to be checked before the next bounds query, which lays the container out again and
    // clears the flag.
    EXPECT_TRUE(container->isLayoutDirty());
    // The layout is computed afresh from the children, so the container also shrinks, here from
    // 120 by 30 to 20 by 20.
    EXPECT_EQ(container->bounds(), (xuiRect{0, 0, 20, 20}));
}

// Clearing the render flag still invalidates the control's place, so that whatever lies there is
// drawn again without it.
TEST(xuiControlTest, FlagChangesRepaintTheControl) {
    NestedTree tree;
    tree.control->changeFlags(xuiFlagRender, false);
    EXPECT_EQ(regionOf(tree.document), (std::vector<xuiRect>{{110, 60, 20, 20}}));
}

TEST(xuiControlTest, ACopyHasNoIdAndNoDirtyRectangles) {
    NestedTree tree;
    xuiRectList region;
    region.addRect({0, 0, 100, 100});
    tree.control->addDirtyRegion(region);
    // Makes sure the source holds something the copy could have inherited; otherwise the emptiness
    // check below would prove nothing.
    ASSERT_FALSE(tree.control->getDirtyRects().isEmpty());
    tree.control->setClip(false);
    xuiControl copy(*tree.control);
    EXPECT_TRUE(copy.getId().empty());
    EXPECT_TRUE(copy.getDirtyRects().isEmpty());
    EXPECT_EQ(copy.bounds(), (xuiRect{10, 10, 20, 20}));
    EXPECT_FALSE(copy.getClip());
    EXPECT_EQ(copy.getKind(), xuiKindControl);
}

TEST(xuiControlTest, DirtyRegionIsCutToTheBoundsAndDrawnOncePerRectangle) {
    Journal journal;
    ProbeControl control(&journal, L"c", {10, 10, 20, 20});
    xuiRectList region;
    region.addRect({0, 0, 15, 15});
    region.addRect({25, 25, 50, 50});
    region.addRect({100, 100, 5, 5});  // misses the control
    control.addDirtyRegion(region);
    // The control spans 10 to 30 both ways, so the first rectangle keeps 10 to 15 and the second
    // keeps 25 to 30. Having no parent, it needs no offset.
    EXPECT_EQ(control.getDirtyRects().items(),
              (std::vector<xuiRect>{{10, 10, 5, 5}, {25, 25, 5, 5}}));

    xuiRenderContext ctx(nullptr);
    ctx.setClip(kScreenRect);
    control.renderDirtyRects(&ctx);
    // Stops the test if a draw is missing, since the next lines index into the journal.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].clip, (xuiRect{10, 10, 5, 5}));
    EXPECT_EQ(journal[1].clip, (xuiRect{25, 25, 5, 5}));
    EXPECT_EQ(ctx.getClip(), kScreenRect);
    // Drawing uses the list up and puts the caller's clip back, so the next frame starts with
    // neither left over.
    EXPECT_TRUE(control.getDirtyRects().isEmpty());

    control.setClip(false);
    control.addDirtyRegion(region);
    control.renderDirtyRects(&ctx);
    // Index 2 is the first draw after the two above. With clipping off the probe sees the
    // context's full clip instead of a dirty rectangle.
    EXPECT_EQ(journal[2].clip, kScreenRect);
}

}  // namespace
}  // namespace vek
