/*
 * Checks how the application reads music.txt into its scene-to-track map and how it keeps the
 * current music theme. The fixture writes a document with one player and five tracks, plus a list
 * that is partly malformed on purpose. Starting the application is left to the tests, so a test
 * can still remove or replace the list before it is read. The last test skips the start and calls
 * the loader directly, comparing what it prints.
 */
#include "Random.h"
#include "appFixture.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"

namespace vek {
namespace {

class Music : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
        writeMain(R"xml(<ost:mainmenu id="mainmenu" flags="traverse"/><musicplayer id="music"/>
<musictrack name="mainmenu"/><musictrack name="eyespy1"/><musictrack name="eyespy2"/>
<musictrack name="minigametheme"/><musictrack name="lakesong"/>)xml");
        // One line for each rule of the parser: a plain pair, a padded pair, a second equals sign,
        // no equals sign, and an end without a newline.
        write("music.txt", "lake=lakesong\n mill = eyespy1 \na=b=c\nno equals here\nlast=eyespy2");
    }

    std::wstring playing() {
        xuiMusicTrack* t = app.musicPlayer ? app.musicPlayer->getCurrentTrack() : nullptr;
        if (!t) t = app.musicPlayer ? app.musicPlayer->getNextTrack() : nullptr;
        return t ? t->getName() : L"";
    }
};

TEST_F(Music, TheListMapsScenesToTracksAsWritten) {
    app.initialize();
    EXPECT_EQ(app.sceneMusic[L"lake"], L"lakesong");
    EXPECT_EQ(app.sceneMusic[L" mill "], L" eyespy1 ") << "nothing is trimmed";
    EXPECT_EQ(app.sceneMusic[L"a"], L"b=c");
    EXPECT_EQ(app.sceneMusic[L"last"], L"eyespy2") << "a last line without its end counts";
    EXPECT_EQ(app.sceneMusic.count(L"no equals here"), 0u);
}

TEST_F(Music, TheSameThemeTwiceKeepsItsTrack) {
    app.initialize();
    ASSERT_NE(app.musicPlayer, nullptr);
    // The theme is checked only once the start has reached the main menu.
    runUntil([&] { return app.activity == kActivityMainMenu; });
    EXPECT_EQ(app.musicTheme, kThemeMainMenu) << "the menu's theme";
    app.setMusicTheme(kThemeMiniGame);
    EXPECT_EQ(app.musicTheme, kThemeMiniGame);
    app.setMusicTheme(kThemeEyeSpy);
    // Taken before the theme is set again: a second call that chose afresh could replace this
    // track.
    xuiMusicTrack* first = app.musicPlayer->getNextTrack();
    app.setMusicTheme(kThemeEyeSpy);
    EXPECT_EQ(app.musicPlayer->getNextTrack(), first);
}

TEST_F(Music, AScenesOwnTrackCountsAsTheSceneTheme) {
    app.initialize();
    // The name has to be set before the screen changes, so that the list's entry lake=lakesong
    // applies to the scene being entered.
    app.sceneName = L"lake";
    app.setScreen(kScreenEyeSpy, false);
    EXPECT_EQ(app.musicTheme, kThemeEyeSpy);
    app.setMusicTheme(kThemeEyeSpy);
    EXPECT_EQ(app.musicTheme, kThemeEyeSpy);
}

TEST_F(Music, AMissingListLeavesTheMapEmpty) {
    // SetUp has already written the list, so it is removed before initialize() looks for it.
    std::filesystem::remove(folder / "music.txt");
    app.initialize();
    EXPECT_TRUE(app.sceneMusic.empty());
}

// A list that is missing, or has lines that name no scene and track, is told of once, naming
// the file; a sound list says nothing.
TEST_F(Music, AMissingOrDamagedListIsToldOfNamingTheFile) {
    // The damaged list has four lines, but two are reported: the first is a pair and the line of
    // blanks is not counted. The sound list ends its lines with \r\n, which must not count as
    // damage.
    struct Case {
        const char* what;
        const char* bytes;  // null: no file
        const char* said;
    } cases[] = {
        {"missing", nullptr,
         "Vellmarsh: music.txt:\nVellmarsh: it cannot be read; the scenes without a track of their own play the scene theme\n"},
        {"damaged", "lake=lakesong\n\x01\x02\x03\n  \nno equals here\n",
         "Vellmarsh: music.txt:\nVellmarsh: 2 lines name no scene and track, the first \"\x01\x02\x03\"; passed over\n"},
        {"sound", "lake=lakesong\r\nmill=eyespy1\r\n", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "music.txt");
        if (c.bytes) write("music.txt", c.bytes);
        testing::internal::CaptureStderr();
        app.loadMusicList();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.what;
    }
}

}  // namespace
}  // namespace vek
