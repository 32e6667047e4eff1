/*
 * Checks how a container keeps its child list, tells subclasses about changes, repaints, and
 * derives its own bounds. The fixture hangs a box with three probes in a document, then wipes the
 * notification log and the invalid region, so a test sees just the effects of its own calls.
 * Parent changes, notifications and screen rectangles are compared separately, because one
 * operation may touch some of them and not others. Nodes still attached at the end are deleted
 * through the document; a node taken out or refused belongs to the test, which must delete it.
 */
#include <gtest/gtest.h>

#include "sceneProbe.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiGroup.h"

namespace vek {
namespace {

using test::Journal;
using test::ProbeContainer;
using test::ProbeControl;

// A container that records its child notifications.
class WatchingContainer : public xuiContainer {
public:
    // With automatic layout on, the box would take its size from the children and lose the 200 by
    // 200 bounds the fixture gives it.
    WatchingContainer() { setAutoLayout(false, false, false, false); }
    void onChildInserted(xuiNode* child, int index) override {
        // Logs the index as it was requested, not where the child landed: inserting at 99 is
        // logged as 99 although the child ends up at position 4.
        log.push_back(L"inserted " + child->getId() + L" " + std::to_wstring(index));
    }
    void onChildAdded(xuiNode* child) override { log.push_back(L"added " + child->getId()); }
    void onChildRemoved(xuiNode* child) override { log.push_back(L"removed " + child->getId()); }
    void onChildrenCleared() override { log.push_back(L"cleared"); }
    std::vector<std::wstring> log;
};

class ParentWatcher : public ProbeControl {
public:
    using ProbeControl::ProbeControl;
    // Detaching is recorded too, as a null entry, so the last element tells the current state and
    // the count tells how often it changed.
    void onParentChanged(xuiNode* newParent) override { parents.push_back(newParent); }
    std::vector<xuiNode*> parents;
};

// The journal is declared before the document and therefore destroyed after it, so it outlives the
// attached probes that hold its address.
struct ContainerFixture : testing::Test {
    Journal journal;
    xuiDocument document;
    WatchingContainer* box = new WatchingContainer;
    ParentWatcher* a = new ParentWatcher(&journal, L"a", {0, 0, 10, 10});
    ParentWatcher* b = new ParentWatcher(&journal, L"b", {20, 0, 10, 10});
    ParentWatcher* c = new ParentWatcher(&journal, L"c", {40, 0, 10, 10});

    void SetUp() override {
        box->setAutoInvalidate(false);
        box->setBounds(100, 100, 200, 200, false);
        box->setAutoInvalidate(true);
        document.addChild(box);
        box->addChild(a);
        box->addChild(b);
        box->addChild(c);
        // Building the tree leaves entries of its own in the log, and exact comparisons in the
        // tests would fail on them.
        box->log.clear();
        document.clearInvalidRegion();
    }

