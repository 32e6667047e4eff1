/*
 * Takes the application from its splash screens to the main menu and then from screen to screen,
 * checking which fade each request gets, how long it lasts and when the activity changes. Most
 * tests begin with startOnMainMenu(), request a screen and run frames until transitionRunning
 * drops. While a fade runs it may hold a view taken out of the main document, so several tests
 * look at the state in the middle as well as at the end. The last fixture compares pixels, to show
 * that a fade covers the whole frame and not just the view that changes.
 */
#include <vector>

#include "Exception.h"
#include "appFixture.h"
#include "pointerEvent.h"
#include "vekMainMenu.h"
#include "xuiButton.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

// The button covers x 100 to 200 and y 100 to 140, so the pointer at 150,120 used in the input
// test lies on it.
constexpr const char* kMenu = R"xml(<ost:mainmenu id="mainmenu" x="0" y="0" w="800" h="600" flags="traverse">
  <button id="menubutton" x="100" y="100" w="100" h="40"/></ost:mainmenu>
<container id="missionsummary" x="0" y="0" w="800" h="600" flags="traverse"/>)xml";

class ApplicationScreens : public test::AppFixture {
protected:
    // The screens shown on the way to the main menu, each once.
    std::vector<int> seen;

    // Runs frames until the menu is current and its fade is over, noting each change of screen on
    // the way. The callers take a result above zero as having arrived.
    float runToMainMenu() {
        return runUntil([&] {
            if (seen.empty() || seen.back() != app.screen) seen.push_back(app.screen);
            // Both conditions are needed: some fades switch the activity when they are requested
            // and others when they end, so the activity alone does not tell that a transition is
            // over.
            return app.activity == kActivityMainMenu && !app.transitionRunning;
        });
    }

    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    void startOnMainMenu() {
        writeSplash();
        writeMain(kMenu);
        app.initialize();
        ASSERT_GT(runToMainMenu(), 0.0f);
    }
};

TEST_F(ApplicationScreens, TheSplashSequenceReachesTheMainMenuAtItsTime) {
    writeSplash();
    writeMain(kMenu);
    app.initialize();
    EXPECT_EQ(app.screen, kScreenDistributor);
    EXPECT_EQ(app.mainDocument, nullptr) << "the game data wait for the maker's picture";
    float took = runToMainMenu();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Three splashes of 1.25 s in, 0.5 s held (two of them) and 1.25 s out, the title
    // background's 1.25 s, the title's 1.0 s cross-fade, 5.75 s held and 0.6 s out, and the
    // menu's 1.25 s: 18.6 s, each fade ending on the frame that reaches its alpha.
    EXPECT_GE(took, 18.6f);
    EXPECT_LE(took, 20.0f);
    EXPECT_NE(app.mainDocument, nullptr);
    EXPECT_EQ(app.splashDocument, nullptr) << "the splash document goes once the menu is in";
    EXPECT_FALSE(app.showVersionText);
}

// Which of the three splash pictures exist, and the screen the application should stand on right
// after initialize().
struct SplashCase {
    bool distributor, publisher, maker;
    int first;
};

class MissingSplashPictures : public ApplicationScreens, public testing::WithParamInterface<SplashCase> {};

TEST_P(MissingSplashPictures, ArePassedOverOnTheWayToTheMenu) {
    SplashCase c = GetParam();
    writeSplash(c.distributor, c.publisher, c.maker);
    writeMain(kMenu);
    app.initialize();
    EXPECT_EQ(app.screen, c.first);
    EXPECT_GT(runToMainMenu(), 0.0f) << "the sequence does not stall";
    EXPECT_NE(app.mainDocument, nullptr) << "the game data are loaded on every path";
}

// The start falls on the first picture that is present, in the order distributor, publisher,
// maker. With only the publisher's it is kScreenPublisher, and with none the title background. A
// gap further on, as in the second and third cases, does not move the start.
INSTANTIATE_TEST_SUITE_P(Splash, MissingSplashPictures,
                         testing::Values(SplashCase{false, false, true, kScreenMaker},
                                         SplashCase{true, false, true, kScreenDistributor},
                                         SplashCase{true, true, false, kScreenDistributor},
                                         SplashCase{false, true, false, kScreenPublisher},
                                         SplashCase{false, false, false, kScreenTitleBackground}));

TEST_F(ApplicationScreens, WithoutAnySplashViewTheGameStartsOnTheMenu) {
    // A document that can be read but holds no view, unlike the absent file in the next test,
    // which makes initialize() throw. Here the main document is loaded and the menu is the screen
    // as soon as initialize() returns.
    write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
    writeMain(kMenu);
    app.initialize();
    EXPECT_NE(app.mainDocument, nullptr);
    EXPECT_EQ(app.screen, kScreenMainMenu);
    EXPECT_GT(runToMainMenu(), 0.0f);
}

