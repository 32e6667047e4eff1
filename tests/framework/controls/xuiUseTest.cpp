#include <gtest/gtest.h>

#include <memory>

#include "../scene/sceneProbe.h"
#include "pointerEvent.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiPickingTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"

namespace vek {
namespace {

using test::idsOf;
using test::Journal;
using test::ProbeCall;
using test::ProbeContainer;
using test::ProbeControl;

xuiEvent buttonDown(int x, int y) { return test::pointerEvent(xuiMouseButtonDown, x, y); }

// source container at (0,0) > [icon (10,10,20,20)], kept outside the document;
// document > [stage container at (300,200) > [use]]
struct UseTree {
    Journal journal;
    xuiDocument document;
    std::unique_ptr<ProbeContainer> sourceOwner =
        std::make_unique<ProbeContainer>(&journal, L"source", xuiRect{0, 0, 100, 100});
    ProbeContainer* source = sourceOwner.get();
    ProbeControl* icon = new ProbeControl(&journal, L"icon", {10, 10, 20, 20}, true);
    ProbeContainer* stage = new ProbeContainer(&journal, L"stage", {300, 200, 400, 300});
    xuiUse* use = new xuiUse;
    xuiRenderContext ctx{nullptr};

    UseTree() {
        source->addChild(icon);
        document.addChild(stage);
        stage->addChild(use);
        document.clearInvalidRegion();
        ctx.setClip(kScreenRect);
    }
};

TEST(xuiUseTest, StandsInForAControl) {
    UseTree tree;
    tree.use->setUsed(tree.icon);
    EXPECT_EQ(tree.use->bounds(), (xuiRect{10, 10, 20, 20}));
    EXPECT_EQ(tree.use->absoluteBounds(), (xuiRect{310, 210, 20, 20}));

    xuiUpdateTraversal(0.1f).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "update"), (std::vector<std::wstring>{L"stage", L"icon"}));

    EXPECT_EQ(xuiPickingTraversal().pickAt(&tree.document, 315, 215, -1), tree.icon);
    EXPECT_EQ(xuiPickingTraversal().pickAt(&tree.document, 15, 15, -1), nullptr);

    xuiEventTraversal pass(buttonDown(315, 215));
    pass.traverse(&tree.document);
    EXPECT_TRUE(pass.wasConsumed());
    EXPECT_EQ(tree.journal.back().point, (xuiPoint{15, 15}));

    tree.journal.clear();
    tree.document.addInvalidRect({300, 200, 15, 15});
    xuiRenderingTraversal(&tree.ctx).traverse(&tree.document);
    ASSERT_EQ(idsOf(tree.journal, "render"), (std::vector<std::wstring>{L"stage", L"icon"}));
    // Drawn in the use node's place, clipped to the invalid part.
    EXPECT_EQ(tree.journal[1].point, (xuiPoint{300, 200}));
    EXPECT_EQ(tree.journal[1].clip, (xuiRect{10, 10, 5, 5}));
}

TEST(xuiUseTest, StandsInForAContainerAndItsChildren) {
    UseTree tree;
    tree.source->setBounds(40, 40, 100, 100, false);
    tree.use->setUsed(tree.source);
    xuiEventTraversal events(buttonDown(355, 255));
    events.traverse(&tree.document);
    EXPECT_FALSE(events.wasConsumed());  // a used container never reports consumption
    EXPECT_EQ(idsOf(tree.journal, "event"), (std::vector<std::wstring>{L"stage", L"source", L"icon"}));
    EXPECT_EQ(tree.journal.back().point, (xuiPoint{15, 15}));

    tree.journal.clear();
    tree.document.addInvalidRect({340, 240, 100, 100});
    xuiRenderingTraversal(&tree.ctx).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "render"), (std::vector<std::wstring>{L"stage", L"source", L"icon"}));
    // The children of a used container are drawn whole, in its coordinates.
    ProbeCall icon = tree.journal.back();
    EXPECT_EQ(icon.point, (xuiPoint{340, 240}));
    EXPECT_EQ(icon.clip, (xuiRect{10, 10, 20, 20}));
}

TEST(xuiUseTest, WithoutAControlItIsEmptyAndInert) {
    UseTree tree;
    EXPECT_EQ(tree.use->bounds(), (xuiRect{}));
    tree.use->update(1.0f);
    EXPECT_FALSE(tree.use->handleEvent(nullptr));
    EXPECT_EQ(xuiPickingTraversal().pickAt(&tree.document, 300, 200, -1), nullptr);
    tree.use->render(&tree.ctx);
    EXPECT_TRUE(tree.journal.empty());
}

struct CycleCase {
    const char* name;
    bool self;  // else the use refers to its own container
};

class UseCycleTest : public testing::TestWithParam<CycleCase> {};

TEST_P(UseCycleTest, PassesDoNotReenterAUseTheyAreInside) {
    UseTree tree;
    tree.use->setUsed(GetParam().self ? static_cast<xuiControl*>(tree.use) : tree.stage);
    tree.stage->setAutoLayout(true, true, true, true);
    (void)tree.use->absoluteBounds();
    (void)tree.stage->bounds();
    xuiUpdateTraversal(0.1f).traverse(&tree.document);
    xuiEventTraversal(buttonDown(310, 210)).traverse(&tree.document);
    (void)xuiPickingTraversal().pickAt(&tree.document, 310, 210, -1);
    tree.document.invalidateAll();
    xuiRenderingTraversal(&tree.ctx).traverse(&tree.document);
    xuiRenderingTraversal(&tree.ctx).traverse(tree.use);
    // Reaching this line is the point; the stage was still updated once per pass.
    EXPECT_GE(idsOf(tree.journal, "update").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UseCycleTest,
                         testing::Values(CycleCase{"itself", true}, CycleCase{"ancestor", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vek
