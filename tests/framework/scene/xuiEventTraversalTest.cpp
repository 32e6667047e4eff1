/*
 * Traces the route of one event through a scene tree and the coordinates each node sees. Probes
 * write every offer into a shared journal, whose order is the order of delivery. A container is
 * asked before its children, siblings are asked from last to first, and the walk stops once a
 * handler consumes the event. Whether that happened is read from the traversal object after the
 * walk.
 */
#include <gtest/gtest.h>

#include "sceneProbe.h"
#include "pointerEvent.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiGroup.h"

namespace vek {
namespace {

using test::idsOf;
using test::Journal;
using test::ProbeContainer;
using test::ProbeControl;

xuiEvent buttonDown(int x, int y) { return test::pointerEvent(xuiMouseButtonDown, x, y); }

// document > [back (0,0,800,600), panel container at (100, 100) > [under, over]]
struct EventTree {
    Journal journal;
    xuiDocument document;
    ProbeControl* back = new ProbeControl(&journal, L"back", {0, 0, 800, 600});
    ProbeContainer* panel = new ProbeContainer(&journal, L"panel", {100, 100, 200, 200});
    ProbeControl* under = new ProbeControl(&journal, L"under", {0, 0, 100, 100});
    ProbeControl* over = new ProbeControl(&journal, L"over", {50, 50, 100, 100});

    EventTree() {
        document.addChild(back);
        document.addChild(panel);
        panel->addChild(under);
        panel->addChild(over);
    }