TEST_F(ApplicationScreens, AMissingSplashDocumentEndsTheStart) {
    writeMain(kMenu);
    EXPECT_THROW(app.initialize(), Exception);
}

TEST_F(ApplicationScreens, EachRequestGivesItsFade) {
    startOnMainMenu();
    // The mission summary cross-fades in over one second; its activity starts with the request.
    app.setScreen(kScreenMissionSummary, false);
    EXPECT_EQ(app.activity, kActivityMissionSummary);
    EXPECT_EQ(app.renderHook, &vekApplication::crossFadeHook);
    // The rate is the part of the fade done per second, so 1.0 means one second and 5.0 means 0.2
    // s.
    EXPECT_FLOAT_EQ(app.screenFade.rate, 1.0f);
    float took = runUntil([&] { return !app.transitionRunning; });
    // The fade ends on a whole frame, so the time is compared with some room.
    EXPECT_NEAR(took, 1.0f, 0.15f);

    // The menu from anywhere but the scene: through black in 0.2 s, the activity at its end.
    app.setScreen(kScreenMainMenu, false);
    EXPECT_EQ(app.renderHook, &vekApplication::blackFadeHook);
    EXPECT_FLOAT_EQ(app.screenFade.rate, 5.0f);
    // A fade through black keeps the old activity until it ends, whereas the cross-fade above
    // switched it with the request.
    EXPECT_EQ(app.activity, kActivityMissionSummary);
    runUntil([&] { return !app.transitionRunning; });
    EXPECT_EQ(app.activity, kActivityMainMenu);

    // From the scene the menu cross-fades in one second.
    app.screen = kScreenEyeSpy;
    app.setScreen(kScreenMainMenu, false);
    EXPECT_EQ(app.renderHook, &vekApplication::crossFadeHook);
    EXPECT_FLOAT_EQ(app.screenFade.rate, 1.0f);
    runUntil([&] { return !app.transitionRunning; });
}

TEST_F(ApplicationScreens, ScreensWithoutAViewSwitchTheActivityOnly) {
    startOnMainMenu();
    struct Case {
        int screen, activity;
    };
    for (Case c : {Case{kScreenWithoutView, kActivityNoGame12}, Case{kScreenMatchThreeLevelFile, kActivityNoGame16}}) {
        app.setScreen(c.screen, true);
        EXPECT_EQ(app.activity, c.activity);
        EXPECT_EQ(app.screen, c.screen);
        EXPECT_FALSE(app.transitionRunning);
    }
    // By now this is the last screen of the loop. The request that follows is remembered in
    // requestedScreen but leaves the current screen alone.
    int before = app.screen;
    app.setScreen(kScreenUnused, true);
    EXPECT_EQ(app.screen, before) << "screen 15 does nothing";
    EXPECT_EQ(app.requestedScreen, kScreenUnused);
}

TEST_F(ApplicationScreens, InputIsDroppedWhileATransitionRuns) {
    startOnMainMenu();
    auto* button = static_cast<xuiButton*>(xuiNodeSearchTraversal::findById(&app.rootDocument, xuiKindButton, L"menubutton"));
    ASSERT_NE(button, nullptr);
    app.setScreen(kScreenMissionSummary, false);
    ASSERT_TRUE(app.transitionRunning);
    // A second request during the first fade, so that the menu is the screen in the end. The same
    // pointer event can then be sent during and after the transition: dropped at first, it brings
    // the button to hover once the fade is over.
    app.setScreen(kScreenMainMenu, false);
    app.routeInput(test::pointerEvent(xuiMouseMotion, 150, 120));
    EXPECT_EQ(button->getState(), xuiButtonNormal);
    runUntil([&] { return !app.transitionRunning; });
    app.routeInput(test::pointerEvent(xuiMouseMotion, 150, 120));
    EXPECT_EQ(button->getState(), xuiButtonHover);
}

TEST_F(ApplicationScreens, AFadeThroughBlackWaitsForThePreFadeWait) {
    startOnMainMenu();
    app.setScreen(kScreenMissionSummary, false);
    runUntil([&] { return !app.transitionRunning; });
    // After 0.4 s about 0.1 s of the wait is left and the fade stands at zero. After 0.7 s the
    // wait is used up and the fade has moved on.
    app.preFadeWait = 0.5f;
    app.setScreen(kScreenMainMenu, false);
    run(0.4f);
    EXPECT_GT(app.preFadeWait, 0.0f);
    EXPECT_FLOAT_EQ(app.screenFade.elapsed, 0.0f) << "the fade has not begun";
    run(0.3f);
    EXPECT_FLOAT_EQ(app.preFadeWait, 0.0f);
    EXPECT_GT(app.screenFade.elapsed, 0.0f);
}

