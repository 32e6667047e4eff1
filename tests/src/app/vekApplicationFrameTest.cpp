/*
 * Drives a whole application, built from a small document written to the test folder, through
 * frames, pointer input and window activation. Both fixtures write their pictures and documents
 * first, initialize the application and run frames until the start's transition ends, so a test
 * begins on a settled screen. The first fixture's tests look at flags and options, such as what a
 * deactivation pauses and when a deferred one takes effect. The second compares screen pixels
 * before and after a repaint.
 */
#include <functional>

#include "appFixture.h"
#include "pointerEvent.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiImage.h"
#include "xuiMusicPlayer.h"

namespace vek {
namespace {

class ApplicationFrame : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        writePicture("pic.png", 24, 24);
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
        // The places matter to the tests: "go" covers x 100 to 200 and y 100 to 140, "off" the
        // same height from x 300, and the 24 by 24 minimize picture at 770, 6 contains the point
        // 775, 10.
        writeMain(R"xml(<texture id="pic" uri="pic.png"/>
<ost:mainmenu id="mainmenu" x="0" y="0" w="800" h="600" flags="traverse">
  <ost:allbutton id="go" x="100" y="100" w="100" h="40"/>
  <ost:allbutton id="off" x="300" y="100" w="100" h="40" disabled="true"/>
</ost:mainmenu>
<container id="missionsummary" w="800" h="600" flags="traverse"/>
<image id="minimize" tex="pic" x="770" y="6"/>
<cursor id="cursor"/>)xml");
        app.initialize();
        // A deactivation during a transition is deferred, so the start's own has to be over before
        // a test begins.
        runUntil([&] { return !app.transitionRunning; });
        ASSERT_NE(app.cursor, nullptr);
    }
};

TEST_F(ApplicationFrame, TheCursorFollowsWhatIsUnderTheMouse) {
    struct Case {
        int x, y;
        const wchar_t* shape;
    };
    // The points lie on the enabled button, on the disabled one, and on the menu where there is no
    // button.
    for (Case c : {Case{150, 120, L"hand"}, Case{350, 120, L"arrow"}, Case{10, 500, L"arrow"}}) {
        app.updateCursorAt(c.x, c.y);
        EXPECT_EQ(app.cursor->getSystemCursorName(), c.shape);
    }
}

// The cursor is written inside the document, yet after binding it has no parent and a search of
// the document misses it; the application's own pointer is the way to reach it.
TEST_F(ApplicationFrame, TheCursorTakesNoPartInTheDocument) {
    EXPECT_EQ(app.cursor->getParent(), nullptr);
    EXPECT_EQ(app.findNodeByKind(xuiKindCursor, app.mainDocument), nullptr);
}

TEST_F(ApplicationFrame, TheTimeStepIsClampedToATenthOfASecond) {
    app.runFrame(2.0f);
    EXPECT_FLOAT_EQ(app.frameTime, 0.1f);
    app.runFrame(-1.0f);
    EXPECT_FLOAT_EQ(app.frameTime, 0.0f);
}

TEST_F(ApplicationFrame, TheMinimizeButtonLeavesFullScreenWhateverTheInput) {
    app.options.fullscreen = true;
    // Motion alone is enough, no press is needed: any input over the picture leaves full screen.
    app.routeInput(test::pointerEvent(xuiMouseMotion, 775, 10));
    EXPECT_FALSE(app.options.fullscreen);
    app.options.fullscreen = false;
    app.routeInput(test::pointerEvent(xuiMouseButtonDown, 775, 10));
    EXPECT_FALSE(app.options.fullscreen) << "in a window the button is not there";
}

TEST_F(ApplicationFrame, FullScreenShowsTheMinimizeButtonAndIsKept) {
    app.setFullscreen(true);
    EXPECT_TRUE(app.minimizeButton->hasFlags(xuiFlagRender));
    // A fresh options object read from the same file shows that the change was written to disk,
    // not just held in memory.
    vekOptions back;
    back.load(app.options.filePath);
    EXPECT_TRUE(back.fullscreen);
    app.setFullscreen(false);
    EXPECT_FALSE(app.minimizeButton->hasFlags(xuiFlagRender));
}

TEST_F(ApplicationFrame, DeactivationPausesTheViewAndActivationResumesIt) {
    app.setScreen(kScreenMissionSummary, true);
    runUntil([&] { return !app.transitionRunning; });
    ASSERT_EQ(app.activity, kActivityMissionSummary);
    app.deactivate();
    // The repeat is deliberate: two deactivations in a row are undone by one activation.
    app.deactivate();
    EXPECT_TRUE(app.pausedByDeactivation);
    EXPECT_FALSE(app.missionSummary->hasFlags(xuiFlagEvents));
    EXPECT_TRUE(app.missionSummary->hasFlags(xuiFlagRender)) << "a paused view stays drawn";
    app.activate();
    EXPECT_FALSE(app.pausedByDeactivation);
    EXPECT_TRUE(app.missionSummary->hasFlags(xuiFlagEvents));
}

