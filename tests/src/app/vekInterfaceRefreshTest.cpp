// The device panel, the clock and the current view follow the game when a dialog comes and
// goes, activity by activity, on the real panel.
#include <gtest/gtest.h>

#include <vector>

#include "levelFixture.h"
#include "vekAllButton.h"
#include "vekClock.h"
#include "vekLevel.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "xuiButton.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

class InterfaceRefresh : public test::levelFixture {
protected:
    // The search is limited to xuiKindButton, which is what makes the cast valid.
    xuiButton* button(const wchar_t* id) {
        return static_cast<xuiButton*>(app.findNodeByIdAndKind(id, xuiKindButton, app.mainDocument));
    }
    // A click on the shown command button that sends command, wherever it is drawn.
    void press(const std::wstring& command) {
        // Settling first means the flags below are read from the screen at rest, not halfway
        // through a transition.
        settle();
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(app.mainDocument, vekKindAllButton)) {
            auto* b = static_cast<vekAllButton*>(node);
            // Several buttons may carry the same command; those not drawn or not taking input are
            // passed over, as a player could not click them.
            if (b->getCommandId() == command && b->hasFlags(xuiFlagRender | xuiFlagEvents)) {
                click(middleOf(b));
                settle();
                return;
            }
        }
        // Not fatal: the test goes on, and its later checks fail in turn. The copy to a narrow
        // string suits plain ASCII command names.
        ADD_FAILURE() << "no shown button sends " << std::string(command.begin(), command.end());
    }
    // The pointer travels to p as a hand moves it, in a few motions.
    void pointAt(xuiPoint p) {
        // The offsets shrink to nothing: from 36 right and 18 below, through (24, 12) and (12, 6),
        // to p itself, so the last motion lands exactly on the target.
        for (int step : {3, 2, 1, 0}) {
            xuiPoint on{p.x + 12 * step, p.y + 6 * step};
            gfSDLMoveMouse(on.x, on.y);
            send(xuiMouseMotion, on);
        }
    }
};

