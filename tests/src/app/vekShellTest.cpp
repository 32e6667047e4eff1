#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <vector>

#include <cstdlib>

#include "gf.h"
#include "gfvfs.h"
#include "playerFixture.h"
#include "testPaths.h"
#include "vekApplication.h"
#include "vekShell.h"
#include "audio.h"
#include "xuiAudioLock.h"

namespace vek {
namespace {

// The shell reads and writes the user's options: each run gets a per-user folder of its own, so
// that no run sees what an earlier one (or the user) saved.
struct PrivateDataHome {
    // The variable holds for the whole process, so it must be set before an application or shell
    // looks for its data folder.
    PrivateDataHome() { setenv("XDG_DATA_HOME", folder.path.c_str(), 1); }
    ~PrivateDataHome() { unsetenv("XDG_DATA_HOME"); }
    test::scratchFolder folder;
};

// An application that records what the shell asks of it and plays a script of events, one
// pushed per frame, so that every event passes through the real display library's queue.
class RecordingApplication : public vekApplication {
public:
    std::vector<std::string> calls;
    std::vector<gfEvent> script;
    std::vector<xuiEvent> routed;
    int frames = 0;

    bool initialize() override {
        calls.push_back("initialize");
        return true;
    }
    void shutdown() override { calls.push_back("shutdown"); }
    void frameTick() override {
        ++frames;
        // The count was raised just above, so frame n pushes script[n - 1]. Once the script is
        // used up frames go on without new events, so a script has to end with a quit for the loop
        // to finish.
        if (frames <= static_cast<int>(script.size())) gfSDLPushEvent(&script[frames - 1]);
        vekApplication::frameTick();
    }
    // Input is recorded and goes no further, so no view has to exist to receive it.
    void routeInput(const xuiEvent& event) override { routed.push_back(event); }
    void activate() override { calls.push_back("activate"); }
    void deactivate() override { calls.push_back("deactivate"); }
    // The real switch also runs a frame and writes the options; the shell's part is the call.
    void setFullscreen(bool on) override { calls.push_back(on ? "fullscreen" : "windowed"); }
    void savePlayer(bool force) override { calls.push_back(force ? "save" : "save?"); }
};

gfEvent windowMessage(int32_t message, int32_t param) {
    gfEvent e{};
    e.syswm.type = gfSysWM;
    e.syswm.message = message;
    e.syswm.param = param;
    return e;
}

gfEvent quitEvent() {
    gfEvent e{};
    e.type = gfQuit;
    return e;
}

gfEvent keyEvent(int type, int sym) {
    gfEvent e{};
    e.key.type = type;
    e.key.sym = sym;
    e.key.state = type == gfKeyDown;
    return e;
}

// The members are built in the order declared: the private folder is in place before the
// application and the shell, and is removed after both are gone.
struct ShellRun {
    PrivateDataHome home;
    RecordingApplication app;
    vekShell shell{app, test::kDisplayLibrary};
    int result = -1;
    bool mountedWhileRunning = false;
    bool soundWhileRunning = false;
    void play() {
        result = shell.runMainBody();
        // Read after the loop has ended but before teardown, the last moment at which the mounts
        // and the audio should still be up.
        mountedWhileRunning = gfvfsFindMount(L"std") && gfvfsFindMount(L"archive");
        soundWhileRunning = audio::engine().isStarted() && xuiAudioLock::exists();
        shell.teardown();
    }
};

TEST(Shell, StartsRunsFramesAndTearsDownOnQuit) {
    ShellRun run;
    run.app.script = {keyEvent(gfKeyDown, 'a'), quitEvent()};
    run.play();
    EXPECT_EQ(run.result, 0);
    // Stops here if too few calls were recorded, since the indexing below would otherwise run
    // outside the vector.
    ASSERT_GE(run.app.calls.size(), 4u);
    EXPECT_EQ(run.app.calls.front(), "windowed");
    EXPECT_EQ(run.app.calls[1], "initialize");
    // The quit saves the player; the loop ends at the next event, then the teardown runs.
    EXPECT_EQ(run.app.calls[run.app.calls.size() - 2], "save");
    EXPECT_EQ(run.app.calls.back(), "shutdown");
    EXPECT_GE(run.app.frames, 2);
    EXPECT_TRUE(run.app.quitRequested);
    EXPECT_EQ(gfFunctions(), nullptr) << "the display library is unloaded";
    EXPECT_EQ(run.shell.getTimerId(), 0);
    EXPECT_EQ(run.shell.getFileVersionText(), L"V1.0.0.0");
    EXPECT_TRUE(run.mountedWhileRunning) << "the program folder and the archive are mounted";
    EXPECT_EQ(gfvfsFindMount(L"std"), nullptr);
    EXPECT_EQ(gfvfsFindMount(L"archive"), nullptr);
    EXPECT_TRUE(run.soundWhileRunning) << "the audio runs, on no device under the dummy driver";
    EXPECT_FALSE(audio::engine().isStarted());
    EXPECT_FALSE(xuiAudioLock::exists());
    // Two events were played but one arrives as input: the quit is handled by the shell and not
    // routed.
    ASSERT_EQ(run.app.routed.size(), 1u);
    EXPECT_EQ(run.app.routed[0].type, xuiKeyDown);
    EXPECT_EQ(run.app.routed[0].key, 'a');
}

TEST(Shell, WindowMessagesActivateDeactivateAndMaximize) {
    ShellRun run;
    run.app.script = {windowMessage(0x86, 0), windowMessage(0x86, 1), windowMessage(0x112, 0xF032),
                      windowMessage(0x112, 0xF020), windowMessage(0x200, 1), quitEvent()};
    run.play();
    std::vector<std::string> expected = {"windowed", "initialize", "deactivate", "activate",
                                         "fullscreen", "save", "shutdown"};
    // The whole list is compared, so it also shows that the messages with 0xF020 and 0x200 lead to
    // no call at all.
    EXPECT_EQ(run.app.calls, expected);
    EXPECT_TRUE(run.app.routed.empty()) << "window messages are not input";
}

TEST(Shell, TheDrainRemovesQueuedTicksButNoInput) {
    PrivateDataHome home;
    // Input queued behind a pile of ticks must still arrive.
    gfEvent tick{};
    tick.user.type = gfTick;
    tick.user.code = 1;
    struct PilingApplication : RecordingApplication {
        // A local class cannot use the local variables of the function around it, so the event is
        // copied into this member before the run.
        gfEvent tick;
        void frameTick() override {
            // The base class raises the frame count, so this pile is queued once, on the first
            // frame: 25 ticks, the key release, then 25 more.
            if (frames == 0) {
                for (int i = 0; i < 25; ++i) gfSDLPushEvent(&tick);
                gfEvent up = keyEvent(gfKeyUp, 'a');
                gfSDLPushEvent(&up);
                for (int i = 0; i < 25; ++i) gfSDLPushEvent(&tick);
            }
            RecordingApplication::frameTick();
        }
    };
    PilingApplication app;
    app.tick = tick;
    app.script = {tick, quitEvent()};
    vekShell shell(app, test::kDisplayLibrary);
    shell.runMainBody();
    shell.teardown();
    ASSERT_EQ(app.routed.size(), 1u);
    EXPECT_EQ(app.routed[0].type, xuiKeyUp);
    // One frame per queued tick would give over 50, so a count below 10 shows that the surplus
    // ticks were dropped, while the release between them still arrived.
    EXPECT_LT(app.frames, 10) << "50 queued ticks gave " << app.frames << " frames";
}

TEST(Shell, AMissingDisplayLibraryIsReportedAndTheTeardownStillRuns) {
    RecordingApplication app;
    vekShell shell(app, "/nonexistent/libgf.so");
    testing::internal::CaptureStderr();
    EXPECT_EQ(shell.runMainBody(), 1) << "the failure is the program's exit status";
    std::string printed = testing::internal::GetCapturedStderr();
    // The expected text includes the source position of the throw, so an edit that moves it within
    // gf.cpp needs this string changed as well.
    EXPECT_NE(printed.find("Exception: Exception : 'unable to load library' in gf.cpp line 282"),
              std::string::npos)
        << printed;
    shell.teardown();
    // A second teardown must do nothing: the list below holds a single "shutdown". It holds no
    // "initialize" either, because loading the library failed before the application was started.
    shell.teardown();
    std::vector<std::string> expected = {"shutdown"};
    EXPECT_EQ(app.calls, expected);
    EXPECT_EQ(gfFunctions(), nullptr);
}

// A display opened later in the same process gets the size it asks for: the shell's callbacks,
// which fill in its application's size, went with the teardown.
TEST(Shell, TheTeardownTakesBackTheWindowCallbacks) {
    ShellRun run;
    run.app.width = 640;
    run.app.height = 480;
    run.app.script = {quitEvent()};
    run.play();
    gfLoadLibrary(test::kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    ASSERT_NE(gfSDLOpenDisplay(320, 200, 32, 0), nullptr);
    gfTexture* screen = gfSDLGetRenderTarget();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width, 320);
    EXPECT_EQ(screen->height, 200);
    gfUnloadLibrary();
}

TEST(Shell, CallbacksFillTheWindowRecords) {
    vekApplication app;
    gfWindowSettings settings{};
    vekShell::fillWindowSettings(&app, &settings);
    EXPECT_EQ(settings.width, 800);
    EXPECT_EQ(settings.height, 600);
    EXPECT_EQ(settings.bitsPerPixel, 32);
    EXPECT_EQ(settings.mode, 2);
    EXPECT_STREQ(settings.title, "Vellmarsh");
    gfWindowClass windowClass{};
    vekShell::fillWindowClass(nullptr, &windowClass);
    EXPECT_EQ(windowClass.iconId, 102);
    // A timer callback returns the interval until its next call, and 0 would stop the timer; here
    // the 33 passed in must come back.
    EXPECT_EQ(vekShell::postTick(0, 33), 33u) << "the tick callback keeps the timer running";
}

}  // namespace
}  // namespace vek
