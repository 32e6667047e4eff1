/*
 * Checks which control the pointer hits, walking from the root through overlapping nodes:
 * see-through pixels, floating points and the find list let it pass to whatever lies behind.
 */
#include <gtest/gtest.h>

#include "sceneFixture.h"
#include "vekFloatingPoints.h"
#include "vekPickingTraversal.h"
#include "xuiButton.h"

namespace vek {
namespace {

class PickingTest : public test::SceneTest {};

// The pop-up covers the whole scene and is added last, so any hit proves that it was passed over.
// The item spans 10 to 50: its centre (30, 30) is the hole, (30, 12) is solid.
TEST_F(PickingTest, TransparentPixelsAndTheGamesOwnLayersLetThePointerThrough) {
    auto* back = add(objects, new xuiButton, 0, 0, 100, 100);
    vekEyeSpyImage* ring = item(L"objring", 10, 10, 40, 40, 12);
    auto* popup = add(root.get(), new vekFloatingPoints, 0, 0, 800, 600);
    struct Case {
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
    area->moveChildToBack(under);
    // Taking the list out and adding it again puts it above the button, which also lies under the
    // tested point.
    area->removeChild(playlist);
    area->addChild(playlist);
    auto* popup = add(root.get(), new vekFloatingPoints, 0, 0, 800, 600);
    xuiPoint inList{kAreaLeft + 50, kAreaTop + 450};
    EXPECT_EQ(vekPickingTraversal().pickAt(root.get(), inList.x, inList.y, -1), under);
    (void)popup;
}

}  // namespace
}  // namespace vek
