/*
 * Plays the hidden-object scene as a player would: presses and motions in screen coordinates go
 * through the whole tree, simulated time is run in small steps, and items, list, score and saved
 * records are then compared. The usual order is to make items, group them into entries, lay out
 * the list and only then press, because the layout is built from the entries as they stand. The
 * restore tests skip the layout and feed records to the area directly, after indexing the item
 * ids. The fixtures build on one another, adding first score and profile, then items to carry,
 * then feedback pictures whose place on the screen can be measured.
 */
#include <gtest/gtest.h>

#include <functional>

#include "colourBox.h"
#include "sceneFixture.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekSpecialItem1.h"
#include "vekSpecialItem2.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"

namespace vek {
namespace {

// The clock the score keeper reads, in milliseconds. It is shared by the tests and not set back
// between them, so only differences between readings mean anything.
uint32_t gTicks = 100000;
uint32_t fakeTicks() { return gTicks; }

class AreaTest : public test::SceneTest {
protected:
    void SetUp() override {
        // The base builds the tree and the area, so it has to run before the area is given its
        // score keeper, profile and scene name.
        SceneTest::SetUp();
        score.setClock(fakeTicks);
        area->setScoreKeeper(&score);
        area->setProfile(&profile);
        area->setSceneName(L"hall", false);
    }

