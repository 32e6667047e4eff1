// The device panel, the clock and the current view follow the game when a dialog comes and
// goes, activity by activity, on the real panel.
#include <gtest/gtest.h>

#include <vector>

#include "levelFixture.h"
#include "vekClock.h"
#include "vekLevel.h"
#include "vekMap.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "xuiButton.h"

namespace vek {
namespace {

class InterfaceRefresh : public test::levelFixture {};

// What a button becomes: off, the argument, the argument while the level's objects are done,
// the argument in an unlimited mode.
enum Rule { kOff, kArg, kArgIfDone, kArgIfUnlimited };
// What enableActivity is expected to do for one activity.
struct Row {
    int activity;
    // The buttons with a rule of their own. Any button not listed, apart from menu and pause, must
    // be left as it was.
    std::vector<std::pair<int, Rule>> buttons;
    // True where the clock follows the argument; where false, the clock must be left alone.
    bool pausesClock;
    // True where the menu and pause buttons both follow the argument.
    bool menuAndPause;
};

// Runs every row in both modes and for both arguments. Before each call everything is set to the
// opposite of the argument, so that a thing the call left alone can be told from one it set.
TEST_F(InterfaceRefresh, EnablingAndDisablingTheViewActivityByActivity) {
    const Row kRows[] = {
        {kActivityMainMenu, {}, false, false},
        {kActivityMap, {{kPdaHintButton, kOff}, {kPdaMapButton, kOff}, {kPdaButton2, kArgIfDone}}, false, true},
        {kActivityMissionSummary, {}, false, true},
        {kActivityEyeSpy, {{kPdaHintButton, kArg}, {kPdaMapButton, kArg}, {kPdaButton2, kArgIfDone}}, true, true},
        {kActivitySpotDiff, {{kPdaHintButton, kArg}, {kPdaMapButton, kArg}}, true, true},
        {kActivityTileGame, {{kPdaHintButton, kOff}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityTileRotGame, {{kPdaHintButton, kOff}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityPlaceGame, {{kPdaHintButton, kArg}}, true, true},
        {kActivityJigSaw, {{kPdaHintButton, kOff}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityWordSearch, {{kPdaHintButton, kArg}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityNoGame12, {}, false, true},
        {kActivityMatchTwo, {{kPdaHintButton, kOff}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityMatchThree,
         {{kPdaHintButton, kArgIfUnlimited}, {kPdaShuffleButton, kArgIfUnlimited}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityBlockPuzzle, {{kPdaHintButton, kOff}, {kPdaSkipButton, kArg}}, true, true},
        {kActivityFinalJigSaw, {{kPdaHintButton, kOff}}, true, true},
        {kActivityFinalPuzzle, {{kPdaHintButton, kOff}}, true, true},
    };
    vekPlayerProfile profile;
    // The app is given a pointer to a local profile, so it has to be cleared at the end, before
    // the profile goes out of scope.
    app.currentProfile = &profile;
    vekPda* pda = app.devicePanel;
    vekClock* clock = pda->getClock();
    for (bool unlimited : {false, true}) {
        profile.unlimitedModeActive = unlimited;
        for (const Row& row : kRows) {
            for (bool enable : {false, true}) {
                for (int b = 0; b < kPdaButtonCount; ++b) pda->enableButton(b, !enable);
                // Pausing for an enable and running for a disable puts the clock, like the
                // buttons, in the state opposite to the argument.
                pda->pauseClock(enable);
                // With the objects done, kArgIfDone comes to the same as kArg, which is why the
                // function below has no separate case for it.
                app.objectsDone = true;
                app.activity = row.activity;
                xuiNode* view = app.activityView(row.activity);
                // Read before the call, because drawing must not change either way; an activity
                // may also have no view.
                bool drawnBefore = view && view->hasFlags(xuiFlagRender);
                app.enableActivity(enable);
                // Works out whether a button should be enabled. For the map with enable true, the
                // hint button is off by rule, button 2 and the menu button are on, and the skip
                // button, which has no rule there, keeps its preset of off.
                auto expected = [&](int b) {
                    for (auto [button, rule] : row.buttons) {
                        if (button != b) continue;
                        if (rule == kOff) return false;
                        // Needs both: in match three the hint and shuffle buttons stay off while
                        // enabling unless the mode is unlimited.
                        if (rule == kArgIfUnlimited) return enable && unlimited;
                        return enable;
                    }
                    if (row.menuAndPause && (b == kPdaMenuButton || b == kPdaPauseButton)) return enable;
                    return !enable;
                };
                for (int b = 0; b < kPdaButtonCount; ++b)
                    if (pda->getButton(b))
                        EXPECT_EQ(pda->getButton(b)->getState() != xuiButtonDisabled, expected(b))
                            << "activity " << row.activity << " button " << b << (enable ? " on" : " off");
                bool running = clock->hasFlags(xuiFlagUpdate);
                // Where the clock is left alone it still shows the preset, which is the opposite
                // of the argument.
                EXPECT_EQ(running, row.pausesClock ? enable : !enable) << "activity " << row.activity;
                if (view) {
                    EXPECT_EQ(view->hasFlags(xuiFlagUpdate | xuiFlagEvents), enable) << "activity " << row.activity;
                    EXPECT_EQ(view->hasFlags(xuiFlagRender), drawnBefore) << "a disabled view stays as drawn as it was";
                }
            }
        }
    }
    app.currentProfile = nullptr;
}

TEST_F(InterfaceRefresh, WithoutTheDevicePanelNothingChanges) {
    vekPda* pda = app.devicePanel;
    app.devicePanel = nullptr;
    app.activity = kActivityMap;
    // The flags are switched on first, so a disable that went through would be seen as a change.
    app.map->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    app.enableActivity(false);
    EXPECT_TRUE(app.map->hasFlags(xuiFlagUpdate | xuiFlagEvents));
    // The panel goes back in place before the fixture is taken down.
    app.devicePanel = pda;
}

TEST_F(InterfaceRefresh, TheObjectsLeftOnTheMapNeverGoBelowNone) {
    newPlayer(L"Ada");
    vekPlayerProfile& p = *app.currentProfile;
    p.putSceneSets(L"mill", {}, false);
    p.putSceneSets(L"harbour", {L"a"}, false);
    app.refreshObjectsLeft();
    EXPECT_EQ(p.objects, 1);
    // The same scene sets are counted again with a target of 0, and the result stops at 0.
    app.currentLevel->objectsTarget = 0;
    app.refreshObjectsLeft();
    EXPECT_EQ(p.objects, 0);
}

TEST_F(InterfaceRefresh, TheInGameMenusHelpIsTheCurrentGamesPage) {
    vekPlayerProfile profile;
    app.currentProfile = &profile;
    struct Row {
        int activity;
        bool unlimited;
        int page;  // -1: none
    };
    // The map has page 1, the eye spy game in unlimited mode page 13, and the mission summary
    // none.
    for (Row row : {Row{kActivityMap, false, kDlgHelp1}, Row{kActivityEyeSpy, true, kDlgHelp13},
                    Row{kActivityMissionSummary, false, -1}}) {
        profile.unlimitedModeActive = row.unlimited;
        app.activity = row.activity;
        app.showActivityHelp();
        // Both pages are looked at for each row, so a wrong page opening fails as well as the
        // right one missing. Closing both keeps a page from being carried into the next row.
        for (int page : {kDlgHelp1, kDlgHelp13}) {
            EXPECT_EQ(app.isDialogOpen(page), page == row.page) << "activity " << row.activity;
            app.closeDialog(page, 0.0f);
        }
    }
    app.currentProfile = nullptr;
}

TEST_F(InterfaceRefresh, ThePlayersRanksAreNamedByTheMap) {
    newPlayer(L"Ada");
    EXPECT_EQ(app.currentProfile->rankName(0), L"Stray");
    EXPECT_EQ(app.currentProfile->rankName(14), L"Master of Vellmarsh");
    // The new player's profile is also the one the map holds, by pointer and not as a copy.
    EXPECT_EQ(app.map->getProfile(), app.currentProfile);
}

}  // namespace
}  // namespace vek
