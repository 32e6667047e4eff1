/*
 * Checks how the find list fills its ten slots, restores a saved order, replaces a finished entry,
 * picks an entry's current name and hides itself. Most tests create numbered entries with
 * makeEntries(), then have the list build or restore an order and inspect the slots. Ids must be
 * indexed before entries can be looked up by item, which makeEntries() does as its last step. Only
 * the refill test needs running time, since entries appear and leave over several updates.
 */
#include <gtest/gtest.h>

#include <set>

#include "sceneFixture.h"
#include "vekInteractiveSet.h"
#include "vekNodeKind.h"
#include "vekInteractiveStartItem.h"
#include "vekPlayerProfile.h"

namespace vek {
namespace {

// Adds bulk creation of one-item entries and a way to start over within a test. Plain items are
// named obj0, obj1 and so on, which lets tests find an entry through its item's id.
class PlaylistTest : public test::SceneTest {
protected:
    // plain entries of one item each, interactive ones after them in the document.
    void makeEntries(int plain, int interactive, bool clue = false) {
        for (int i = 0; i < interactive; ++i) {
            auto* start = item<vekInteractiveStartItem>(L"objuse" + std::to_wstring(i), 10 + 20 * (i % 25), 300);
            entry<vekInteractiveSet>({L"Use"}, {start});
        }
        for (int i = 0; i < plain; ++i) {
            // Columns are 20 apart and rows 25, so the 20 pixel items do not overlap and a press
            // at an item's centre meets that one alone.
            auto* made = item(L"obj" + std::to_wstring(i), 10 + 20 * (i % 25), 10 + 25 * (i / 25));
            // At most one item is a clue, and it is then obj0.
            made->setClue(clue && i == 0);
            entry({L"Thing"}, {made});
        }
        area->indexObjectIds();
    }

    // A new find list (whose first order is drawn afresh) over an empty item container.
    void freshScene() {
        // The list is detached before it is deleted, so the area keeps no child that is gone. It
        // goes before the items because its entries refer to them.
        area->removeChild(playlist);
        delete playlist;
        playlist = add(area, new vekEyeSpyPlaylist, 0, 400, 700, 100);
        playlist->setLayout(8, 4, 120, 28);
        area->setFindList(playlist);
        playlist->setArea(area);
        // A copy is needed: removeAllChildren() empties the container, and the nodes must still be
        // reachable to be deleted.
        std::vector<xuiNode*> old = objects->getChildren();
        objects->removeAllChildren();
        for (xuiNode* n : old) delete n;
    }