TEST_F(ApplicationFrame, ADeactivationDuringAFadeIsRepeatedAfterIt) {
    app.setScreen(kScreenMissionSummary, true);
    app.deactivate();
    EXPECT_TRUE(app.deactivationDeferred);
    EXPECT_FALSE(app.pausedByDeactivation);
    runUntil([&] { return !app.transitionRunning; });
    // The fade's end does not pause by itself in this check; one more frame gives the deferred
    // deactivation its chance to run.
    app.runFrame(0.1f);
    EXPECT_TRUE(app.pausedByDeactivation);
}

TEST_F(ApplicationFrame, AnActivationCancelsADeactivationStillWaiting) {
    app.setScreen(kScreenMissionSummary, true);
    app.deactivate();
    app.activate();
    EXPECT_FALSE(app.deactivationDeferred);
    runUntil([&] { return !app.transitionRunning; });
    app.runFrame(0.1f);
    EXPECT_FALSE(app.pausedByDeactivation);
}

TEST_F(ApplicationFrame, ADeactivationUnderADialogPausesOnlyTheMusicAndTheMusicComesBack) {
    // Set by hand to stand for an open dialog, so none has to be in the document.
    app.dialogState = 2;
    app.deactivate();
    EXPECT_FALSE(app.pausedByDeactivation);
    EXPECT_TRUE(app.musicPausedByDeactivation);
    app.activate();
    EXPECT_FALSE(app.musicPausedByDeactivation);
}

TEST_F(ApplicationFrame, AHookThatDrawsItselfKeepsTheInvalidRegionForLater) {
    app.rootDocument.invalidateAll();
    // Returning false tells the frame that the hook has done the drawing, so the invalid region
    // must survive until a frame without the hook repaints it.
    app.renderHook = [](xuiRenderContext*, vekApplication*, vekEvent*, float) { return false; };
    app.runFrame(0.1f);
    EXPECT_TRUE(app.rootDocument.hasInvalidRegion());
    app.renderHook = nullptr;
    app.runFrame(0.1f);
    EXPECT_FALSE(app.rootDocument.hasInvalidRegion());
}

// A translucent panel over nothing opaque (as the device panel lies below a mini-game), a
// piece on it and a translucent veil over both.
class ApplicationRepaint : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        writePicture("red.png", 40, 40, 0xFFCC2020u);
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
        // Siblings paint in document order, so the piece lies between the panel and the veil.
        writeMain(R"xml(<texture id="red" uri="red.png"/>
<ost:mainmenu id="mainmenu" x="0" y="0" w="800" h="600" flags="traverse"/>
<frame id="panelback" x="0" y="400" w="800" h="200" color="rgba(40, 60, 80, 200)"/>
<image id="piece" tex="red" x="100" y="420"/>
<frame id="veil" x="0" y="400" w="800" h="200" color="rgba(0, 0, 0, 150)"/>)xml");
        app.initialize();
        runUntil([&] { return !app.transitionRunning; });
        piece = static_cast<xuiImage*>(app.findNodeByIdAndKind(L"piece", xuiKindImage, app.mainDocument));
        ASSERT_NE(piece, nullptr);
        run(0.2f);
    }

    xuiImage* piece = nullptr;
};

TEST_F(ApplicationRepaint, ARepaintedPlaceShowsWhatTheFirstFrameShowedThere) {
    // Lies on the panel and the veil, clear of the piece (x 100 to 140) and of the rectangle
    // repainted below (x 300 to 340).
    const xuiPoint untouched{600, 430};
    struct Case {
        const char* what;
        xuiPoint spot;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a piece carried away leaves no copy of itself", {110, 430}, [&] { piece->setPosition(500, 100); }},
        {"a place repainted again and again keeps its shade", {310, 430},
         [&] {
             for (int i = 0; i < 5; ++i) {
                 // Contains the spot 310, 430. If a repaint did not start from a cleared
                 // background, each of the five would lay the translucent colours on once more and
                 // darken it.
                 app.rootDocument.addInvalidRect({300, 420, 40, 20});
                 app.runFrame(kFrame);
             }
         }},
    };
    uint32_t panel = screenPixel(untouched.x, untouched.y);
    for (const Case& c : cases) {
        c.change();
        run(0.2f);
        EXPECT_EQ(screenPixel(c.spot.x, c.spot.y), panel) << c.what;
        EXPECT_EQ(screenPixel(untouched.x, untouched.y), panel) << c.what;
    }
}

}  // namespace
}  // namespace vek