    // The area is handed the addresses of these two. TearDown destroys the tree while the fixture
    // still exists, so both outlive the area that uses them.
    vekScore score;
    vekPlayerProfile profile;
};

TEST_F(AreaTest, APressTakesTheItemAndLiftsItAboveTheSceneWhereItWas) {
    vekEyeSpyImage* vase = item(L"objvase", 100, 50);
    entry({L"Vase"}, {vase});
    layOut();
    xuiRect before = vase->absoluteBounds();
    EXPECT_TRUE(press(onScreen(105, 55)));
    EXPECT_TRUE(vase->isPicked());
    EXPECT_EQ(vase->getParent(), area) << "it draws above the picture and the list";
    EXPECT_EQ(vase->absoluteBounds(), before) << "the move keeps its place on the screen";
    EXPECT_EQ(score.getTotal(), score.constant(vekScoringTable::kISpyObjectPicked));
    ASSERT_EQ(area->pickedRecords(false).size(), 1u);
    // A record holds the scene with its numbers in brackets, then the list slot, then the item's
    // id in quotes.
    EXPECT_EQ(area->pickedRecords(false)[0], L"(hall:0,1,1):0['objvase']");
    ASSERT_EQ(area->runningAnimations(), 1);
    // What plays is added as the scene's last child. The vase's middle is at screen 160, 95 and a
    // frame is 16 px square, so the frame's corner belongs at 152, 87.
    xuiRect played = scene->getControl(scene->getChildCount() - 1)->absoluteBounds();
    EXPECT_EQ(played.x, before.x + before.w / 2 - 8) << "the success animation is centred on the item";
    EXPECT_EQ(played.y, before.y + before.h / 2 - 8);
}

TEST_F(AreaTest, OnlyLeftPressesInsideTheClickRectangleCount) {
    vekEyeSpyImage* vase = item(L"objvase", 100, 50);
    entry({L"Vase"}, {vase});
    layOut();
    struct Case {
        xuiEvent ev;
        const char* what;
    } cases[] = {
        {test::pointerEvent(xuiMouseButtonDown, 105 + kItemsLeft, 55 + kItemsTop, 3), "right button"},
        {test::pointerEvent(xuiMouseMotion, 105 + kItemsLeft, 55 + kItemsTop), "motion"},
        {test::pointerEvent(xuiMouseButtonUp, 105 + kItemsLeft, 55 + kItemsTop), "release"},
        {test::pointerEvent(xuiMouseButtonDown, kAreaLeft + 650, kAreaTop + 50), "outside the click rectangle"},
    };
    // The first three cases point straight at the vase, so only the button or the kind of event
    // can rule them out. The last is at x 650 in the area, past the click rectangle's width of
    // 600. None of them may be consumed or counted as a miss.
    for (const Case& c : cases) {
        EXPECT_FALSE(send(c.ev)) << c.what;
        EXPECT_FALSE(vase->isPicked()) << c.what;
    }
    EXPECT_EQ(score.getMissCount(), 0);
}

TEST_F(AreaTest, AHoleInAnItemFallsThroughToAMiss) {
    vekEyeSpyImage* wreath = item(L"objwreath", 100, 50, 40, 40, 12);
    entry({L"Wreath"}, {wreath});
    layOut();
    // The wreath's middle is at 120, 70 and its hole has a radius of 12, so this press meets a
    // transparent pixel. The later one, at 120, 53, is about 17 px from the middle and meets the
    // ring. A miss is still consumed by the area.
    EXPECT_TRUE(press(onScreen(120, 70)));
    EXPECT_FALSE(wreath->isPicked());
    EXPECT_EQ(score.getMissCount(), 1);
    EXPECT_EQ(area->runningAnimations(), 1) << "the wrong-click animation";
    EXPECT_TRUE(press(onScreen(120, 53)));
    EXPECT_TRUE(wreath->isPicked()) << "its ring is solid";
}

TEST_F(AreaTest, OnePressTakesTheOverlappingItemsOfOneEntryAndNothingElse) {
    vekEyeSpyImage* coin1 = item(L"objcoin1", 100, 50);
    vekEyeSpyImage* coin2 = item(L"objcoin2", 110, 55);
    vekEyeSpyImage* under = item(L"objring", 108, 52);
    auto* lock = item<vekSpecialItem1>(L"lock", 105, 50);
    // The collectible has its events switched on, so it could be found; if it is not, that is
    // because the press was already used up.
    lock->changeFlags(xuiFlagEvents, true);
    entry({L"2 coins", L"1 coin"}, {coin1, coin2});
    entry({L"Ring"}, {under});
    layOut();
    // The point 115, 60 lies within the bounds of all four items. The press takes both coins of
    // the first entry and goes no further, and each coin gets a record of its own.
    EXPECT_TRUE(press(onScreen(115, 60)));
    EXPECT_TRUE(coin1->isPicked());
    EXPECT_TRUE(coin2->isPicked());
    EXPECT_FALSE(under->isPicked()) << "an item of a later entry is not taken by the same press";
    EXPECT_FALSE(lock->isFound()) << "nor a collectible under it";
    EXPECT_EQ(area->pickedRecords(false).size(), 2u);
}

TEST_F(AreaTest, AFoundItemPulsesVanishesAndGoesHomeThenItsEntryIsStruckAndTaken) {
    vekEyeSpyImage* vase = item(L"objvase", 100, 50);
    vekEyeSpySet* set = entry({L"Vase"}, {vase});
    vekEyeSpyImage* other = item(L"objcup", 300, 50);
    entry({L"Cup"}, {other});
    layOut();
    // Read before the press, because a picked item leaves this container for the area and has an
    // index here again only after it returns.
    int index = objects->indexOfChild(vase);
    press(onScreen(105, 55));
    update(0.3f);
    EXPECT_GT(vase->getScale(), 1.0f) << "it pulses first";
    // The stages follow on simulated time: at 0.3 s the vase pulses, by 2.3 s it is hidden and
    // back in its container, and by 3.8 s its entry is struck out and taken.
    update(2.0f);
    EXPECT_TRUE(vase->isCollected());
    EXPECT_EQ(vase->getParent(), objects) << "back in its container";
    EXPECT_FALSE(vase->hasFlags(xuiFlagRender));
    update(1.5f);
    EXPECT_TRUE(set->isTaken());
    EXPECT_FALSE(area->isEndPending()) << "the cup is still to find";
    vase->resetFound();
    EXPECT_EQ(objects->indexOfChild(vase), index) << "a fresh start puts it back at its index";
    EXPECT_EQ(vase->bounds(), (xuiRect{100, 50, 20, 20}));
}

TEST_F(AreaTest, RandomClickingCostsFromTheSixthMissWithinTwoSeconds) {
    item(L"objvase", 100, 50);
    layOut();
    score.setTotal(1000);
    // The misses fall at 0, 100, 200, 300 and 400 ms, and the clock stands at 500 for the sixth.
    // That is 400 ms after the second miss, well within the 2000 ms that make it random clicking.
    for (int miss = 0; miss < 5; ++miss, gTicks += 100) press(onScreen(300, 300));
    EXPECT_EQ(score.getTotal(), 1000) << "five misses in half a second cost nothing";
    press(onScreen(300, 300));
    EXPECT_EQ(score.getTotal(), 1000 - score.constant(vekScoringTable::kISpyObjectRandomClickPenalty))
        << "the sixth, within 2000 ms of the second, costs the penalty (no application to warn first)";
}

TEST_F(AreaTest, HintPointsAtAnUnpickedItemAndCostsThePenalty) {
    vekEyeSpyImage* vase = item(L"objvase", 100, 50);
    entry({L"Vase"}, {vase});
    layOut();
    score.setTotal(1000);
    area->showHint();
    EXPECT_TRUE(area->isHintUsed());
    EXPECT_EQ(score.getTotal(), 1000 - score.constant(vekScoringTable::kHintPenalty));
    ASSERT_EQ(area->runningAnimations(), 1);
    press(onScreen(105, 55));
    // Long enough for the hint and the success animation to end and for the entry to be taken, so
    // the count of running animations can be expected to be 0 below.
    update(4.0f);
    // The pick has added points since, so the total is set again to make a second penalty visible.
    score.setTotal(1000);
    area->showHint();
    EXPECT_EQ(score.getTotal(), 1000) << "a list with nothing left to find costs nothing and shows nothing";
    EXPECT_EQ(area->runningAnimations(), 0);
}

TEST_F(AreaTest, PicksAndTheOpenListAreRestoredIntoTheSameSlots) {
    std::vector<vekEyeSpyImage*> items;
    for (int i = 0; i < 12; ++i) items.push_back(item(L"obj" + std::to_wstring(i), 20 + 40 * i, 50));
    for (vekEyeSpyImage* i : items) entry({L"Thing"}, {i});
    layOut();
    // No update follows this press, so the found entry still occupies slot 3 when the slots are
    // copied for comparison. With twelve entries for ten slots, two more are waiting and must not
    // slip in.
    press(centreOf(items[3]));
    std::vector<std::wstring> records = area->pickedRecords(false);
    std::vector<std::wstring> open = area->collectOpenSets();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], L"(hall:0,1,1):3['obj3']");
    EXPECT_EQ(open.size(), 9u) << "the complete entry is not open";
    std::vector<vekEyeSpySet*> before(playlist->slots().begin(), playlist->slots().end());
    playlist->resetSlots();
    // The picks go first: the record returns the found entry to slot 3, and the nine open entries
    // then fill the slots saved with them.
    area->restorePicks(false);
    playlist->restoreOrder(open, false);
    EXPECT_EQ(std::vector<vekEyeSpySet*>(playlist->slots().begin(), playlist->slots().end()), before);
    EXPECT_TRUE(playlist->slot(3)->isTaken()) << "restored as found";
    EXPECT_FALSE(items[3]->hasFlags(xuiFlagRender));
}

