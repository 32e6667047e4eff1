/*
 * Checks a node that stands in for a control living elsewhere, without taking it out of its own
 * tree. Update, event, picking and rendering passes run over small trees of probes, which write
 * their calls into a shared journal; the tests then compare the order of ids and the coordinates
 * each probe received. The later tests build uses that refer to themselves, to ancestors or to
 * each other, and check that the passes end, that the work stays bounded, and that a use is still
 * expanded again where it should be.
 */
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
    // Declared first so that it is destroyed last: the probes hold its address.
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
        // Building the tree may leave parts marked for drawing; clearing them lets each test
        // choose the invalid area itself.
        document.clearInvalidRegion();
        ctx.setClip(kScreenRect);
    }
};

TEST(xuiUseTest, StandsInForAControl) {
    UseTree tree;
    tree.use->setUsed(tree.icon);
    EXPECT_EQ(tree.use->bounds(), (xuiRect{10, 10, 20, 20}));
    // The use reports the icon's own bounds, but places them in its parent: 300 + 10 and 200 + 10.
    // The source container's position plays no part.
    EXPECT_EQ(tree.use->absoluteBounds(), (xuiRect{310, 210, 20, 20}));

    xuiUpdateTraversal(0.1f).traverse(&tree.document);
    // The source is missing from the list: only the icon is reached, through the use.
    EXPECT_EQ(idsOf(tree.journal, "update"), (std::vector<std::wstring>{L"stage", L"icon"}));

    // The pick returns the icon and not the use. At (15, 15), where the icon sits in its own
    // container, the document shows nothing.
    EXPECT_EQ(xuiPickingTraversal().pickAt(&tree.document, 315, 215, -1), tree.icon);
    EXPECT_EQ(xuiPickingTraversal().pickAt(&tree.document, 15, 15, -1), nullptr);

    xuiEventTraversal pass(buttonDown(315, 215));
    pass.traverse(&tree.document);
    EXPECT_TRUE(pass.wasConsumed());
    // The icon gets the point in the stage's coordinates: 315 - 300 and 215 - 200.
    EXPECT_EQ(tree.journal.back().point, (xuiPoint{15, 15}));

    tree.journal.clear();
    // The invalid square ends before (315, 215) and the icon starts at (310, 210), so a 5 x 5
    // corner is left to draw, which is (10, 10, 5, 5) within the stage.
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
    // The source now begins at 300 + 40 and 200 + 40, so the icon's point is 355 - 340 = 15 on
    // both axes. The event gets to the icon, yet the result is not passed back up.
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
    // A null event is allowed here because, with nothing to stand in for, the use has no one to
    // pass it to.
    EXPECT_FALSE(tree.use->handleEvent(nullptr));
    // The point lies inside the stage, so a hit could come only from the empty use.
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
    // The cast gives both branches of the condition a common type.
    tree.use->setUsed(GetParam().self ? static_cast<xuiControl*>(tree.use) : tree.stage);
    // With the layout turned on, the stage and the use may ask each other for their bounds, so the
    // two calls below must end as well.
    tree.stage->setAutoLayout(true, true, true, true);
    (void)tree.use->absoluteBounds();
    (void)tree.stage->bounds();
    xuiUpdateTraversal(0.1f).traverse(&tree.document);
    xuiEventTraversal(buttonDown(310, 210)).traverse(&tree.document);
    (void)xuiPickingTraversal().pickAt(&tree.document, 310, 210, -1);
    // Without an invalid area the rendering pass would have nothing to draw and would prove
    // nothing.
    tree.document.invalidateAll();
    xuiRenderingTraversal(&tree.ctx).traverse(&tree.document);
    // Starts at the use itself, so the guard must work even when no pass has come through the
    // stage.
    xuiRenderingTraversal(&tree.ctx).traverse(tree.use);
    // Reaching this line is the point; the stage was still updated once per pass.
    EXPECT_GE(idsOf(tree.journal, "update").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UseCycleTest,
                         testing::Values(CycleCase{"itself", true}, CycleCase{"ancestor", false}),
                         [](const auto& info) { return info.param.name; });

// document > root > [leaf, box 1 > [use -> root], ..., box n > [use -> root]]
struct AncestorUses {
    Journal journal;
    xuiDocument document;
    ProbeContainer* root = new ProbeContainer(&journal, L"root", {0, 0, 800, 600});
    xuiRenderContext ctx{nullptr};

    explicit AncestorUses(int uses) {
        document.addChild(root);
        root->addChild(new ProbeControl(&journal, L"leaf", {0, 0, 10, 10}));
        for (int i = 0; i < uses; ++i) {
            auto* box = new ProbeContainer(&journal, L"box", {i, i, 100, 100});
            auto* use = new xuiUse;
            use->setUsed(root);
            box->addChild(use);
            root->addChild(box);
        }
        ctx.setClip(kScreenRect);
    }
};

TEST(xuiUseTest, UsesReferringToAnAncestorDrawNothingSoTheWorkStaysLinear) {
    AncestorUses tree(10);
    xuiUpdateTraversal(0.1f).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "update").size(), 12u);  // root, leaf and the ten boxes, once each
    tree.journal.clear();
    tree.document.invalidateAll();
    xuiRenderingTraversal(&tree.ctx).traverse(&tree.document);
    EXPECT_EQ(idsOf(tree.journal, "render").size(), 12u);
    tree.journal.clear();
    xuiEventTraversal(buttonDown(5, 5)).traverse(&tree.document);
    // Boxes 6 to 9 begin beyond (5, 5) and are still counted: the event is offered to the
    // containers whether or not it hits them.
    EXPECT_EQ(idsOf(tree.journal, "event").size(), 12u);
    EXPECT_EQ(xuiPickingTraversal().pickAt(&tree.document, 5, 5, -1)->getId(), L"leaf");
}