TEST_F(ApplicationScreens, AFadeStartedOverAnotherGivesTheFirstViewBack) {
    startOnMainMenu();
    xuiNode* summary = app.missionSummary;
    xuiNode* parent = summary->getParent();
    app.setScreen(kScreenMissionSummary, false);
    // The fade has taken the summary out of its parent for as long as it runs. A second fade
    // therefore has to put that view back before it takes its own, or the summary would be lost to
    // the main document.
    ASSERT_TRUE(app.screenFade.holdsView());
    app.setScreen(kScreenMainMenu, false);
    EXPECT_EQ(summary->getParent(), parent) << "the summary is back in the main document";
    runUntil([&] { return !app.transitionRunning; });
    EXPECT_EQ(app.mainMenu->getParent(), app.mainDocument);
}

// A panel outside every view, as the device panel lies outside the games' views, in the colour
// that the summary's view also shows; the menu covers both while it shows.
class WholeFrameFades : public test::AppFixture {
protected:
    // One point inside the summary's view, which ends at y 500, and one on the panel, which fills
    // y 500 to 600. Both areas have the same colour, so equal pixels mean that the fade treats
    // both alike.
    static constexpr xuiPoint kInView{400, 200};
    static constexpr xuiPoint kOnPanel{400, 550};

    void SetUp() override {
        AppFixture::SetUp();
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
        writeMain(R"xml(<frame id="panel" x="0" y="500" w="800" h="100" color="rgba(30, 90, 150, 255)"/>
<container id="missionsummary" x="0" y="0" w="800" h="500" flags="traverse">
  <frame x="0" y="0" w="800" h="500" color="rgba(30, 90, 150, 255)"/>
</container>
<ost:mainmenu id="mainmenu" x="0" y="0" w="800" h="600" flags="traverse">
  <frame x="0" y="0" w="800" h="600" color="rgba(200, 180, 40, 255)"/>
</ost:mainmenu>)xml");
        app.initialize();
        ASSERT_GT(runUntil([&] { return app.activity == kActivityMainMenu && !app.transitionRunning; }), 0.0f);
        run(0.2f);
    }

    // Every frame of the fade shows the panel as it shows the view.
    void expectPanelFollowsTheView(const char* what) {
        // The limit of 20 frames keeps a fade that never ends from hanging the test; the check
        // after the loop then reports it.
        for (int frame = 0; app.transitionRunning && frame < 20; ++frame) {
            app.runFrame(kFrame);
            EXPECT_EQ(screenPixel(kOnPanel.x, kOnPanel.y), screenPixel(kInView.x, kInView.y)) << what << ", frame " << frame;
        }
        EXPECT_FALSE(app.transitionRunning);
    }
};

TEST_F(WholeFrameFades, ACrossFadeTakesTheWholeFrameOfTheScreenItShows) {
    app.setScreen(kScreenMissionSummary, false);
    ASSERT_EQ(app.renderHook, &vekApplication::crossFadeHook);
    expectPanelFollowsTheView("the cross-fade into the summary");
    // One more frame after the fade, so that the screen shows the summary drawn by itself for the
    // comparison with the captured picture.
    app.runFrame(kFrame);
    gfTexture* captured = app.screenFade.picture.getTexture();
    gfTexture* shown = app.screenTexture->getTexture();
    int differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) differing += test::pixelAt(captured, x, y) != test::pixelAt(shown, x, y);
    // The differing pixels are counted first and checked once, so a mismatch gives a single
    // failure with its size instead of one for each of the 480,000 pixels.
    EXPECT_EQ(differing, 0) << "the captured picture is the frame the screen then shows";
}

TEST_F(WholeFrameFades, AFadeThroughBlackDarkensTheWholeFrame) {
    app.setScreen(kScreenMissionSummary, false);
    runUntil([&] { return !app.transitionRunning; });
    // Fades the screen already shown, so the summary and the panel have to darken together from
    // the same colour.
    app.fadeOutScreen(kScreenMissionSummary, 0.5f);
    ASSERT_EQ(app.renderHook, &vekApplication::blackFadeHook);
    expectPanelFollowsTheView("the summary's fade through black");
}

TEST_F(ApplicationScreens, SettingTheCurrentActivityAgainDoesNothing) {
    startOnMainMenu();
    // Cleared first, so that any redraw asked for by the repeated call would show up in the check.
    app.rootDocument.clearInvalidRegion();
    app.setActivity(kActivityMainMenu);
    EXPECT_FALSE(app.rootDocument.hasInvalidRegion());
}

}  // namespace
}  // namespace vek