// A found entry's slot had refilled: its picked record puts it back in the slot, and the open
// entry saved for that slot, the one that was showing, takes the slot from it.
TEST_F(AreaTest, ASlotThatRefilledIsRestoredWithItsNewEntry) {
    std::vector<vekEyeSpyImage*> items;
    for (int i = 0; i < 12; ++i) items.push_back(item(L"obj" + std::to_wstring(i), 20 + 40 * i, 50));
    for (vekEyeSpyImage* i : items) entry({L"Thing"}, {i});
    // Records and the saved list name items by id, so the ids are indexed before either is read.
    area->indexObjectIds();
    area->setPickedRecords(false, {L"(hall:0,1,1):3['obj3']"});
    std::vector<std::wstring> open;
    // Gives obj0:0, obj1:1, obj2:2, obj10:3, obj4:4 and so on, so slot 3 is claimed both by the
    // found obj3 and by the open obj10.
    for (int s = 0; s < 10; ++s) open.push_back((s == 3 ? L"obj10" : L"obj" + std::to_wstring(s)) + L":" + std::to_wstring(s));
    area->restorePicks(false);
    playlist->restoreOrder(open, false);
    ASSERT_NE(playlist->slot(3), nullptr);
    EXPECT_EQ(playlist->slot(3)->getItems()[0], items[10]);
    EXPECT_FALSE(playlist->slot(3)->isTaken());
    EXPECT_TRUE(items[3]->isPicked()) << "the old entry stays found";
}

