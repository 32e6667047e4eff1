// Handlers that change the tree while a pass walks it: every child the list held when the pass
// reached it is visited once, removed ones are never touched again (the sanitizer build would
// catch a freed one), added ones wait for the next pass.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pointerEvent.h"
#include "sceneProbe.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiUpdateTraversal.h"

namespace vek {
namespace {

using test::idsOf;
using test::Journal;
using test::ProbeContainer;
using test::ProbeControl;

// Declared early because actors and their actions refer to the row, while the row in turn holds
// the actors.
struct Row;
using Action = std::function<void(Row&)>;

// A probe that runs its action once, the first time a pass reaches it, after logging the visit.
class Actor : public ProbeControl {
public:
    Actor(Row& row, Journal* journal, const std::wstring& id) : ProbeControl(journal, id, {0, 0, 10, 10}), row(row) {}
    void update(float dt) override {
        // The visit is logged first, as the action may delete this actor.
        ProbeControl::update(dt);
        act();
    }
    bool handleEvent(const xuiEvent* ev) override {
        ProbeControl::handleEvent(ev);
        act();
        // False lets the event travel on to the remaining controls; a consumed event would cut the
        // list of visits short. Being a constant, it also needs nothing from an actor that may be
        // gone.
        return false;
    }
    Action action;

private:
    // The action may delete this actor: it runs from a local copy, as the last thing done here.
    void act() {
        // If the action stayed in the member, deleting the actor would destroy the function while
        // it was running.
        Action pending = std::move(action);
        // A moved-from function may still hold something, so it is emptied explicitly; this is
        // what limits the action to one run.
        action = nullptr;
        if (pending) pending(row);
    }
    Row& row;
};

// document > [panel > [a, b, c, d, e], after]
struct Row {
    // Shared by every probe in the tree, so its order is the order of visits across the panel, its
    // children and the control after it.
    Journal journal;
    xuiDocument document;
    ProbeContainer* panel = new ProbeContainer(&journal, L"panel", {0, 0, 100, 100});
    std::map<std::wstring, Actor*> kids;

    Row() {
        document.addChild(panel);
        for (const wchar_t* id : {L"a", L"b", L"c", L"d", L"e"}) panel->addChild(kids[id] = new Actor(*this, &journal, id));
        document.addChild(new ProbeControl(&journal, L"after", {0, 0, 10, 10}));
    }

