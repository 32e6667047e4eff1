/*
 * Checks the level clock, the hint button and the device panel that shows both the player's
 * counters and the texts. They work together through one application object, which supplies the
 * activity, the current profile, the options and the dialogs that the clock opens. The clock and
 * hint tests advance their object by calling its update directly, while the slide and fade tests
 * move the whole scene on. The second fixture builds on the first and adds a device panel with
 * buttons, labels, one text panel and a slide bar.
 */
#include <gtest/gtest.h>

#include "sceneFixture.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekHint.h"
#include "vekLeaveDialog.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "xuiButton.h"
#include "xuiLabel.h"
#include "xuiUse.h"

namespace vek {
namespace {

// An application with the dialogs a scene's clock and panel open, and a player.
class PanelTest : public test::SceneTest {
protected:
    // The application gets plain pointers to the dialogs; the vector owns them. The limit of 600 s
    // is the base for the times used in the tests below.
    void SetUp() override {
        SceneTest::SetUp();
        for (int id : {kDlgTimeWarning, kDlgGameLost, kDlgFinalPuzzleLost}) {
            dialogs.push_back(std::make_unique<vekLeaveDialog>());
            app.dialogs.set(id, dialogs.back().get());
        }
        app.currentProfile = &profile;
        app.activity = kActivityEyeSpy;
        clock.setApplication(&app);
        clock.setLimit(600.0f);
    }
    // Members are destroyed in reverse order, so the dialogs go before app. Emptying the registry
    // first keeps app from holding pointers to dialogs that no longer exist.
    void TearDown() override {
        app.dialogs.clear();
        SceneTest::TearDown();
    }

    // Runs the clock to the given second in steps of a tenth.
    void runClockTo(float seconds) {
        while (clock.getElapsed() + 0.05f < seconds) clock.update(0.1f);
    }