// A scene started afresh, without its document read again, offers the items found before.
TEST_F(AreaTest, AFreshStartPutsTheFoundItemsBack) {
    vekEyeSpyImage* vase = item(L"objvase", 100, 50);
    vekEyeSpyImage* cup = item(L"objcup", 300, 50);
    entry({L"Vase"}, {vase});
    entry({L"Cup"}, {cup});
    layOut();
    press(centreOf(vase));
    update(4.0f);
    ASSERT_TRUE(vase->isCollected());
    ASSERT_EQ(vase->getParent(), objects);
    // The record of the pick is dropped first, so nothing saved says the vase was found when the
    // scene begins again.
    area->clearPickedRecords(false);
    area->beginScene(false, false);
    EXPECT_FALSE(vase->isPicked());
    EXPECT_FALSE(vase->isCollected());
    EXPECT_TRUE(vase->hasFlags(xuiFlagRender));
}

TEST_F(AreaTest, RestoreTakesOnlyRecordsOfThisSceneAndRefusesDamagedOnes) {
    std::vector<vekEyeSpyImage*> items;
    for (int i = 0; i < 12; ++i) items.push_back(item(L"obj" + std::to_wstring(i), 20 + 40 * i, 50));
    for (vekEyeSpyImage* i : items) entry({L"Thing"}, {i});
    area->indexObjectIds();
    // The name "hallway" begins with "hall", so matching the start of the name alone would accept
    // it. The slots run from 0 to 9, the third record has a colon inside its quotes, and the
    // fourth lacks its closing bracket. The last is well formed and must be restored even though
    // it follows the bad ones.
    area->setPickedRecords(false, {L"(hallway:0,1,1):1['obj1']", L"(hall:0,1,1):12['obj2']", L"(hall:0,1,1):3['obj:3']",
                                   L"(hall:0,1,1):4['obj4'", L"(hall:0,1,1):5['obj5']"});
    area->restorePicks(false);
    EXPECT_FALSE(items[1]->isPicked()) << "a record of \"hallway\" is not one of \"hall\"";
    EXPECT_FALSE(items[2]->isPicked()) << "slot 12 does not exist";
    EXPECT_FALSE(items[4]->isPicked()) << "a cut record";
    EXPECT_TRUE(items[5]->isPicked());
    EXPECT_EQ(area->pickedRecords(false).size(), 5u) << "records of the current level stay";
}

TEST_F(AreaTest, StaleRecordsRemoveTheirEntriesWhileTenRemainElseTheyGo) {
    std::vector<vekEyeSpyImage*> items;
    for (int i = 0; i < 12; ++i) items.push_back(item(L"obj" + std::to_wstring(i), 20 + 40 * i, 50));
    for (vekEyeSpyImage* i : items) entry({L"Thing"}, {i});
    area->indexObjectIds();
    // The records set below carry 1 where the level is now 2, which makes them old ones.
    profile.level = 2;
    // Two of the twelve entries go, which leaves exactly the ten that fill the list.
    area->setPickedRecords(false, {L"(hall:0,1,1):0['obj0']", L"(hall:0,1,1):1['obj1']"});
    area->restorePicks(false);
    EXPECT_EQ(playlist->entries().size(), 10u) << "found in an earlier level, not offered again";
    // Taking a third entry out would leave nine, one short of a full list, so the entry is kept
    // and the record is removed.
    area->setPickedRecords(false, {L"(hall:0,1,1):2['obj2']"});
    area->restorePicks(false);
    EXPECT_EQ(playlist->entries().size(), 10u);
    EXPECT_TRUE(area->pickedRecords(false).empty()) << "fewer than ten would remain: the old record goes instead";
}

// ---- Interactive items ----