// n containers side by side, each holding a leaf and a use of every other container: every path
// through the uses is a different order of the containers, n! of them.
TEST(xuiUseTest, UsesOfEachOtherExpandOncePerOutermostUse) {
    // 9 boxes have 72 uses between them but 362880 orders, so following every path would make the
    // test visibly slow.
    constexpr int kBoxes = 9;
    Journal journal;
    xuiDocument document;
    std::vector<ProbeContainer*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        boxes.push_back(new ProbeContainer(&journal, L"box", {0, 0, 10, 10}));
        boxes.back()->addChild(new ProbeControl(&journal, L"leaf", {0, 0, 10, 10}));
        document.addChild(boxes.back());
    }
    int uses = 0;
    for (int i = 0; i < kBoxes; ++i)
        for (int j = 0; j < kBoxes; ++j)
            if (i != j) {
                auto* use = new xuiUse;
                use->setUsed(boxes[j]);
                boxes[i]->addChild(use);
                ++uses;
            }
    xuiUpdateTraversal(0.1f).traverse(&document);
    size_t leaves = 0;
    // The comparison adds 1 for a leaf and 0 for a box.
    for (const auto& id : idsOf(journal, "update")) leaves += id == L"leaf";
    EXPECT_GE(leaves, static_cast<size_t>(uses));  // every use shows its box's leaf at least
    // Each box shows its own leaf once, 9 in all, and below each of the 72 outermost uses every
    // use may be expanded at most once: 9 + 72 * 72 = 5193.
    EXPECT_LE(leaves, static_cast<size_t>(kBoxes + uses * uses));
}

TEST(xuiUseTest, AUseInsideAUsedContainerIsExpandedForEachUseOfThatContainer) {
    Journal journal;
    ProbeContainer icons(&journal, L"icons", {0, 0, 50, 50});
    auto* icon = new ProbeControl(&journal, L"icon", {0, 0, 10, 10});
    icons.addChild(icon);
    ProbeContainer card(&journal, L"card", {0, 0, 50, 50});
    auto* inner = new xuiUse;
    // The icon belongs to one container and is shown inside another, so reaching it takes two
    // uses, one within the other.
    inner->setUsed(icon);
    card.addChild(inner);
    xuiDocument document;
    for (int i = 0; i < 2; ++i) {
        auto* use = new xuiUse;
        use->setUsed(&card);
        document.addChild(use);
    }
    xuiUpdateTraversal(0.1f).traverse(&document);
    // The inner use must be free again once the first card is done. If it stayed marked as
    // visited, the second card would come out without its icon.
    EXPECT_EQ(idsOf(journal, "update"), (std::vector<std::wstring>{L"card", L"icon", L"card", L"icon"}));
}

TEST(xuiUseTest, AChainOfUsesStopsAtTheNestingLimit) {
    Journal journal;
    // Four links more than the limit, so that the limit ends the walk and not the end of the
    // chain.
    constexpr int kLinks = xuiUse::kMaxNestedUses + 4;
    std::vector<std::unique_ptr<ProbeContainer>> links;
    for (int i = 0; i < kLinks; ++i) links.push_back(std::make_unique<ProbeContainer>(&journal, L"link", xuiRect{0, 0, 1, 1}));
    // Each link holds a use of the next and the last holds none. No control appears twice, so the
    // rule against entering a use again cannot be what stops it.
    for (int i = 0; i + 1 < kLinks; ++i) {
        auto* use = new xuiUse;
        use->setUsed(links[i + 1].get());
        links[i]->addChild(use);
    }
    xuiUse start;
    start.setUsed(links[0].get());
    start.update(0.1f);
    // The start counts as the first nested use and shows link 0, so the limit equals the number of
    // links updated; the use in the last of those does nothing.
    EXPECT_EQ(idsOf(journal, "update").size(), static_cast<size_t>(xuiUse::kMaxNestedUses));
}

}  // namespace
}  // namespace vek