// What a button becomes: off, the argument, the argument while the level's objects are done,
// the argument in an unlimited mode.
enum Rule { kOff, kArg, kArgIfDone, kArgIfUnlimited };
// What enableActivity should do in one activity. A button missing from the list is expected to
// keep the state it had before the call, apart from Menu and Pause, which menuAndPause covers.
struct Row {
    int activity;
    std::vector<std::pair<int, Rule>> buttons;
    bool pausesClock;
    bool menuAndPause;
};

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
    // A local profile lent to the app; the pointer is cleared at the end of the test, before the
    // profile is destroyed.
    vekPlayerProfile profile;
    app.currentProfile = &profile;
    vekPda* pda = app.devicePanel;
    vekClock* clock = pda->getClock();
    for (bool unlimited : {false, true}) {
        profile.unlimitedModeActive = unlimited;
        for (const Row& row : kRows) {
            for (bool enable : {false, true}) {
                // Each button starts in the opposite state to the argument, so one that the call
                // leaves alone can be told from one that it sets.
                for (int b = 0; b < kPdaButtonCount; ++b) pda->enableButton(b, !enable);
                // The clock gets the same treatment: paused before enabling and running before
                // disabling. An activity that does not touch it therefore leaves it at !enable.
                pda->pauseClock(enable);
                // True in every round, so kArgIfDone comes out the same as kArg in the expectation
                // below.
                app.objectsDone = true;
                app.activity = row.activity;
                // Some activities may have no view; the checks on it are then skipped.
                xuiNode* view = app.activityView(row.activity);
                bool drawnBefore = view && view->hasFlags(xuiFlagRender);
                app.enableActivity(enable);
                // The row's own rule wins, then Menu and Pause, and the rest keep the state set
                // above. Enabling the map, for example, expects Hint and Map off, kPdaButton2,
                // Menu and Pause on, and an unlisted button such as Shuffle still off.
                auto expected = [&](int b) {
                    for (auto [button, rule] : row.buttons) {
                        if (button != b) continue;
                        if (rule == kOff) return false;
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

// The map's flags are set first and the call asks to clear them, so finding them still set shows
// that it did nothing. The panel is put back afterwards for the fixture.
TEST_F(InterfaceRefresh, WithoutTheDevicePanelNothingChanges) {
    vekPda* pda = app.devicePanel;
    app.devicePanel = nullptr;
    app.activity = kActivityMap;
    app.map->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    app.enableActivity(false);
    EXPECT_TRUE(app.map->hasFlags(xuiFlagUpdate | xuiFlagEvents));
    app.devicePanel = pda;
}

TEST_F(InterfaceRefresh, TheObjectsLeftOnTheMapNeverGoBelowNone) {
    newPlayer(L"Ada");
    vekPlayerProfile& p = *app.currentProfile;
    // Nothing left at the mill and one entry at the harbour make 1. With the level's target at 0
    // the same lists give 0.
    p.putSceneSets(L"mill", {}, false);
    p.putSceneSets(L"harbour", {L"a"}, false);
    app.refreshObjectsLeft();
    EXPECT_EQ(p.objects, 1);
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
    for (Row row : {Row{kActivityMap, false, kDlgHelp1}, Row{kActivityEyeSpy, true, kDlgHelp13},
                    Row{kActivityMissionSummary, false, -1}}) {
        profile.unlimitedModeActive = row.unlimited;
        app.activity = row.activity;
        app.showActivityHelp();
        // Both pages are checked each time, so a wrong page opening is caught as well as a missing
        // one; -1 matches neither. Closing them at once lets the next case start with none open.
        for (int page : {kDlgHelp1, kDlgHelp13}) {
            EXPECT_EQ(app.isDialogOpen(page), page == row.page) << "activity " << row.activity;
            app.closeDialog(page, 0.0f);
        }
    }
    app.currentProfile = nullptr;
}

TEST_F(InterfaceRefresh, TheMenusLockedModesStayLockedWhateverDialogCameAndWent) {
    app.onCommand(L"createPlayerBtn");
    settle();
    for (wchar_t c : std::wstring(L"Ada")) {
        xuiEvent ev = test::keyPressEvent(0, static_cast<uint8_t>(c));
        app.editBox->handleEvent(&ev);
    }
    app.onCommand(L"newPlayerOkBtn");
    settle();
    ASSERT_NE(app.currentProfile, nullptr);
    // The rest of the test has a meaning only while the modes are still locked for this player.
    ASSERT_FALSE(app.currentProfile->isunlimitedsafunlocked);
    struct Visit {
        const char* dialog;
        std::function<void()> openAndClose;
    };
    // Takes the ids of two buttons and returns the visit that clicks them in turn. The inner
    // function copies open and close, since they are gone once this one returns.
    auto byButtons = [this](const wchar_t* open, const wchar_t* close) {
        return [this, open, close] {
            click(middleOf(button(open)));
            settle();
            click(middleOf(button(close)));
            settle();
        };
    };
    // The same for buttons known by the command they send; press finds the one currently shown.
    auto byCommands = [this](const wchar_t* open, const wchar_t* close) {
        return [this, open, close] {
            press(open);
            press(close);
        };
    };
    // Each visit must end back on the main menu, because the next one starts from there with no
    // reset in between.
    const Visit visits[] = {
        {"the quit question's No", byButtons(L"btnquit", L"btnquitno")},
        {"the options' Cancel", byCommands(L"optionsBtn", L"optionsCancelBtn")},
        {"the options' OK", byCommands(L"optionsBtn", L"optionsOkBtn")},
        {"the high scores", byCommands(L"viewHighScoresBtn", L"highScoreCloseBtn")},
        {"the how-to-play pages", byCommands(L"instructionsBtn1", L"mainOverlayDoneBtn1")},
        {"the players' Cancel", byCommands(L"selectPlayerBtn", L"selectPlayerCancelBtn")},
    };
    struct Locked {
        const wchar_t* button;
        const wchar_t* tip;
    };
    for (const Visit& visit : visits) {
        visit.openAndClose();
        // Both locked modes are tried after each visit, so a dialog that unlocks only one of them
        // is still caught and named in the message.
        for (Locked mode : {Locked{L"disunlimitedbtn", L"lblunlimitedlocked"}, Locked{L"disunlimitedbonusbtn", L"lblbonuslocked"}}) {
            xuiButton* locked = button(mode.button);
            ASSERT_NE(locked, nullptr);
            pointAt(middleOf(locked));
            run(0.5f);
            // Checked with the pointer resting on the button: hovering must not bring it out of
            // the disabled state either.
            EXPECT_EQ(locked->getState(), xuiButtonDisabled) << "after " << visit.dialog;
            auto* tip = static_cast<xuiLabel*>(app.findNodeByIdAndKind(mode.tip, xuiKindLabel, app.mainDocument));
            ASSERT_NE(tip, nullptr);
            // The render flag alone would pass as soon as the tip began to appear; the alpha above
            // 0.9 waits until it can be read.
            EXPECT_TRUE(runUntil([tip] { return tip->hasFlags(xuiFlagRender) && tip->getAlpha() > 0.9f; }, 3.0f))
                << "the tip that says how to unlock, after " << visit.dialog;
            // The pointer leaves for the corner and the tip gets a second to go, so that the next
            // round does not find it still showing from this one.
            pointAt({790, 590});
            run(1.0f);
        }
    }
}

TEST_F(InterfaceRefresh, ThePlayersRanksAreNamedByTheMap) {
    newPlayer(L"Ada");
    EXPECT_EQ(app.currentProfile->rankName(0), L"Stray");
    EXPECT_EQ(app.currentProfile->rankName(14), L"Master of Vellmarsh");
    // The same object, not an equal copy: the map works on the profile the app is playing.
    EXPECT_EQ(app.map->getProfile(), app.currentProfile);
}

}  // namespace
}  // namespace vek