class InteractiveTest : public AreaTest {
protected:
    // Sets up two tasks. The key opens the chest in one step; the lamp entry has two, first the
    // matches on the flame and then the oil on the lamp. The targets are made before the items
    // that point to them, and the list is laid out last, when both entries are complete.
    void SetUp() override {
        AreaTest::SetUp();
        lockEnd = item<vekInteractiveEndItem>(L"objchestlock", 400, 200, 40, 30);
        // This target is visible from the start and disappears on use. The flame works the other
        // way round: it starts hidden and appears.
        lockEnd->setDisplayOnUse(false);
        key = item<vekInteractiveStartItem>(L"objkey", 100, 100, 30, 16);
        key->setTarget(lockEnd);
        flame = item<vekInteractiveEndItem>(L"objflame", 300, 20);
        flame->changeFlags(xuiFlagUpdate | xuiFlagRender, false);
        lamp = item<vekInteractiveEndItem>(L"objlamp", 500, 20);
        lamp->changeFlags(xuiFlagUpdate | xuiFlagRender, false);
        matches = item<vekInteractiveStartItem>(L"objmatches", 200, 300, 24, 14);
        matches->setTarget(flame);
        oil = item<vekInteractiveStartItem>(L"objoil", 250, 300, 20, 28);
        oil->setTarget(lamp);
        chest = entry<vekInteractiveSet>({L"Open the chest"}, {key});
        lampSet = entry<vekInteractiveSet>({L"Light the candle", L"Fill the lamp"}, {matches, oil});
        // In a multistep entry the items are used in the order given, and the name shown moves on
        // with them: after the matches, the text is the second name.
        lampSet->setMultistep(true);
        layOut();
    }

    vekInteractiveEndItem* lockEnd = nullptr;
    vekInteractiveEndItem* flame = nullptr;
    vekInteractiveEndItem* lamp = nullptr;
    vekInteractiveStartItem* key = nullptr;
    vekInteractiveStartItem* matches = nullptr;
    vekInteractiveStartItem* oil = nullptr;
    vekInteractiveSet* chest = nullptr;
    vekInteractiveSet* lampSet = nullptr;
};

TEST_F(InteractiveTest, PickedUpCarriedAndUsedOnItsTarget) {
    press(centreOf(key));
    EXPECT_TRUE(key->isCarried());
    EXPECT_FALSE(key->isPicked()) << "nothing is awarded at pick-up";
    EXPECT_EQ(score.getTotal(), 0);
    EXPECT_EQ(key->getParent(), area);
    EXPECT_EQ(chest->getState(), vekEyeSpySet::kBlinking);
    xuiPoint pointer = onScreen(250, 150);
    move(pointer);
    EXPECT_EQ(centreOf(key).x, pointer.x) << "the pointer holds it by its middle";
    // Half a target width left of the target is still on it.
    xuiRect target = lockEnd->absoluteBounds();
    // The lock's left edge is at screen x 450 and it is 40 px wide, so this press at 430 is
    // outside its bounds and still counts as a use.
    press({target.x - target.w / 2, target.y + 5});
    EXPECT_EQ(key->getItemState(), vekInteractiveItem::kUsed);
    EXPECT_TRUE(key->isPicked());
    EXPECT_EQ(score.getTotal(), score.constant(vekScoringTable::kISpyObjectPicked));
    EXPECT_FALSE(lockEnd->hasFlags(xuiFlagRender)) << "its target goes when shown-on-use is off";
    ASSERT_EQ(area->pickedRecords(false).size(), 1u);
    EXPECT_NE(area->pickedRecords(false)[0].find(L"['objkey']"), std::wstring::npos);
    update(2.5f);
    EXPECT_TRUE(chest->isTaken());
}