    vekApplication app;
    vekPlayerProfile profile;
    vekClock clock;
    std::vector<std::unique_ptr<vekLeaveDialog>> dialogs;
};

// The text is limit minus elapsed: 7200 - 3725 = 3475 s gives 57 minutes 55 seconds, and 8000 s,
// past the limit, gives zero. In unlimited mode the same 8000 s are shown as they are, 2 hours, 13
// minutes and 20 seconds.
TEST_F(PanelTest, TheClockShowsTheTimeLeftNeverBelowZero) {
    EXPECT_EQ(clock.shownText(), L"00:10:00");
    clock.setElapsed(3725.0f);
    clock.setLimit(7200.0f);
    EXPECT_EQ(clock.shownText(), L"00:57:55");
    clock.setElapsed(8000.0f);
    EXPECT_EQ(clock.shownText(), L"00:00:00");
    profile.unlimitedModeActive = true;
    EXPECT_EQ(clock.shownText(), L"02:13:20") << "the unlimited mode shows the time spent";
}

TEST_F(PanelTest, TheFirstWarningOpensOnceAndTheTimeRunsOutIntoTheLostDialog) {
    // The steps stop within about 0.05 s of the target, so the checks keep a margin around the
    // threshold: at 419 s there are 181 s left, at 420.5 s fewer than 180.
    runClockTo(419.0f);
    EXPECT_FALSE(app.isDialogOpen(kDlgTimeWarning));
    runClockTo(420.5f);
    EXPECT_TRUE(app.isDialogOpen(kDlgTimeWarning)) << "at 180 seconds left";
    // Closed by hand, because only then would a second opening of the same dialog be noticed at
    // 590 s.
    app.closeDialog(kDlgTimeWarning, 0.0f);
    runClockTo(590.0f);
    EXPECT_FALSE(app.isDialogOpen(kDlgTimeWarning)) << "it fires once";
    EXPECT_FALSE(app.isDialogOpen(kDlgGameLost));
    runClockTo(600.5f);
    EXPECT_TRUE(app.isDialogOpen(kDlgGameLost));
}

TEST_F(PanelTest, TheTimeRunsOutDifferentlyByMode) {
    struct Case {
        int activity;
        bool unlimited, relaxed;
        int opened;
    } cases[] = {
        {kActivityFinalSilhouette, false, false, kDlgFinalPuzzleLost},
        {kActivityEyeSpy, true, false, -1},
        {kActivityEyeSpy, false, true, -1},
    };
    // Both dialogs are closed first so that no case sees the one opened by the case before. The
    // clock is set to 599.5 s and moved by 0.6 s, which takes it across the limit of 600 s in a
    // single update. An expected value of -1 matches no dialog id, so neither may open.
    for (const Case& c : cases) {
        app.closeDialog(kDlgGameLost, 0.0f);
        app.closeDialog(kDlgFinalPuzzleLost, 0.0f);
        app.activity = c.activity;
        profile.unlimitedModeActive = c.unlimited;
        clock.setRelaxed(c.relaxed);
        clock.setElapsed(599.5f);
        clock.update(0.6f);
        for (int id : {kDlgGameLost, kDlgFinalPuzzleLost}) EXPECT_EQ(app.isDialogOpen(id), id == c.opened) << c.activity;
    }
}

TEST_F(PanelTest, TheHintRechargesLongerEachTimeUpToItsCeiling) {
    vekHint hint;
    hint.setApplication(&app);
    hint.reset();
    // Each recharge takes 1.5 times as long as the one before: 20, 30, 45, 67.5. The next would be
    // 101.25 s and is held at 90, where it stays.
    const float expected[] = {20.0f, 30.0f, 45.0f, 67.5f, 90.0f, 90.0f};
    for (float seconds : expected) {
        hint.onClick();
        EXPECT_TRUE(hint.isCharging());
        EXPECT_FLOAT_EQ(hint.getRechargeTime(), seconds);
        EXPECT_FALSE(hint.applyCursor(nullptr)) << "no hand over a charging hint";
        // The extra 0.2 s allows for rounding errors in adding up tenths. The loop also ends by
        // itself if the hint never finishes, and the check after it then fails.
        for (float t = 0.0f; t < seconds + 0.2f && hint.isCharging(); t += 0.1f) hint.update(0.1f);
        EXPECT_FALSE(hint.isCharging());
    }
    hint.resetRechargeTime();
    EXPECT_FLOAT_EQ(hint.getRechargeTime(), 20.0f);
    app.options.unlimitedHints = true;
    hint.reset();
    hint.onClick();
    EXPECT_FALSE(hint.isCharging()) << "with unlimited hints it never charges";
    EXPECT_TRUE(hint.applyCursor(nullptr));
}

TEST_F(PanelTest, TheHintAsksTheAreaAndEverySecondFindStartsTheRechargeAgain) {
    vekHint hint;
    hint.setApplication(&app);
    hint.setArea(area);
    hint.reset();
    // Hint and area are linked both ways: a click on the hint goes to the area, and finds in the
    // area go back to the hint.
    area->setHintButton(&hint);
    vekEyeSpyImage* a = item(L"obja", 10, 10);
    vekEyeSpyImage* b = item(L"objb", 100, 10);
    entry({L"A"}, {a});
    entry({L"B"}, {b});
    layOut();
    hint.onClick();
    EXPECT_TRUE(area->isHintUsed());
    // 15 of the 20 seconds pass, so the hint is still charging when the two items are found.
    for (int i = 0; i < 15; ++i) hint.update(1.0f);
    EXPECT_TRUE(hint.isCharging());
    press(centreOf(a));
    press(centreOf(b));
    EXPECT_FLOAT_EQ(hint.getRechargeTime(), 20.0f) << "the charge goes on with the new time";
}

// ---- The device panel ----

class PdaTest : public PanelTest {
protected:
    // The base SetUp has to run first, since it prepares the application and the clock that are
    // handed to the panel here.
    void SetUp() override {
        PanelTest::SetUp();
        pda = add(root.get(), new vekPda, 0, 440, 800, 160);
        pda->setApplication(&app);
        pda->setProfile(&profile);
        pda->setClock(&clock);
        for (int i : {kPdaHintButton, kPdaMenuButton, kPdaMapButton, kPdaPauseButton})
            pda->setButton(i, add(pda, new xuiButton, 10 * i, 0, 10, 10));
        // The caption set here serves as the format: the panel later fills its %d slots with the
        // player's numbers.
        auto label = [this](int index, const wchar_t* format) {
            auto* made = add(pda, new xuiLabel, 0, 0, 100, 20);
            made->setCaption(format);
            pda->setLabel(index, made);
            return made;
        };
        label(kPdaLevelLabel, L"Level %d");
        label(kPdaSpecialItem1DataLabel, L"%d of %d");
        label(kPdaItemsData, L"%d");
        label(kPdaBonusGameLabel, L"Bonus %d/%d");
        label(kPdaSpecialItem1Label, L"Locks");
        label(kPdaTimeLabel, L"Time");
        label(kPdaRelaxedLabel, L"Relaxed");
        // Must follow the label() calls above, as it keeps the captions that the labels have at
        // this moment as formats.
        pda->keepLabelFormats();
        panel = add(pda, new xuiContainer, 0, 0, 300, 80);
        panelLabel = add(panel, new xuiLabel, 0, 0, 100, 20);
        pda->setTextPanel(kPdaMapText, panel);
        use = add(pda, new xuiUse, 0, 0, 0, 0);
        pda->setTextUse(use);
        bar = add(pda, new vekImage, 0, 160, 800, 10);
        // The bar starts at y 160, which is also the height for kDown, so the panel begins slid
        // down. Opening a text takes it up to 100.
        pda->setSlideBar(0, bar);
        pda->setSlideHeight(vekPda::kUpMap, 100);
        pda->setSlideHeight(vekPda::kDown, 160);
    }

