// The game on its real content and the real display library, with a per-user folder of its own
// and a hand-driven clock, for following the level flow as a player goes through it: frames of
// a fixed length, clicks at screen points, and a new player made through the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "playerFixture.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "vekEditBox.h"
#include "vekOstrel.h"
#include "vekScore.h"
#include "vekTreeChanges.h"
#include "xuiTexture.h"

namespace vek::test {

inline uint32_t gLevelTicks = 1000000;
inline uint32_t levelTicks() { return gLevelTicks; }

class levelFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        display = gfSDLOpenDisplay(0, 0, 32, 0);
        ASSERT_NE(display, nullptr);
        gfvfsMountArchive(L"archive", os::fromUtf8(kGameFolder) + L"/Vellmarsh.z");
        gfvfsSetDefaultMount(L"archive");
        startProgram();
    }

    // The program's start on the folder: its screen, the game data and the players.
    void startProgram() {
        app.display = display;
        app.screenTexture = new xuiTexture(nullptr);
        app.screenTexture->wrap(gfSDLGetRenderTarget());
        gfSDLSetRenderTarget(nullptr);
        app.screenFade.createTextures();
        app.dialogFade.createTextures();
        useFolder();
        app.loadGameData();
        ASSERT_NE(app.map, nullptr);
        ASSERT_NE(app.devicePanel, nullptr);
        ASSERT_NE(app.scoreKeeper, nullptr);
        app.scoreKeeper->setClock(levelTicks);
        // As after the splash sequence: the main menu, its activity entered once it has faded in.
        app.setScreen(kScreenMainMenu, false);
        settle();
    }

    // The program ends as a quit ends it, and starts again on the same folder. Without the
    // quit's save it ends as a killed program does: the folder keeps what play last wrote.
    void restartProgram(bool quitSave = true) {
        if (quitSave) {
            app.quitRequested = true;
            app.savePlayer(true);
        }
        app.shutdown();
        game.emplace();
        startProgram();
    }

    void TearDown() override {
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
    }

    void useFolder() {
        app.options.setDataFolder(folder.wide());
        app.fileVersionText = L"V1.0.0.0";
        app.options.versionText = L"V1.0.0.0";
    }

    // One frame as the main loop runs it, with the changes asked for during the pass.
    void frame() {
        app.runFrame(kFrame);
        vekTreeChanges::apply();
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) frame();
    }
    // Frames until done holds; false after maxSeconds.
    bool runUntil(const std::function<bool()>& done, float maxSeconds = 30.0f) {
        for (float t = 0.0f; t <= maxSeconds; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // No screen fade and no dialog transition runs any more.
    bool settle(float maxSeconds = 30.0f) {
        return runUntil([this] { return !app.transitionRunning; }, maxSeconds);
    }

    void send(int type, xuiPoint p) { app.routeInput(pointerEvent(type, p.x, p.y)); }
    void click(xuiPoint p) {
        gLevelTicks += 5000;
        gfSDLMoveMouse(p.x, p.y);
        send(xuiMouseMotion, p);
        send(xuiMouseButtonDown, p);
        send(xuiMouseButtonUp, p);
        run(3 * kFrame);
    }
    static xuiPoint middleOf(xuiControl* control) {
        xuiRect r = control->absoluteBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // A new player made where Play asks for one, and the adventure that follows.
    void newPlayer(const std::wstring& name) {
        app.onCommand(L"adventureBtn");
        settle();
        for (wchar_t c : name) {
            xuiEvent ev = keyPressEvent(0, static_cast<uint8_t>(c));
            app.editBox->handleEvent(&ev);
            app.editBox->render(nullptr);
        }
        app.onCommand(L"newPlayerOkBtn");
        settle();
    }

    scratchFolder folder;
    gfDisplay* display = nullptr;
    // The program in place; a restart makes a new one where the old one was.
    std::optional<vekOstrel> game{std::in_place};
    vekOstrel& app = *game;
};

}  // namespace vek::test