TEST_F(InteractiveTest, DroppedElsewhereItFliesHomeAndCanBeTakenAgain) {
    int index = objects->indexOfChild(key);
    press(centreOf(key));
    move(onScreen(300, 300));
    xuiRect home = key->homeRect();
    // The home rectangle is in the area's own space, so the area's offset is added to get a screen
    // point. A press there neither uses the key nor sends it flying back.
    press({kAreaLeft + home.right(), kAreaTop + home.bottom()});
    EXPECT_EQ(key->getItemState(), vekInteractiveItem::kCarried) << "the home rectangle's far edges count as inside";
    // This point is inside the click rectangle but away from both the target and the home
    // rectangle, so the key is let go and its return begins.
    press(onScreen(560, 360));
    EXPECT_EQ(key->getItemState(), vekInteractiveItem::kReturning);
    EXPECT_EQ(chest->getState(), vekEyeSpySet::kWaiting) << "the entry stops blinking";
    // The flight must be over within 0.4 s and leave no trace: same parent, same index among its
    // siblings and same bounds, ready to be picked up again.
    update(0.4f);
    EXPECT_FALSE(key->isCarried());
    EXPECT_EQ(key->getParent(), objects);
    EXPECT_EQ(objects->indexOfChild(key), index);
    EXPECT_EQ(key->bounds(), (xuiRect{100, 100, 30, 16}));
    press(centreOf(key));
    EXPECT_TRUE(key->isCarried());
}

TEST_F(InteractiveTest, CarriedOutOfTheAreaItFliesHome) {
    press(centreOf(key));
    move({kAreaLeft + 650, kAreaTop + 100});
    // The press is not consumed, yet the key must be on its way home afterwards; otherwise it
    // would stay fixed to a pointer that has left the area.
    EXPECT_FALSE(press({kAreaLeft + 650, kAreaTop + 100})) << "outside the click rectangle the area lets the press by";
    EXPECT_EQ(key->getItemState(), vekInteractiveItem::kReturning);
}

TEST_F(InteractiveTest, TheSecondStepWaitsForTheFirst) {
    EXPECT_FALSE(oil->hasFlags(xuiFlagRender)) << "hidden until the matches are used";
    // A hidden item keeps its bounds, so the press is aimed at the right place and is refused only
    // because the first step is still open.
    press(centreOf(oil));
    EXPECT_FALSE(oil->isCarried());
    press(centreOf(matches));
    ASSERT_TRUE(matches->isCarried());
    // The flame is not drawn yet, but a carried item can be used on a hidden target: its bounds
    // are what count.
    press(centreOf(flame));
    EXPECT_EQ(matches->getItemState(), vekInteractiveItem::kUsed);
    EXPECT_TRUE(flame->hasFlags(xuiFlagRender)) << "the flame appears";
    EXPECT_TRUE(oil->hasFlags(xuiFlagRender)) << "the second step shows";
    update(0.5f);
    EXPECT_EQ(lampSet->currentName(), L"Fill the lamp");
    press(centreOf(oil));
    EXPECT_TRUE(oil->isCarried());
}

// ---- Collectibles ----

TEST_F(AreaTest, ACollectibleFoundByItsPixelsFliesToThePanel) {
    auto* lock = item<vekSpecialItem1>(L"lock", 200, 100, 24, 24, 6);
    lock->changeFlags(xuiFlagEvents, true);
    auto* key = item<vekSpecialItem2>(L"key", 300, 100, 24, 24);
    key->changeFlags(xuiFlagEvents, true);
    // The panel's place is given in screen coordinates. It is 12 px square against the item's 24,
    // so the item shrinks as well as moves.
    lock->setTarget({700, 560, 12, 12});
    layOut();
    // The lock's middle is at 212, 112 and its hole has a radius of 6, so this press goes through
    // it. The next one, 8 px to the left, meets solid pixels.
    press(onScreen(212, 112));
    EXPECT_FALSE(lock->isFound()) << "a press in its hole is a miss";
    EXPECT_EQ(score.getMissCount(), 1);
    press(onScreen(204, 112));
    EXPECT_TRUE(lock->isFound());
    EXPECT_FALSE(key->isFound()) << "one press finds one thing";
    EXPECT_EQ(lock->getParent(), area);
    int state = lock->getState();
    press(onScreen(204, 112));
    EXPECT_EQ(lock->getState(), state) << "a second press on it changes nothing";
    update(3.0f);
    EXPECT_EQ(lock->getState(), vekSpecialItem1::kCollected);
    EXPECT_EQ(lock->absoluteBounds(), (xuiRect{700, 560, 12, 12})) << "it ends on its place on the panel";
    EXPECT_FALSE(lock->hasFlags(xuiFlagRender));
}

