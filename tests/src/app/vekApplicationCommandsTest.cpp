/*
 * Sends command ids straight to the application and checks what they change: which dialogs are
 * drawn, the location kind, the volumes, and the flags of the nodes tied to a button. The fixture
 * writes a main document of small dialogs, starts the application on it and waits for the
 * transition to end. A dialog test then sends a command, runs frames until no transition runs and
 * reads the render flag of the dialog's content. The button test loads a document of its own
 * instead.
 */
#include <cstring>
#include <cwchar>

#include "appFixture.h"
#include "audio.h"
#include "xuiAudioSystem.h"
#include "vekAllButton.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "pointerEvent.h"
#include "xuiContainer.h"

namespace vek {
namespace {

// Every dialog here has a content of its own, so that opening shows and closing hides it.
std::string dialogs(std::initializer_list<const char*> ids) {
    // For "helpDlg1" this gives a container "c_helpDlg1" and a leave dialog "helpDlg1" whose
    // overlay is that container; shown() relies on the "c_" prefix.
    std::string text;
    for (const char* id : ids) {
        text += std::string("<container id=\"c_") + id + "\" w=\"100\" h=\"50\" flags=\"traverse\"/>";
        text += std::string("<ost:leavedialog id=\"") + id + "\" overlay=\"c_" + id + "\"/>";
    }
    return text;
}

class Commands : public test::AppFixture {
protected:
    void SetUp() override {
        // The base set-up empties the folder and mounts it, so the documents can only be written
        // after it.
        AppFixture::SetUp();
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
        writeMain(std::string(R"xml(<ost:mainmenu id="mainmenu" flags="traverse"/>)xml") +
                  dialogs({"menuDialog", "restartGameDlg", "leaveGameDlg", "mainOverlayDlg1", "mainOverlayDlg2",
                           "helpDlg1", "helpDlg2", "helpDlg4", "helpDlg11", "mainOptionsDlg", "highScoreDlg"}));
        app.initialize();
        runUntil([&] { return !app.transitionRunning; });
    }

    bool shown(const char* id) {
        // The first lookup guards the second: a content that is not in the document counts as not
        // shown instead of being dereferenced. Widening the id character by character is enough
        // because the ids are ASCII.
        return app.findNodeByIdAndKind(std::wstring(L"c_") + std::wstring(id, id + strlen(id)), xuiKindContainer,
                                       &app.rootDocument) &&
               app.findNodeByIdAndKind(std::wstring(L"c_") + std::wstring(id, id + strlen(id)), xuiKindContainer,
                                       &app.rootDocument)
                   ->hasFlags(xuiFlagRender);
    }
    // The condition is tested before the first frame, so this returns at once when the command
    // started no transition.
    void settle() { runUntil([&] { return !app.transitionRunning; }); }
};

TEST_F(Commands, DialogCommandsOpenAndCloseTheirDialogs) {
    struct Step {
        const wchar_t* command;
        std::vector<const char*> open;
        std::vector<const char*> closed;
    };
    // The steps share one application and build on each other: the dialog a step closes was opened
    // by an earlier step or by the calls below. Help page 4, for instance, is opened from page 2,
    // left for page 11, reached again and then closed.
    std::vector<Step> steps = {
        {L"pdaMenuBtn", {"menuDialog"}, {}},
        {L"menuResumeGameBtn", {}, {"menuDialog"}},
        {L"instructionsBtn1", {"mainOverlayDlg1"}, {}},
        {L"nextInstructionsBtn1", {"mainOverlayDlg2"}, {"mainOverlayDlg1"}},
        {L"prevInstructionsBtn1", {"mainOverlayDlg1"}, {"mainOverlayDlg2"}},
        {L"mainOverlayDoneBtn1", {}, {"mainOverlayDlg1"}},
        {L"nextHelpBtn2", {"helpDlg4"}, {"helpDlg2"}},
        {L"nextHelpBtn4", {"helpDlg11"}, {"helpDlg4"}},
        {L"prevHelpBtn11", {"helpDlg4"}, {"helpDlg11"}},
        {L"helpDoneBtn4", {}, {"helpDlg4"}},
        {L"restartGameNoBtn", {}, {"restartGameDlg"}},
        {L"highScoreCloseBtn", {}, {"highScoreDlg"}},
    };
    // No step opens these three, so they are opened here without a fade; otherwise their closing
    // steps would pass on dialogs that were never shown.
    app.openDialog(kDlgRestartGame, 1, 0.0f);
    app.openDialog(kDlgHighScore, 1, 0.0f);
    app.openDialog(kDlgHelp2, 1, 0.0f);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << std::string(step.command, step.command + wcslen(step.command)));
        app.onCommand(step.command);
        settle();
        for (const char* id : step.open) EXPECT_TRUE(shown(id)) << id;
        for (const char* id : step.closed) EXPECT_FALSE(shown(id)) << id;
    }
}

