/*
 * Asks the picking traversal which control lies under a screen point and compares the answer with
 * the one expected. The first two tests stack controls so that the topmost one must be passed
 * over, because of a transparent pixel or because its kind is never picked. The last test runs a
 * table in which each row builds one object of the final room, sets its state, hit rectangle and
 * picture, and picks at one point. Points are written in scene coordinates and converted to the
 * screen before the pick, since picking starts at the root.
 */
#include <gtest/gtest.h>

#include "sceneFixture.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekFloatingPoints.h"
#include "vekPickingTraversal.h"
#include "xuiButton.h"

namespace vek {
namespace {

class PickingTest : public test::SceneTest {};

TEST_F(PickingTest, TransparentPixelsAndTheGamesOwnLayersLetThePointerThrough) {
    auto* back = add(objects, new xuiButton, 0, 0, 100, 100);
    vekEyeSpyImage* ring = item(L"objring", 10, 10, 40, 40, 12);
    // Added last and as large as the scene, the pop-up lies over everything. If it could be
    // picked, none of the three cases would hold.
    auto* popup = add(root.get(), new vekFloatingPoints, 0, 0, 800, 600);
    struct Case {
        // Screen position. The ring item stands at 10, 10, so 30, 30 is its centre, where the hole
        // is, and 30, 12 is two pixels below its top edge.
        xuiPoint at;
        xuiControl* expected;
        const char* what;
    } cases[] = {
        {onScreen(30, 30), back, "through the item's hole to the button behind it"},
        {onScreen(30, 12), ring, "on the item's solid ring"},
        {onScreen(200, 200), nullptr, "the empty scene"},
    };
    entry({L"Ring"}, {ring});
    for (const Case& c : cases)
        EXPECT_EQ(vekPickingTraversal().pickAt(root.get(), c.at.x, c.at.y, -1), c.expected) << c.what;
    (void)popup;
}

TEST_F(PickingTest, TheFindListAndPopUpsAreNeverPicked) {
    auto* under = add(area, new xuiButton, 0, 400, 700, 100);
    // The button goes to the back, and the find list is taken out and added again to become the
    // last child. That makes the list lie over the button, so reaching the button proves the list
    // was skipped.
    area->moveChildToBack(under);
    area->removeChild(playlist);
    area->addChild(playlist);
    auto* popup = add(root.get(), new vekFloatingPoints, 0, 0, 800, 600);
    // In the area's coordinates this is 50, 450, inside the button's rows from 400 to 500.
    xuiPoint inList{kAreaLeft + 50, kAreaTop + 450};
    EXPECT_EQ(vekPickingTraversal().pickAt(root.get(), inList.x, inList.y, -1), under);
    (void)popup;
}

// A tool of the final room answers over the whole of its hit rectangle, where a drop takes
// effect, unless it can be clicked in the scene or lies in the item box: then over a solid pixel
// of itself. The minefield's cells and the silhouette objects answer as the images they are.
TEST_F(PickingTest, TheFinalesObjectsAnswerByTheirOwnRules) {
    // Kept well away from the object's own place at 100, 100, so that no point lies in both and
    // each row shows which of the two areas answered.
    constexpr xuiRect kHitRect{300, 200, 40, 40};
    struct Row {
        const char* what;
        int kind, state;
        bool inItemBox, hitRect, textured;
        // 102, 102 is on the solid edge of the picture and 120, 120 in its hole. 302, 202 and 320,
        // 220 are the same offsets within the hit rectangle; the second one answers too, so the
        // picture's hole plays no part there.
        xuiPoint at;  // in the items' container
        bool hit;
    };
    const Row kRows[] = {
        {"a tool in hand, over its hit rectangle", vekKindFinalPuzzleObject, kObjectDragged, false, true, true, {302, 202}, true},
        {"a tool in hand, over itself", vekKindFinalPuzzleObject, kObjectDragged, false, true, true, {102, 102}, false},
        {"a tool in hand, anywhere in its hit rectangle", vekKindFinalPuzzleObject, kObjectDragged, false, true, true, {320, 220}, true},
        {"a clickable tool, over itself", vekKindFinalPuzzleObject, kObjectClickable, false, true, true, {102, 102}, true},
        {"a clickable tool, over its hit rectangle", vekKindFinalPuzzleObject, kObjectClickable, false, true, true, {302, 202}, false},
        {"a clickable tool, over its hole", vekKindFinalPuzzleObject, kObjectClickable, false, true, true, {120, 120}, false},
        {"a tool in the item box, over itself", vekKindFinalPuzzleObject, kObjectInItemBox, true, true, true, {102, 102}, true},
        {"a tool without a hit rectangle, over itself", vekKindFinalPuzzleObject, kObjectDragged, false, false, true, {102, 102}, true},
        {"a tool without a picture, over its hole", vekKindFinalPuzzleObject, kObjectClickable, false, true, false, {120, 120}, true},
        {"a cell, over its picture", vekKindFinalPuzzleMineObject, kObjectClickable, false, true, true, {102, 102}, true},
        {"a cell, over the hole of its picture", vekKindFinalPuzzleMineObject, kObjectClickable, false, true, true, {120, 120}, false},
        {"a hidden cell, without a picture", vekKindFinalPuzzleMineObject, kObjectClickable, false, false, false, {102, 102}, false},
        {"a silhouette object in hand, over its hit rectangle", vekKindFinalSilhouettePuzzleObject, kObjectDragged, false, true, true, {302, 202}, false},
        {"a silhouette object in hand, over itself", vekKindFinalSilhouettePuzzleObject, kObjectDragged, false, true, true, {102, 102}, true},
    };
    for (const Row& row : kRows) {
        // Each row gets a new object, so no state, rectangle or picture carries over from the row
        // before.
        vekFinalPuzzleObject* object = row.kind == vekKindFinalPuzzleMineObject ? new vekFinalPuzzleMineObject
                                       : row.kind == vekKindFinalSilhouettePuzzleObject
                                           ? static_cast<vekFinalPuzzleObject*>(new vekFinalSilhouettePuzzleObject)
                                           : new vekFinalPuzzleObject;
        add(objects, object, 100, 100, 40, 40);
        object->setState(row.state);
        object->setInItemBox(row.inItemBox);
        // Left unset, a tool in hand falls back to answering over itself.
        if (row.hitRect) object->setHitRect(kHitRect);
        // Without a picture a tool answers over its whole bounds, even where the hole would be,
        // while a minefield cell does not answer at all.
        if (row.textured) object->setTexture(texture(40, 40, 10));
        xuiPoint at = onScreen(row.at.x, row.at.y);
        EXPECT_EQ(vekPickingTraversal().pickAt(root.get(), at.x, at.y, -1), row.hit ? object : nullptr) << row.what;
        // Taken out before it is deleted, so the container keeps no dangling pointer and the next
        // object, placed at the same spot, has nothing beneath it. The check above is an EXPECT,
        // so this also runs after a failed row.
        objects->removeChild(object);
        delete object;
    }
}

}  // namespace
}  // namespace vek