    // Each event gets its own traversal, so the consumed state of one never carries over to the
    // next.
    bool send(const xuiEvent& ev) {
        xuiEventTraversal pass(ev);
        pass.traverse(&document);
        return pass.wasConsumed();
    }
};

TEST(xuiEventTraversalTest, FrontMostSeesTheEventFirstAndContainersBeforeTheirChildren) {
    EventTree tree;
    EXPECT_FALSE(tree.send(buttonDown(150, 120)));
    EXPECT_EQ(idsOf(tree.journal, "event"),
              (std::vector<std::wstring>{L"panel", L"over", L"under", L"back"}));
    // The container is offered the event in its parent's coordinates, its children in its own.
    EXPECT_EQ(tree.journal[0].point, (xuiPoint{150, 120}));
    // The panel's (100, 100) is subtracted for its children: (150, 120) becomes (50, 20). That
    // point lies above the child's top edge at 50, yet the child is offered the event, so handlers
    // must test the position themselves.
    EXPECT_EQ(tree.journal[1].point, (xuiPoint{50, 20}));
    // Visited after the panel, back sees the original point again, so the offset is undone on
    // leaving a container.
    EXPECT_EQ(tree.journal[3].point, (xuiPoint{150, 120}));
}

TEST(xuiEventTraversalTest, PositionsLeftOfAndAboveAContainerStayNegative) {
    EventTree tree;
    tree.send(buttonDown(30, 40));
    // 30 - 100 and 40 - 100, neither clamped to zero. The point is outside the panel, and its
    // children are still asked.
    EXPECT_EQ(tree.journal[1].point, (xuiPoint{-70, -60}));
}

// The reached list runs up to and including the consumer; nodes later in the order must not
// appear.
struct ConsumeCase {
    const char* name;
    const wchar_t* consumer;
    std::vector<std::wstring> reached;
};

class ConsumeTest : public testing::TestWithParam<ConsumeCase> {};

TEST_P(ConsumeTest, AConsumedEventReachesNobodyElse) {
    Journal journal;
    xuiDocument document;
    auto consumes = [&](const wchar_t* id) { return std::wstring(id) == GetParam().consumer; };
    document.addChild(new ProbeControl(&journal, L"back", {0, 0, 800, 600}, consumes(L"back")));
    auto* panel = new ProbeContainer(&journal, L"panel", {100, 100, 200, 200}, consumes(L"panel"));
    document.addChild(panel);
    panel->addChild(new ProbeControl(&journal, L"under", {0, 0, 10, 10}, consumes(L"under")));
    panel->addChild(new ProbeControl(&journal, L"over", {0, 0, 10, 10}, consumes(L"over")));
    // The point (1, 1) is outside the panel, which starts at (100, 100), so order and consumption
    // alone decide who is reached.
    xuiEventTraversal pass(buttonDown(1, 1));
    pass.traverse(&document);
    EXPECT_TRUE(pass.wasConsumed());
    EXPECT_EQ(idsOf(journal, "event"), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsumeTest, testing::Values(
    ConsumeCase{"container", L"panel", {L"panel"}},
    ConsumeCase{"front", L"over", {L"panel", L"over"}},
    ConsumeCase{"back", L"under", {L"panel", L"over", L"under"}},
    ConsumeCase{"last", L"back", {L"panel", L"over", L"under", L"back"}}),
    [](const auto& info) { return info.param.name; });

// Lacking either flag is enough to be skipped, and skipping the panel skips both of its children
// as well.
TEST(xuiEventTraversalTest, NodesWithoutTheEventsOrTraverseFlagArePassedOver) {
    EventTree tree;
    tree.panel->changeFlags(xuiFlagEvents, false);
    tree.back->changeFlags(xuiFlagTraverse, false);
    tree.send(buttonDown(0, 0));
    EXPECT_TRUE(idsOf(tree.journal, "event").empty());
}

TEST(xuiEventTraversalTest, KeyEventsKeepTheirFieldsAndTypeZeroGoesNowhere) {
    EventTree tree;
    xuiEvent key;
    key.type = xuiKeyDown;
    key.x = 7;  // not a position for keys: never offset
    tree.send(key);
    // Entry 1 is a child of the panel; had the panel's offset been applied, x would be 7 - 100 =
    // -93.
    EXPECT_EQ(tree.journal[1].point, (xuiPoint{7, 0}));
    tree.journal.clear();
    tree.send(xuiEvent{});
    EXPECT_TRUE(tree.journal.empty());
}

TEST(xuiEventTraversalTest, GroupsOfferTheirChildrenLastFirst) {
    Journal journal;
    xuiGroup group;
    group.addChild(new ProbeControl(&journal, L"a", {0, 0, 1, 1}));
    group.addChild(new ProbeControl(&journal, L"b", {0, 0, 1, 1}));
    xuiEventTraversal(buttonDown(0, 0)).traverse(&group);
    EXPECT_EQ(idsOf(journal, "event"), (std::vector<std::wstring>{L"b", L"a"}));
}

// A control that takes itself out of its container when it sees an event.
class Leaver : public xuiControl {
public:
    bool handleEvent(const xuiEvent*) override {
        static_cast<xuiContainer*>(getParent())->removeChild(this);
        gone = true;
        // Leaves the event unconsumed, so that it has to travel on past the gap in the child list.
        return false;
    }
    bool gone = false;
};

TEST(xuiEventTraversalTest, AHandlerMayRemoveItselfWhileTheEventTravels) {
    Journal journal;
    xuiDocument document;
    auto* panel = new ProbeContainer(&journal, L"panel", {0, 0, 100, 100});
    document.addChild(panel);
    panel->addChild(new ProbeControl(&journal, L"a", {0, 0, 1, 1}));
    auto* leaver = new Leaver;
    // Added last and therefore asked first: the list shrinks while a sibling is still waiting for
    // its turn.
    panel->addChild(leaver);
    xuiEventTraversal(buttonDown(0, 0)).traverse(&document);
    EXPECT_TRUE(leaver->gone);
    EXPECT_EQ(idsOf(journal, "event"), (std::vector<std::wstring>{L"panel", L"a"}));
    // No longer in the tree, so the document will not delete it.
    delete leaver;
}

}  // namespace
}  // namespace vek
