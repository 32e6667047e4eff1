/*
 * Drives the application's dialogs on a small document and checks the state, flags, veil alpha and
 * screen pixels they leave. Opening with a time starts a fade that moves on only as frames run, so
 * a test opens, runs frames of 0.1 seconds and then looks; with a time of 0 the effect is
 * immediate. In dialogState 1 is opening, 2 open, 3 closing and 0 closed, and an opening without a
 * fade stays at 1. The dialogs of kDocument differ in what they have: a content with a veil, a
 * veil alone, or a content with a time limit.
 */
#include "appFixture.h"
#include "pointerEvent.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiFrame.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

// A translucent band half over black and half over nothing, a menu, a dialog content with a
// button, a veil and the dialogs that use them.
constexpr const char* kDocument = R"xml(
<frame id="ground" x="0" y="500" w="400" h="100" color="rgba(0, 0, 0, 255)"/>
<frame id="band" x="0" y="500" w="800" h="100" color="rgba(40, 60, 80, 200)"/>
<ost:mainmenu id="mainmenu" x="0" y="0" w="800" h="600" flags="traverse"/>
<frame id="veil" x="0" y="0" w="800" h="600" color="rgba(10, 20, 30, 200)" flags="traverse"/>
<container id="panel" x="0" y="0" w="200" h="100" flags="traverse">
  <frame x="0" y="0" w="200" h="100" color="rgba(255, 0, 0, 255)"/>
  <button id="panelbutton" x="10" y="10" w="50" h="30"/>
</container>
<ost:leavedialog id="menuDialog" overlay="panel" underlay="mainmenu" frame="veil"/>
<ost:leavedialog id="skipPuzzleDlg" frame="veil"/>
<ost:leavedialog id="timedNotice" overlay="panel" time="2"/>)xml";

class ApplicationDialogs : public test::AppFixture {
protected:
    // The base goes first, since it makes and mounts the folder the documents are written to. Both
    // documents must be there before initialize() loads them, and any transition from the start
    // must be over, or the tests would take it for a dialog's.
    void SetUp() override {
        AppFixture::SetUp();
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
        writeMain(kDocument);
        app.initialize();
        ASSERT_NE(app.dialog(kDlgMenu), nullptr);
        runUntil([&] { return !app.transitionRunning; });
        veilFrame = static_cast<xuiFrame*>(app.findNodeByIdAndKind(L"veil", xuiKindFrame, app.mainDocument));
        content = static_cast<xuiControl*>(app.findNodeByIdAndKind(L"panel", xuiKindContainer, app.mainDocument));
        ASSERT_TRUE(veilFrame && content);
    }

    // Both nodes belong to the document and are not freed here. During a fade the content hangs
    // under dialogFade.privateDocument, and the pointer taken at the start still reaches it there.
    xuiFrame* veilFrame = nullptr;
    xuiControl* content = nullptr;
    xuiFrame* veil() { return veilFrame; }
    xuiControl* panel() { return content; }
};

TEST_F(ApplicationDialogs, ContentIsCentredOnTheScreen) {
    // The document puts the panel at 0, 0; (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
    xuiRect where = panel()->bounds();
    EXPECT_EQ(where.x, 300);
    EXPECT_EQ(where.y, 250);
}

TEST_F(ApplicationDialogs, OpeningFadesTheContentInOverThePictureBehind) {
    app.openDialog(kDlgMenu, 2, 0.2f);
    EXPECT_EQ(app.dialogState, 1);
    EXPECT_TRUE(app.transitionRunning);
    EXPECT_EQ(panel()->getParent(), &app.dialogFade.privateDocument) << "the content is captured";
    EXPECT_EQ(veil()->getAlpha(), 0);
    // One frame, half of the 0.2 seconds. The point 350, 300 read below lies in the centred panel
    // but under its button, which ends at y 289, so the panel's red is what shows there.
    run(0.1f);
    // Half way: the content's picture at half its alpha over the background and the veil.
    uint32_t half = screenPixel(350, 300);
    EXPECT_NE(half, 0xFFFF0000u);
    run(0.2f);
    EXPECT_FALSE(app.transitionRunning);
    EXPECT_EQ(app.dialogState, 2);
    EXPECT_EQ(veil()->getAlpha(), 128) << "veil kind 2 ends at half";
    EXPECT_EQ(panel()->getParent(), app.mainDocument);
    EXPECT_TRUE(panel()->hasFlags(xuiFlagRender | xuiFlagEvents));
    // One more frame, because the screen still has to be drawn with the content back in the main
    // document.
    run(0.1f);
    EXPECT_EQ(screenPixel(350, 300) & 0x00FFFFFFu, 0x00FF0000u) << "the content is drawn as itself";

    app.closeDialog(kDlgMenu, 0.15f);
    EXPECT_EQ(app.dialogState, 3);
    run(0.3f);
    EXPECT_EQ(app.dialogState, 0);
    EXPECT_EQ(veil()->getAlpha(), 0) << "and at nothing once closed";
    EXPECT_FALSE(panel()->hasFlags(xuiFlagRender));
}