    std::vector<std::wstring> order() const {
        std::vector<std::wstring> ids;
        for (xuiNode* child : box->getChildren()) ids.push_back(child->getId());
        return ids;
    }
};

TEST_F(ContainerFixture, AddingAndInsertingSetTheParentWithoutRepainting) {
    EXPECT_EQ(a->getParent(), box);
    EXPECT_EQ(a->parents, (std::vector<xuiNode*>{box}));
    auto* d = new ParentWatcher(&journal, L"d", {0, 0, 1, 1});
    auto* e = new ParentWatcher(&journal, L"e", {0, 0, 1, 1});
    EXPECT_TRUE(box->insertChild(d, 1));
    EXPECT_TRUE(box->insertChild(e, 99));  // past the end appends
    auto* f = new ParentWatcher(&journal, L"f", {0, 0, 1, 1});
    // A negative index is refused, unlike one past the end. The box neither notifies nor keeps the
    // node, so the test still has to delete it.
    EXPECT_FALSE(box->insertChild(f, -1));
    delete f;
    EXPECT_EQ(order(), (std::vector<std::wstring>{L"a", L"d", L"b", L"c", L"e"}));
    EXPECT_EQ(box->log, (std::vector<std::wstring>{L"inserted d 1", L"inserted e 99"}));
    EXPECT_FALSE(document.hasInvalidRegion());
}

TEST_F(ContainerFixture, RemovingRepaintsTheChildAndHandsItBack) {
    box->removeChild(b);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(b->parents.back(), nullptr);
    // The child's bounds (20, 0) are shifted by the box position (100, 100), giving (120, 100).
    // They have to be worked out while the child still has its parent.
    EXPECT_EQ(document.getInvalidRegion().items(), (std::vector<xuiRect>{{120, 100, 10, 10}}));
    EXPECT_EQ(box->log, (std::vector<std::wstring>{L"removed b"}));
    delete b;

    EXPECT_EQ(box->removeChildAt(5), nullptr);
    EXPECT_EQ(box->removeChildAt(-1), nullptr);
    // With b gone the list is a, c, so index 0 yields a and leaves c alone.
    xuiNode* first = box->removeChildAt(0);
    EXPECT_EQ(first, a);
    EXPECT_EQ(order(), (std::vector<std::wstring>{L"c"}));
    delete first;

    auto* stranger = new ProbeControl(&journal, L"x", {0, 0, 1, 1});
    box->removeChild(stranger);  // not a child: nothing
    // The one entry is still "removed b": taking a out by index called no onChildRemoved, and
    // neither did the stranger.
    EXPECT_EQ(box->log.size(), 1u);
    delete stranger;
}

// The new child takes over the old one's index, and subclasses hear of it as a removal followed by
// an addition, not as an insertion.
TEST_F(ContainerFixture, ReplacingSwapsInTheNewChild) {
    auto* d = new ParentWatcher(&journal, L"d", {0, 0, 1, 1});
    box->replaceChild(b, d);
    EXPECT_EQ(order(), (std::vector<std::wstring>{L"a", L"d", L"c"}));
    EXPECT_EQ(box->log, (std::vector<std::wstring>{L"removed b", L"added d"}));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(d->getParent(), box);
    // Just the old child's place is repainted; the new child's own place, (100, 100, 1, 1), is not
    // added.
    EXPECT_EQ(document.getInvalidRegion().items(), (std::vector<xuiRect>{{120, 100, 10, 10}}));
    delete b;
}

// Subclasses get a single cleared notification instead of one removal per child, while the region
// gets one rectangle per child: x positions 100, 120 and 140 lie apart and stay three entries.
TEST_F(ContainerFixture, RemovingAllRepaintsEveryChild) {
    box->removeAllChildren();
    EXPECT_EQ(box->getChildCount(), 0);
    EXPECT_EQ(box->log, (std::vector<std::wstring>{L"cleared"}));
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(document.getInvalidRegion().size(), 3u);
    delete a;
    delete b;
    delete c;
}

// The function pointer accepts only lambdas without captures. The name becomes part of the test
// name, so it must be unique and free of spaces or punctuation.
struct ReorderCase {
    const char* name;
    void (*apply)(xuiContainer*);
    std::vector<std::wstring> order;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReorderTest : public ContainerFixture, public testing::WithParamInterface<ReorderCase> {};

TEST_P(ReorderTest, ChangesTheOrder) {
    GetParam().apply(box);
    EXPECT_EQ(order(), GetParam().order);
}

// Front is the end of the list and back is index 0. Moving index 0 of a, b, c to the front gives
// b, c, a, and moving index 2 to the back gives c, a, b. An index out of range leaves the order
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, ReorderTest, testing::Values(
    ReorderCase{"swap", [](xuiContainer* x) { x->swapChildren(0, 2); }, {L"c", L"b", L"a"}},
    ReorderCase{"swapOutOfRange", [](xuiContainer* x) { x->swapChildren(0, 3); }, {L"a", L"b", L"c"}},
    ReorderCase{"front", [](xuiContainer* x) { x->moveChildToFront(0); }, {L"b", L"c", L"a"}},
    ReorderCase{"frontByChild", [](xuiContainer* x) { x->moveChildToFront(x->getChild(1)); },
                {L"a", L"c", L"b"}},
    ReorderCase{"back", [](xuiContainer* x) { x->moveChildToBack(2); }, {L"c", L"a", L"b"}},
    ReorderCase{"backOutOfRange", [](xuiContainer* x) { x->moveChildToBack(7); }, {L"a", L"b", L"c"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ContainerFixture, LookupsAnswerNullOrMinusOneOutOfRange) {
    EXPECT_EQ(box->getChild(1), b);
    EXPECT_EQ(box->getChild(3), nullptr);
    EXPECT_EQ(box->getChild(-1), nullptr);
    EXPECT_EQ(box->indexOfChild(c), 2);
    EXPECT_EQ(box->indexOfChild(box), -1);
}

TEST(xuiContainerTest, AutomaticLayoutCoversTheChildrenAtTheNextQuery) {
    Journal journal;
    xuiContainer box;
    box.addChild(new ProbeControl(&journal, L"a", {10, 10, 20, 20}));
    box.addChild(new ProbeControl(&journal, L"b", {50, 0, 10, 10}));
    box.addChild(new ProbeControl(&journal, L"empty", {500, 500, 0, 0}));
    // The size reaches to the farthest child edges: 50 + 10 = 60 across and 10 + 20 = 30 down. The
    // child without area is ignored, or the width would be 500. This query also settles the
    // layout, which the next check relies on.
    EXPECT_EQ(box.bounds(), (xuiRect{0, 0, 60, 30}));
    EXPECT_FALSE(box.isLayoutDirty());

    // Adding a child does not dirty the layout by itself.
    box.addChild(new ProbeControl(&journal, L"late", {0, 0, 100, 100}));
    EXPECT_EQ(box.bounds(), (xuiRect{0, 0, 60, 30}));
    // The child already sits at (0, 0), yet setting its position still dirties the layout, and the
    // next query takes in its 100 by 100.
    static_cast<xuiControl*>(box.getChild(3))->setPosition(0, 0);
    EXPECT_EQ(box.bounds(), (xuiRect{0, 0, 100, 100}));
}

TEST(xuiContainerTest, OnlyTheAutomaticPartsFollowTheChildren) {
    Journal journal;
    xuiContainer box;
    box.setAutoLayout(false, false, true, false);
    box.setBounds(5, 6, 7, 8, false);
    // Adding a child does not dirty the layout, so it is marked by hand to make the query below
    // recompute.
    box.markLayoutDirty();
    box.addChild(new ProbeControl(&journal, L"a", {10, 10, 20, 20}));
    // Only the width is automatic: 10 + 20 = 30, measured in the container's own coordinates
    // without adding its x of 5.
    EXPECT_EQ(box.bounds(), (xuiRect{5, 6, 30, 8}));
}

TEST(xuiContainerTest, MovingRepaintsTheNewPlaceOnlyAndResizingNothing) {
    xuiDocument document;
    auto* box = new xuiContainer;
    box->setAutoLayout(false, false, false, false);
    document.addChild(box);
    box->setBounds(0, 0, 50, 50, false);
    document.clearInvalidRegion();
    box->setBounds(10, 10, 50, 50, true);
    // The place left behind, from (0, 0), is not in the region, so code that moves a container
    // must repaint it by other means.
    EXPECT_EQ(document.getInvalidRegion().items(), (std::vector<xuiRect>{{10, 10, 50, 50}}));
    document.clearInvalidRegion();
    box->setBounds(10, 10, 80, 80, true);
    EXPECT_FALSE(document.hasInvalidRegion());
}

// One probe sits inside a nested group and two directly in the box, so a count of 3 needs deletion
// to pass through both levels. The inner scope destroys the document before the count is read.
TEST(xuiContainerTest, DestroyingDeletesEveryChildOnce) {
    int destroyed = 0;
    Journal journal;
    {
        xuiDocument document;
        auto* box = new xuiContainer;
        auto* group = new xuiGroup;
        document.addChild(box);
        box->addChild(group);
        for (int i = 0; i < 3; ++i) {
            auto* child = new ProbeControl(&journal, L"c", {0, 0, 1, 1});
            child->destroyed = &destroyed;
            if (i == 0) group->addChild(child); else box->addChild(child);
        }
    }
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
}  // namespace vek