    void removeAndDelete(const std::wstring& id) {
        // Taken out of the panel before it is deleted, so the tree never holds a pointer to a
        // freed child. The map entry is left behind and must not be used again.
        panel->removeChild(kids[id]);
        delete kids[id];
    }
};

std::vector<std::wstring> ids(std::initializer_list<const wchar_t*> list) { return {list.begin(), list.end()}; }

// A change made by c and the visits expected from each kind of pass. Updates go through children
// first to last and events last to first, but both reach a container before its children.
struct ChangeCase {
    const char* name;
    Action action;  // run by c
    std::vector<std::wstring> updated;  // what the update pass reaches, first to last
    std::vector<std::wstring> offered;  // what the event pass reaches, front-most first
};

// The two lists differ because c acts at a different point of each walk. When c deletes b and d,
// the update pass has already visited b and misses only d, while the event pass has already
// visited d and misses only b.
const ChangeCase kChanges[] = {
    {"NothingChanges", nullptr, ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"after"}),
     ids({L"after", L"panel", L"e", L"d", L"c", L"b", L"a"})},
    {"ChildDeletesItself", [](Row& r) { r.removeAndDelete(L"c"); },
     ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c", L"b", L"a"})},
    {"ChildDeletesBothNeighbours",
     [](Row& r) {
         r.removeAndDelete(L"b");
         r.removeAndDelete(L"d");
     },
     ids({L"panel", L"a", L"b", L"c", L"e", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c", L"a"})},
    {"ChildAddsASibling", [](Row& r) { r.panel->addChild(new ProbeControl(&r.journal, L"new", {0, 0, 1, 1})); },
     ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c", L"b", L"a"})},
    {"ChildInsertsASiblingFirst",
     [](Row& r) { r.panel->insertChild(new ProbeControl(&r.journal, L"new", {0, 0, 1, 1}), 0); },
     ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c", L"b", L"a"})},
    {"ChildMovesItselfToTheFront", [](Row& r) { r.panel->moveChildToFront(r.kids[L"c"]); },
     ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c", L"b", L"a"})},
    {"ChildMovesItselfToTheBack", [](Row& r) { r.panel->moveChildToBack(r.kids[L"c"]); },
     ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c", L"b", L"a"})},
    {"ChildTakesAllOutAndDeletesThem",
     [](Row& r) {
         // A copy of the list, since removing the children empties the one in the panel. It
         // includes c, which is deleted while its own action runs.
         std::vector<xuiNode*> all = r.panel->getChildren();
         r.panel->removeAllChildren();
         for (xuiNode* node : all) delete node;
     },
     ids({L"panel", L"a", L"b", L"c", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c"})},
    {"ChildDeletesItsContainer",
     [](Row& r) {
         // The rest of the panel's children are no longer visited, but the document's walk goes
         // on: the update pass still reaches the control after the panel.
         r.document.removeChild(r.panel);
         delete r.panel;
     },
     ids({L"panel", L"a", L"b", L"c", L"after"}), ids({L"after", L"panel", L"e", L"d", L"c"})},
};

class TreeChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(TreeChangeTest, TheUpdatePassVisitsEachChildItStartedWithOnce) {
    // Every test builds a fresh row, because the actions take the tree apart.
    Row row;
    row.kids[L"c"]->action = GetParam().action;
    xuiUpdateTraversal(0.01f).traverse(&row.document);
    EXPECT_EQ(idsOf(row.journal, "update"), GetParam().updated);
}

TEST_P(TreeChangeTest, TheEventPassOffersTheEventToEachChildItStartedWithOnce) {
    Row row;
    row.kids[L"c"]->action = GetParam().action;
    // The point (5, 5) lies inside the panel and all the 10 by 10 controls, so position rules none
    // of them out.
    xuiEventTraversal(test::pointerEvent(xuiMouseButtonDown, 5, 5)).traverse(&row.document);
    EXPECT_EQ(idsOf(row.journal, "event"), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Changes, TreeChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(xuiChildListTest, AChildAddedDuringAPassIsVisitedByTheNextOne) {
    Row row;
    row.kids[L"c"]->action = [](Row& r) { r.panel->addChild(new ProbeControl(&r.journal, L"new", {0, 0, 1, 1})); };
    xuiUpdateTraversal(0.01f).traverse(&row.document);
    // Drops the first pass's visits. The action was used up there, so the second pass adds no
    // further sibling.
    row.journal.clear();
    xuiUpdateTraversal(0.01f).traverse(&row.document);
    EXPECT_EQ(idsOf(row.journal, "update"), ids({L"panel", L"a", L"b", L"c", L"d", L"e", L"new", L"after"}));
}

// A container that, like a pop-up, takes itself out of its parent and deletes itself when a pass
// reaches it, before its children's turn.
class Vanishing : public ProbeContainer {
public:
    using ProbeContainer::ProbeContainer;
    void update(float dt) override {
        // Logged before vanishing, because no member can be used once the object has deleted
        // itself.
        ProbeContainer::update(dt);
        vanish();
    }
    bool handleEvent(const xuiEvent* ev) override {
        ProbeContainer::handleEvent(ev);
        vanish();
        return false;
    }

private:
    void vanish() {
        // The parent must be a group, as the cast is not checked. Removal comes before the delete,
        // while the parent's pointer to this object still leads to a live one.
        static_cast<xuiGroup*>(getParent())->removeChild(this);
        delete this;
    }
};

TEST(xuiChildListTest, AContainerThatDeletesItselfIsLeftAloneAndItsSiblingsStillGo) {
    for (bool events : {false, true}) {
        Journal journal;
        xuiDocument document;
        document.addChild(new ProbeControl(&journal, L"before", {0, 0, 10, 10}));
        auto* popUp = new Vanishing(&journal, L"pop-up", {0, 0, 10, 10});
        // Missing from both expected lists: once the pop-up has deleted itself, the pass must not
        // go on to its children.
        popUp->addChild(new ProbeControl(&journal, L"inside", {0, 0, 10, 10}));
        document.addChild(popUp);
        document.addChild(new ProbeControl(&journal, L"after", {0, 0, 10, 10}));
        if (events) {
            xuiEventTraversal(test::pointerEvent(xuiMouseButtonDown, 5, 5)).traverse(&document);
            EXPECT_EQ(idsOf(journal, "event"), ids({L"after", L"pop-up", L"before"}));
        } else {
            xuiUpdateTraversal(0.01f).traverse(&document);
            EXPECT_EQ(idsOf(journal, "update"), ids({L"before", L"pop-up", L"after"}));
        }
        // Only the pop-up has left; the controls before and after it remain.
        EXPECT_EQ(document.getChildCount(), 2);
    }
}

TEST(xuiChildListTest, EveryChangeMovesTheVersion) {
    xuiChildList list;
    xuiNode a(xuiKindControl), b(xuiKindControl);
    // The steps run in order on one list, and each index relies on the steps before it: [a], [b,
    // a], [a, b], [b, a], [a, b], then a replaced by itself, [a], and empty. Even the replacement
    // that alters nothing has to move the version.
    std::vector<std::function<void()>> changes = {
        [&] { list.append(&a); },        [&] { list.insert(&b, 0); }, [&] { list.swap(0, 1); },
        [&] { list.moveToEnd(0); },      [&] { list.moveToStart(1); }, [&] { list.replaceAt(0, &a); },
        [&] { list.eraseAt(1); },        [&] { list.clear(); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        uint32_t before = list.version();
        changes[i]();
        // Only a difference is asked for, not a larger number, so nothing here depends on how far
        // the version moves.
        EXPECT_NE(list.version(), before) << "change " << i;
    }
}

}  // namespace
}  // namespace vek