TEST_F(ApplicationDialogs, ThePictureBehindAnOpeningDialogIsTheWholeFrame) {
    run(0.2f);
    // The black ground lies under the left 400 pixels of the band only. Both points are below the
    // centred content, which ends at y 349, so they show just the picture behind and the veil. A
    // picture that kept the band's translucency could differ between them.
    const xuiPoint overBlack{200, 550}, overNothing{600, 550};
    ASSERT_EQ(screenPixel(overBlack.x, overBlack.y), screenPixel(overNothing.x, overNothing.y));
    app.openDialog(kDlgMenu, 2, 0.2f);
    // The count keeps a fade that never ends from hanging the test; the check after the loop then
    // reports it.
    for (int frame = 0; app.transitionRunning && frame < 10; ++frame) {
        app.runFrame(kFrame);
        EXPECT_EQ(screenPixel(overBlack.x, overBlack.y), screenPixel(overNothing.x, overNothing.y)) << "frame " << frame;
    }
    EXPECT_FALSE(app.transitionRunning);
}

TEST_F(ApplicationDialogs, TheVeilEndsAsItsKindSays) {
    struct Case {
        int kind;
        int alphaOpen;  // -1: unchanged
        // Looked at for kinds 8 and 9 only, which show the veil by its render flag and leave its
        // alpha alone.
        bool shownOpen;
    };
    for (Case c : {Case{1, -1, false}, Case{3, 191, false}, Case{4, 128, false}, Case{5, 191, false},
                   Case{8, 200, true}, Case{9, 200, true}}) {
        SCOPED_TRACE(c.kind);
        // 200 is neither of the end values 128 and 191, so an untouched alpha can be told from one
        // that was faded.
        veil()->setAlpha(200);
        // Hidden beforehand, so that a render flag found after the opening was set by the opening.
        veil()->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        app.openDialog(kDlgSkipPuzzle, c.kind, 0.2f);  // no content: no transition
        EXPECT_EQ(app.dialogState, 1) << "without content nothing fades";
        app.closeDialog(kDlgSkipPuzzle, 0.0f);
        app.openDialog(kDlgMenu, c.kind, 0.2f);
        run(0.3f);
        ASSERT_EQ(app.dialogState, 2);
        EXPECT_EQ(veil()->getAlpha(), c.alphaOpen < 0 ? 200 : c.alphaOpen);
        if (c.kind >= 8) EXPECT_EQ(veil()->hasFlags(xuiFlagRender), c.shownOpen);
        app.closeDialog(kDlgMenu, 0.15f);
        run(0.3f);
        EXPECT_EQ(app.dialogState, 0);
        if (c.kind >= 8) EXPECT_FALSE(veil()->hasFlags(xuiFlagRender));
    }
}

TEST_F(ApplicationDialogs, WithoutATimeADialogOpensAndClosesAtOnce) {
    app.openDialog(kDlgMenu, 2, 0.0f);
    EXPECT_EQ(app.dialogState, 1) << "opened, no transition to finish";
    EXPECT_FALSE(app.transitionRunning);
    EXPECT_TRUE(panel()->hasFlags(xuiFlagRender));
    app.closeDialog(kDlgMenu, 0.0f);
    EXPECT_EQ(app.dialogState, 0);
    EXPECT_FALSE(panel()->hasFlags(xuiFlagRender));
}