    // Empty slots are null and left out, so the size is the number of entries on show.
    std::vector<vekEyeSpySet*> shown() const {
        std::vector<vekEyeSpySet*> list;
        for (vekEyeSpySet* e : playlist->slots())
            if (e) list.push_back(e);
        return list;
    }
};

TEST_F(PlaylistTest, TheFirstOrderFillsDistinctSlotsWhateverTheCounts) {
    struct Case {
        int plain, interactive;
    } cases[] = {{0, 0}, {1, 0}, {5, 0}, {10, 0}, {11, 0}, {20, 0}, {18, 2}, {3, 2}, {0, 10}, {2, 12}, {9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plain << " plain, " << c.interactive << " interactive");
        freshScene();
        makeEntries(c.plain, c.interactive);
        playlist->buildOrder(false, false);
        std::vector<vekEyeSpySet*> list = shown();
        int total = c.plain + c.interactive;
        EXPECT_EQ(static_cast<int>(list.size()), std::min(total, 10)) << "no entry is shown twice";
        EXPECT_EQ(std::set<vekEyeSpySet*>(list.begin(), list.end()).size(), list.size());
        // One interactive entry is enough only when at least nine plain ones fill the rest. With 2
        // plain and 12 interactive, at least eight interactive entries must be shown.
        if (c.interactive > 0 && c.plain >= 9) {
            int interactiveShown = 0;
            for (vekEyeSpySet* e : list) interactiveShown += e->isA(vekKindInteractiveSet);
            EXPECT_EQ(interactiveShown, 1) << "exactly one interactive entry comes first";
        }
        for (int s = 0; s < 10; ++s) {
            if (vekEyeSpySet* e = playlist->slot(s)) {
                EXPECT_EQ(e->getSlotIndex(), s);
            }
        }
        EXPECT_GE(playlist->getRoundRobin(), 0);
        // The upper bound is inclusive: the position may stand just past the last entry.
        EXPECT_LE(playlist->getRoundRobin(), total);
    }
}

TEST_F(PlaylistTest, TheClueStaysOutOfTheFirstTenUnlessTheSceneIsTheLevels) {
    makeEntries(16, 0, true);
    // Without the clue there are still 15 entries for ten slots, so it can be kept back.
    playlist->buildOrder(false, false);
    EXPECT_FALSE(playlist->isVisible(area->entryOfItem(L"obj0")));
}

TEST_F(PlaylistTest, AClueOnTheLevelsSceneIsAmongTheFirstTen) {
    makeEntries(16, 0, true);
    playlist->buildOrder(false, true);
    EXPECT_TRUE(playlist->isVisible(area->entryOfItem(L"obj0")));
}

TEST_F(PlaylistTest, ASavedOrderIsRestoredAndItsDamagedPartsSkipped) {
    makeEntries(12, 0);
    // Only the first two records hold. In the last one the id contains a colon, and no item is
    // called "obj" or "obj:3", however it is split.
    playlist->restoreOrder({L"obj5:0", L"obj7:9", L"obj8:10", L"obj9:-1", L"nothing:3", L"obj5:4", L"obj2:x", L"obj:3:2"},
                           false);
    EXPECT_EQ(playlist->slot(0), area->entryOfItem(L"obj5"));
    EXPECT_EQ(playlist->slot(9), area->entryOfItem(L"obj7"));
    EXPECT_EQ(shown().size(), 2u) << "slots outside 0..9, unknown ids, bad numbers and a second slot of one entry are skipped";
}

TEST_F(PlaylistTest, ARefilledSlotTakesTheSuccessorWhichAppearsThere) {
    makeEntries(12, 0);
    playlist->buildOrder(true, false);
    area->setState(vekEyeSpyArea::kAppearing);
    update(1.0f);
    EXPECT_EQ(area->getState(), vekEyeSpyArea::kPlaying) << "every slot has appeared";
    vekEyeSpySet* first = playlist->slot(0);
    // Twelve entries less the ten on show. Reserving a successor takes it out of the waiting
    // count, so it cannot be promised to a second slot.
    ASSERT_EQ(playlist->waitingCount(), 2);
    area->assignReplacementSet(first);
    vekEyeSpySet* next = first->getSuccessor();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isReserved());
    EXPECT_EQ(playlist->waitingCount(), 1);
    // The entry has a single item, so this press completes it; four seconds cover the pulse, the
    // strike and the successor's appearance.
    press(centreOf(first->getItems()[0]));
    update(4.0f);
    EXPECT_EQ(playlist->slot(0), next);
    EXPECT_EQ(next->bounds(), playlist->cellBounds(0));
    EXPECT_FALSE(first->hasFlags(xuiFlagRender));
    EXPECT_GE(next->getAlpha(), 1.0f);
    EXPECT_EQ(next->getStrikeLine(), area->strikeLine(0)) << "the slot's strike line goes with it";
}

TEST_F(PlaylistTest, ANameWiderThanTheFirstFontsLimitAndTheNameSeries) {
    vekEyeSpyImage* a = item(L"obja", 10, 10);
    vekEyeSpyImage* b = item(L"objb", 40, 10);
    vekEyeSpyImage* c = item(L"objc", 70, 10);
    vekEyeSpySet* shells = entry({L"3 shells", L"2 shells", L"1 shell"}, {a, b, c});
    vekEyeSpySet* short_ = entry({L"Only"}, {item(L"objd", 100, 10), item(L"obje", 130, 10)});
    EXPECT_EQ(shells->currentName(), L"3 shells");
    // The name follows the number of collected items: none gives the first name, one the second.
    // With all three collected the index would be 3, past the end, and has to stay on the last
    // name.
    a->setCollected(true);
    EXPECT_EQ(shells->currentName(), L"2 shells");
    b->setCollected(true);
    c->setCollected(true);
    EXPECT_EQ(shells->currentName(), L"1 shell") << "the last name stays once none remains";
    EXPECT_EQ(short_->currentName(), L"Only");
    short_->getItems()[0]->setCollected(true);
    EXPECT_EQ(short_->currentName(), L"Only") << "fewer names than items never reads past the names";
}

TEST_F(PlaylistTest, HidingThePausedListHidesItsEntriesAndStruckLines) {
    makeEntries(3, 0);
    playlist->buildOrder(false, false);
    // Shown first so that both directions can be checked: hiding must cover the line, and showing
    // the list again must bring it back.
    playlist->slot(0)->showStrikeLine();
    playlist->setHidden(true);
    for (vekEyeSpySet* e : shown()) EXPECT_FALSE(e->hasFlags(xuiFlagRender));
    EXPECT_FALSE(area->strikeLine(0)->hasFlags(xuiFlagRender));
    playlist->setHidden(false);
    for (vekEyeSpySet* e : shown()) EXPECT_TRUE(e->hasFlags(xuiFlagRender));
    EXPECT_TRUE(area->strikeLine(0)->hasFlags(xuiFlagRender));
}

}  // namespace
}  // namespace vek