TEST_F(Commands, TheMenuModesSetTheLocationKind) {
    // Kind 0 comes last, after 2, so it has to be set and cannot pass as a value left untouched.
    for (auto [command, kind] : {std::pair{L"menuPlaceModeBtn", 1}, std::pair{L"menuSpotDifferenceModeBtn", 2},
                                 std::pair{L"menuNormalModeBtn", 0}}) {
        app.onCommand(command);
        EXPECT_EQ(app.locationKind, kind);
    }
}

TEST_F(Commands, LeavingTheMenuAsksFirstUnlessThePlayerChoseNotTo) {
    app.onCommand(L"menuMainMenuBtn");
    // Read before any frame runs, while the wait is still whole.
    EXPECT_FLOAT_EQ(app.preFadeWait, 0.1f);
    settle();
    EXPECT_TRUE(shown("leaveGameDlg"));
    app.onCommand(L"leaveGameNoBtn");
    settle();
    EXPECT_FALSE(shown("leaveGameDlg"));
}

TEST_F(Commands, UnknownAndEmptyIdsDoNothing) {
    app.onCommand(L"noSuchCommand");
    app.onCommand(L"");
    app.onCommand(L"helpDoneBtn3");  // a page the table has no dialog for
    EXPECT_EQ(app.dialogState, 0);
}

TEST_F(Commands, CancellingTheOptionsPutsTheStoredVolumesBack) {
    xuiAudioSystem::start(95, 75);
    // The stored volumes differ from each other, from the starting 95 and 75 and from the live 90,
    // so a swapped or skipped restore shows.
    app.options.musicVolume = 30;
    app.options.soundVolume = 20;
    app.setMusicVolume(90);
    app.setSoundVolume(90);
    app.onCommand(L"optionsCancelBtn");
    EXPECT_EQ(audio::engine().streamVolume(), 30);
    EXPECT_EQ(audio::engine().sampleVolume(), 20);
    xuiAudioSystem::stop();
}

// A command button without an id still switches its nodes; the options button keeps its underlay drawn.
TEST_F(Commands, ButtonsSwitchTheirNodesAndSendTheirId) {
    writeMain(R"xml(<container id="under" w="50" h="50"/><container id="over" w="50" h="50" flags="traverse"/>
<container id="parent" w="400" h="100">
  <ost:allbutton id="plain" underlay="under" overlay="over" w="100" h="20" center="true"/>
  <ost:allbutton id="options" value="optionsBtn" underlay="under" w="100" h="20"/>
</container>)xml");
    // Replaces the document bound in the set-up, so the nodes are looked up only after this call.
    app.loadMainDocument();
    auto* plain = static_cast<vekAllButton*>(app.findNodeByIdAndKind(L"plain", vekKindAllButton, app.mainDocument));
    auto* options = static_cast<vekAllButton*>(app.findNodeByIdAndKind(L"options", vekKindAllButton, app.mainDocument));
    xuiNode* under = app.findNodeByIdAndKind(L"under", xuiKindContainer, app.mainDocument);
    xuiNode* over = app.findNodeByIdAndKind(L"over", xuiKindContainer, app.mainDocument);
    ASSERT_TRUE(plain && options && under && over);
    // (400 - 100) / 2 = 150, from the parent's and the button's widths.
    EXPECT_EQ(plain->bounds().x, 150) << "centred in its parent";
    EXPECT_EQ(plain->getTarget(), &app);
    plain->onClick();
    EXPECT_FALSE(under->hasFlags(xuiFlagRender));
    EXPECT_TRUE(over->hasFlags(xuiFlagRender | xuiFlagEvents));
    // The first click took the render flag from this shared underlay; it is given back so that the
    // checks below see only what the options button does.
    under->setFlags(xuiFlagsAll);
    options->onClick();
    EXPECT_TRUE(under->hasFlags(xuiFlagRender)) << "the options keep the menu drawn";
    EXPECT_FALSE(under->hasFlags(xuiFlagEvents));
}

}  // namespace
}  // namespace vek
