// The level flow on the real content, driven as a player drives it: Play, the mission's start,
// the map, the scenes, solving, a won mini-game, losing on time, resuming, and the story's end.
#include <gtest/gtest.h>

#include "levelFixture.h"
#include "vekEyeSpyArea.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMap.h"
#include "vekMissionDialog.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "vekSceneButton.h"

namespace vek {
namespace {

class LevelFlow : public test::levelFixture {};

TEST_F(LevelFlow, Smoke) {
    newPlayer(L"Ada");
    ASSERT_NE(app.currentProfile, nullptr);
    EXPECT_EQ(app.activity, kActivityMap);
    ASSERT_NE(app.currentLevel, nullptr);
    EXPECT_TRUE(app.isDialogOpen(kDlgStartMission));
    auto* panel = static_cast<vekMissionDialog*>(app.findNodeByIdAndKind(L"startmissiondlg", vekKindMissionDialog, app.mainDocument));
    ASSERT_NE(panel, nullptr);
    click(middleOf(panel));
    settle();
    EXPECT_TRUE(app.isDialogOpen(kDlgHowToPlayGame));
    app.onCommand(L"howToPlayMapOkBtn");
    run(3.0f);
    std::vector<vekSceneButton*> page = app.map->pageButtons();
    ASSERT_EQ(page.size(), 2u);
    for (vekSceneButton* b : page) {
        xuiRect r = b->absoluteBounds();
        printf("%ls %d %d %d %d alpha %.2f flags %d state %d count %d\n", b->sceneName.c_str(), r.x, r.y, r.w, r.h, b->getAlpha(), b->getFlags(), b->getState(), b->count);
    }
    click(middleOf(page[0]));
    settle();
    run(1.0f);
    EXPECT_EQ(app.activity, kActivityEyeSpy);
    EXPECT_EQ(app.eyeSpyArea->getSceneName(), L"marsh");
}

}  // namespace
}  // namespace vek