// The templates' pictures are strips of frames side by side, and the document sizes each
// template to its whole strip: what plays must still show one frame, centred where it belongs.
class FeedbackPlaceTest : public AreaTest {
protected:
    static constexpr int kFrame = 16, kFrames = 4;
    // The first frame has a colour of its own, so it can be found on the rendered screen and told
    // from the rest of the strip.
    static constexpr uint32_t kFirstFrame = 0xFFE0C020u, kLaterFrames = 0xFF20C0E0u;

    void SetUp() override {
        AreaTest::SetUp();
        for (int which = 0; which < vekEyeSpyArea::kAnimationCount; ++which) {
            vekEyeSpyAnimation* t = area->getTemplate(which);
            t->setTexture(strip());
            t->setFrameSize(kFrame, kFrame);
            // The bounds cover the whole 64 px strip. Centring by these bounds and not by the
            // frame would put the first frame's middle 24 px too far left.
            t->setBounds(0, 0, kFrame * kFrames, kFrame, false);
        }
    }

    xuiTexture* strip() {
        gfTexture* picture = gfSDLCreateTexture(kFrame * kFrames, kFrame, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame * kFrames; ++x) test::pixelAt(picture, x, y) = x < kFrame ? kFirstFrame : kLaterFrames;
        textures.push_back(std::make_unique<xuiTexture>(picture));
        return textures.back().get();
    }

    // What the screen shows of the first frame.
    xuiRect firstFrameOnScreen() {
        // Renders the whole tree into a texture of 800 x 600 in memory, so the box found in it is
        // in the same screen coordinates as the expected points.
        xuiTexture screen;
        screen.resize(800, 600);
        xuiRenderContext context(&screen);
        context.setClip({0, 0, 800, 600});
        xuiRenderingTraversal(&context).traverse(root.get());
        return test::boxOfColour(screen.getTexture(), kFirstFrame);
    }
};

TEST_F(FeedbackPlaceTest, EachFeedbackShowsOneFrameCentredWhereItBelongs) {
    struct Case {
        const char* what;
        std::function<xuiPoint(vekEyeSpyImage*)> play;  // answers where the frame's middle belongs
    };
    const Case cases[] = {
        {"the hint, on the item it points at", [&](vekEyeSpyImage* vase) { area->showHint(); return centreOf(vase); }},
        {"the find, on the item found",
         [&](vekEyeSpyImage* vase) {
             xuiPoint middle = centreOf(vase);
             press(middle);
             return middle;
         }},
        {"the miss, at the click (3 px left, 5 px down)",
         [&](vekEyeSpyImage*) {
             xuiPoint click = onScreen(400, 300);
             press(click);
             return xuiPoint{click.x - 3, click.y + 5};
         }},
        {"the carried item's pick-up, on its bounds",
         [&](vekEyeSpyImage*) {
             area->playMiniSuccess({300, 200, 40, 30});
             return xuiPoint{320, 215};
         }},
        {"the panel's mark, at its point (2 px right)",
         [&](vekEyeSpyImage*) {
             area->playPanel(500, 450);
             return xuiPoint{502, 450};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene, so the area is reset and given a new vase under an id of its
        // own before each.
        area->reset();
        // Smaller than a frame: a found item is lifted above the scene and would cover it.
        vekEyeSpyImage* vase = item(L"objvase" + std::to_wstring(&c - cases), 100, 50, 8, 6);
        entry({L"Vase"}, {vase});
        layOut();
        xuiPoint wanted = c.play(vase);
        // Some cases call the area directly and not through an event, so changes still queued for
        // the tree are applied here; rendering before that could miss the new animation.
        vekTreeChanges::apply();
        xuiRect drawn = firstFrameOnScreen();
        EXPECT_EQ(drawn.w, kFrame) << "one frame of the strip";
        // The box covers only the first frame's colour and is 16 px wide even if the whole strip
        // is drawn, so it is these position checks that show up a strip centred as a whole.
        EXPECT_EQ(drawn.x + drawn.w / 2, wanted.x);
        EXPECT_EQ(drawn.y + drawn.h / 2, wanted.y);
        // Lets the feedback run out, so that the next case does not find two first frames on the
        // screen.
        update(2.0f);
    }
}

}  // namespace
}  // namespace vek