// The in-game menu opens over every game while it covers one view: the view comes back with
// the closing only when it was shown at the opening.
TEST_F(ApplicationDialogs, ClosingGivesTheCoveredViewBackOnlyWhenItWasShown) {
    xuiNode* covered = app.dialog(kDlgMenu)->getUnderlay();
    ASSERT_NE(covered, nullptr);
    // Used as a mask too, since the node carries other flags, such as traverse, that this test
    // does not judge.
    constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        vekApplication::showNode(covered, shown);
        app.openDialog(kDlgMenu, 2, 0.0f);
        EXPECT_EQ(covered->hasFlags(xuiFlagRender), shown) << "kept drawn, or hidden";
        EXPECT_FALSE(covered->hasFlags(xuiFlagEvents)) << "frozen while the dialog is open";
        app.closeDialog(kDlgMenu, 0.0f);
        // A view hidden at the opening must get none of the three flags back, or the main menu
        // would appear over the game that was running.
        EXPECT_EQ(covered->getFlags() & kShown, shown ? kShown : 0);
    }
}

TEST_F(ApplicationDialogs, ClosingAtOnceWhileOpeningEndsTheTransition) {
    app.openDialog(kDlgMenu, 2, 0.2f);
    app.closeDialog(kDlgMenu, 0.0f);
    EXPECT_EQ(app.dialogState, 0);
    EXPECT_FALSE(app.transitionRunning);
    EXPECT_EQ(panel()->getParent(), app.mainDocument);
    // Longer than the 0.2 seconds of the abandoned opening, so an end still pending would have
    // come by now.
    run(0.3f);
    EXPECT_EQ(app.dialogState, 0) << "no late end reports it open";
}

TEST_F(ApplicationDialogs, APreFadeWaitHoldsTheOpening) {
    app.preFadeWait = 0.5f;
    app.openDialog(kDlgMenu, 1, 0.2f);
    // Still inside the wait of 0.5 seconds, so the dialog counts as opening while its fade has not
    // moved.
    run(0.4f);
    EXPECT_EQ(app.dialogState, 1);
    EXPECT_FLOAT_EQ(app.dialogFade.elapsed, 0.0f);
    // Now at 0.9 seconds, past the wait and the fade together (0.5 + 0.2 = 0.7).
    run(0.5f);
    EXPECT_EQ(app.dialogState, 2);
}

TEST_F(ApplicationDialogs, MissingDialogsChangeNothing) {
    app.openDialog(kDlgLeaveGame, 1, 0.2f);
    EXPECT_EQ(app.dialogState, 0);
    // Set by hand to open, so that a close which wrongly went ahead would show as a change.
    app.dialogState = 2;
    app.closeDialog(kDlgLeaveGame, 0.15f);
    EXPECT_EQ(app.dialogState, 2);
}

TEST_F(ApplicationDialogs, ATimedDialogClosesItself) {
    auto* notice = static_cast<vekLeaveDialog*>(
        app.findNodeByIdAndKind(L"timedNotice", vekKindLeaveDialog, app.mainDocument));
    ASSERT_NE(notice, nullptr);
    notice->openTimed();
    EXPECT_TRUE(notice->isOpen());
    // The document gives this dialog 2 seconds; the checks stand at 1.9 and 2.1, on either side of
    // it.
    run(1.9f);
    EXPECT_TRUE(notice->isOpen());
    run(0.2f);
    EXPECT_EQ(notice->getState(), vekLeaveDialog::kClosed);
    EXPECT_FALSE(panel()->hasFlags(xuiFlagRender));
}

TEST_F(ApplicationDialogs, AButtonUnderTheRestingPointerShowsHoveredWhenTheDialogOpens) {
    // Centred, the button covers x 310 to 359 and y 260 to 289. No motion event is sent to the
    // application, so the hover has to come from the opening itself.
    gfSDLMoveMouse(320, 270);  // inside the panel's button once the panel is centred
    app.openDialog(kDlgMenu, 1, 0.0f);
    auto* button = static_cast<xuiButton*>(xuiNodeSearchTraversal::findById(panel(), xuiKindButton, L"panelbutton"));
    ASSERT_NE(button, nullptr);
    int x = 0, y = 0;
    gfSDLGetMouseState(&x, &y);
    // The state is judged only where the display reports the pointer at the place it was moved to.
    if (x == 320 && y == 270) EXPECT_EQ(button->getState(), xuiButtonHover);
}

}  // namespace
}  // namespace vek