    vekPda* pda = nullptr;
    xuiContainer* panel = nullptr;
    xuiLabel* panelLabel = nullptr;
    xuiUse* use = nullptr;
    vekImage* bar = nullptr;
};

// enableButton notes the state the button had just before the call. The first call finds it
// enabled; the second finds it already disabled and overwrites the note, so restoreButton leaves
// it disabled. Two calls in a row therefore lose the first state.
TEST_F(PdaTest, ButtonsRememberWhetherTheyWereEnabled) {
    pda->enableButton(kPdaHintButton, false);
    EXPECT_EQ(pda->getButton(kPdaHintButton)->getState(), xuiButtonDisabled);
    EXPECT_TRUE(pda->wasEnabled(kPdaHintButton));
    pda->enableButton(kPdaHintButton, false);
    EXPECT_FALSE(pda->wasEnabled(kPdaHintButton));
    pda->restoreButton(kPdaHintButton);
    EXPECT_EQ(pda->getButton(kPdaHintButton)->getState(), xuiButtonDisabled);
    pda->enableButton(kPdaButton2, true);
    pda->enableButton(kPdaButton4, false);
    EXPECT_EQ(pda->getButton(kPdaButton2), nullptr) << "slots without a button do nothing";
}

// The test sets only the first number of each pair. The totals, 25 special items and 6 bonus
// levels, are not taken from these profile fields.
TEST_F(PdaTest, CountersFillTheirKeptFormats) {
    profile.level = 3;
    profile.specialitem1 = 4;
    profile.objects = 7;
    profile.bonusgamelevel = 2;
    pda->refreshLabel(kPdaSpecialItem1Label);
    EXPECT_EQ(pda->getLabel(kPdaSpecialItem1Label)->getCaption(), L"Locks") << "label 2 has nothing to fill";
    pda->refreshLabel(kPdaAllLabels);
    EXPECT_EQ(pda->getLabel(kPdaLevelLabel)->getCaption(), L"Level 3");
    EXPECT_EQ(pda->getLabel(kPdaSpecialItem1DataLabel)->getCaption(), L"4 of 25");
    EXPECT_EQ(pda->getLabel(kPdaItemsData)->getCaption(), L"7");
    EXPECT_EQ(pda->getLabel(kPdaBonusGameLabel)->getCaption(), L"Bonus 2/6");
    // A second refresh would find no %d left if it worked on the caption "Level 3".
    pda->refreshLabel(kPdaAllLabels);
    EXPECT_EQ(pda->getLabel(kPdaLevelLabel)->getCaption(), L"Level 3") << "the format is kept, not the last caption";
}

// Two stages follow each other: the bar slides from 160 to 100 within 0.3 s, and the labels reach
// full alpha by 0.6 s. showText may be called during the slide; it makes the labels visible, but
// they stay at alpha 0 for now.
TEST_F(PdaTest, AnOpenedTextFadesItsLabelsInOnceTheSlideReachesTheMapHeight) {
    pda->openText(kPdaMapText);
    EXPECT_EQ(use->getUsed(), panel);
    EXPECT_EQ(pda->getSlideState(), vekPda::kSlidingToMap);
    EXPECT_FALSE(panelLabel->hasFlags(xuiFlagRender));
    pda->showText(kPdaMapText);
    EXPECT_EQ(panelLabel->getAlpha(), 0.0f) << "shown while sliding, at alpha 0";
    update(0.3f);
    EXPECT_EQ(bar->bounds().y, 100);
    EXPECT_EQ(pda->getSlideState(), vekPda::kIdle);
    update(0.3f);
    EXPECT_EQ(panelLabel->getAlpha(), 1.0f);
    // With a duration of 0 the bar is at its lower place right after the call, without an update
    // in between.
    pda->slideDown(0.0f, 0);
    EXPECT_EQ(bar->bounds().y, 160);
    EXPECT_TRUE(pda->isSlidDown());
}

TEST_F(PdaTest, ARelaxedLevelNeverShowsTheClock) {
    pda->setRelaxedMode(true);
    EXPECT_TRUE(clock.isRelaxed());
    // Ending a pause normally brings the clock back into view. In a relaxed level it only starts
    // running again, and the relaxed label stands in for the time label.
    pda->pauseClock(true);
    pda->pauseClock(false);
    EXPECT_FALSE(clock.hasFlags(xuiFlagRender));
    EXPECT_TRUE(clock.hasFlags(xuiFlagUpdate));
    EXPECT_TRUE(pda->getLabel(kPdaRelaxedLabel)->hasFlags(xuiFlagRender));
    EXPECT_FALSE(pda->getLabel(kPdaTimeLabel)->hasFlags(xuiFlagRender));
    pda->setRelaxedMode(false);
    EXPECT_TRUE(clock.hasFlags(xuiFlagRender));
}

TEST_F(PdaTest, ThePanelRefreshOfTheApplicationFollowsTheActivity) {
    app.devicePanel = pda;
    struct Case {
        int activity;
        bool enable;
        bool hint, pause, clockRuns;
    } cases[] = {
        {kActivityEyeSpy, false, false, false, false},
        {kActivityEyeSpy, true, true, true, true},
        {kActivityMap, false, false, false, true},
        {kActivityMainMenu, false, false, true, true},
    };
    // Clock and pause button are switched on again before each case, because an earlier case may
    // have turned them off. The scene without enabling turns off all three, the map turns off hint
    // and pause button but lets the clock run, and the main menu leaves pause button and clock as
    // they were.
    for (const Case& c : cases) {
        pda->pauseClock(false);
        pda->enableButton(kPdaPauseButton, true);
        app.activity = c.activity;
        app.enableActivity(c.enable);
        SCOPED_TRACE(c.activity);
        EXPECT_EQ(pda->getButton(kPdaHintButton)->getState() != xuiButtonDisabled, c.hint);
        EXPECT_EQ(pda->getButton(kPdaPauseButton)->getState() != xuiButtonDisabled, c.pause);
        EXPECT_EQ(clock.hasFlags(xuiFlagUpdate), c.clockRuns);
    }
    // Drops the application's pointer to the panel before the scene is torn down.
    app.devicePanel = nullptr;
}

}  // namespace
}  // namespace vek
