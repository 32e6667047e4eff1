/*
 * Checks which control a pick at a point returns. The tests build small trees of probes with fixed
 * bounds, pick at chosen coordinates and compare the control that comes back. Children are placed
 * relative to their container, later siblings lie in front of earlier ones, and a point that hits
 * no child of a container falls through to what lies behind it. A depth limit and the render flag
 * can take parts of the tree out of the search.
 */
#include <gtest/gtest.h>

#include "sceneProbe.h"
#include "xuiDocument.h"
#include "xuiGroup.h"
#include "xuiPickingTraversal.h"

namespace vek {
namespace {

using test::Journal;
using test::ProbeContainer;
using test::ProbeControl;

// document > [back (0,0,800,600), panel at (100,100) > [a (0,0,50,50), b (25,25,50,50)]]
struct PickTree {
    // Declared before the document and the probes, which are given its address, so it is
    // constructed first and destroyed after the document.
    Journal journal;
    xuiDocument document;
    ProbeControl* back = new ProbeControl(&journal, L"back", {0, 0, 800, 600});
    ProbeContainer* panel = new ProbeContainer(&journal, L"panel", {100, 100, 200, 200});
    ProbeControl* a = new ProbeControl(&journal, L"a", {0, 0, 50, 50});
    ProbeControl* b = new ProbeControl(&journal, L"b", {25, 25, 50, 50});

    PickTree() {
        document.addChild(back);
        document.addChild(panel);
        panel->addChild(a);
        panel->addChild(b);
    }

    // The limit counts levels below the root: 1 considers back and panel, 2 also reaches a and b.
    // The default of -1 reaches them as well.
    xuiControl* at(int x, int y, int limit = -1) {
        return xuiPickingTraversal().pickAt(&document, x, y, limit);
    }
};

struct PickCase {
    const char* name;
    int x, y, limit;
    const wchar_t* expected;  // null: nothing
};

class PickTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickTest, AnswersTheFrontMostControlUnderThePoint) {
    PickTree tree;
    xuiControl* hit = tree.at(GetParam().x, GetParam().y, GetParam().limit);
    if (!GetParam().expected) {
        EXPECT_EQ(hit, nullptr);
    } else {
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->getId(), GetParam().expected);
    }
}

// With the panel at (100, 100), a covers 100..149 and b covers 125..174 on both axes. So (130,
// 130) lies in both and the later b wins, while (175, 130) is one pixel past b and falls through
// to back. The point (250, 250) is inside the panel but on neither child, and the panel itself is
// not an answer.
INSTANTIATE_TEST_SUITE_P(Cases, PickTest, testing::Values(
    PickCase{"overlapLaterWins", 130, 130, -1, L"b"},
    PickCase{"onlyEarlier", 110, 110, -1, L"a"},
    PickCase{"leftTopInside", 100, 100, -1, L"a"},
    PickCase{"rightEdgeOutside", 175, 130, -1, L"back"},  // b covers 125..174
    PickCase{"bottomEdgeOutside", 130, 175, -1, L"back"},
    PickCase{"containerIsNeverTheAnswer", 250, 250, -1, L"back"},
    PickCase{"offScreen", 900, 10, -1, nullptr},
    PickCase{"depthLimitStopsAtChildren", 130, 130, 1, L"back"},
    PickCase{"depthLimitTwoReachesGrandchildren", 130, 130, 2, L"b"}),
    [](const auto& info) { return info.param.name; });

TEST(xuiPickingTraversalTest, RenderFlagDecidesPickabilityNotTheEventsFlag) {
    PickTree tree;
    // The changes add up: b stays pickable without events, gives way to a once its render flag is
    // off, and turning off the panel's flag then takes a out along with it.
    tree.b->changeFlags(xuiFlagEvents, false);
    EXPECT_EQ(tree.at(130, 130), tree.b);
    tree.b->changeFlags(xuiFlagRender, false);
    EXPECT_EQ(tree.at(130, 130), tree.a);
    tree.panel->changeFlags(xuiFlagRender, false);
    EXPECT_EQ(tree.at(130, 130), tree.back);
}

TEST(xuiPickingTraversalTest, GroupsAreSearchedLastFirstAndAddNoOffset) {
    Journal journal;
    xuiGroup root;
    auto* group = new xuiGroup;
    root.addChild(group);
    // The spans are 10..19 for first and 15..24 for second, in the root's own coordinates because
    // the group shifts nothing. Point 16 lies in both and goes to the later one, point 11 lies
    // just in first. With a limit of 1 the walk stops at the group, which is no control, so the
    // answer is null.
    auto* first = new ProbeControl(&journal, L"first", {10, 10, 10, 10});
    auto* second = new ProbeControl(&journal, L"second", {15, 15, 10, 10});
    group->addChild(first);
    group->addChild(second);
    xuiPickingTraversal pass;
    EXPECT_EQ(pass.pickAt(&root, 16, 16, -1), second);
    EXPECT_EQ(pass.pickAt(&root, 11, 11, -1), first);
    EXPECT_EQ(pass.pickAt(&root, 16, 16, 1), nullptr);
    EXPECT_EQ(pass.pickAt(nullptr, 0, 0, -1), nullptr);
}

}  // namespace
}  // namespace vek
