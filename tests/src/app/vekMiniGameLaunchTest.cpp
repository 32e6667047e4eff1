// Launching a level's mini-game by its file's extension, and playing a place by its kind.
#include <gtest/gtest.h>

#include "appFixture.h"
#include "vekLevel.h"
#include "vekPlayerProfile.h"

namespace vek {
namespace {

// Lends the application a profile and a level that live in the fixture, so a test can set the
// inputs of a launch and read back what the launch changed in them.
class MiniGameLaunch : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app.currentProfile = &profile;
        app.currentLevel = &level;
    }
    void TearDown() override {
        // Both pointers aim at members of this fixture, so they are cleared before the base
        // teardown handles the application.
        app.currentProfile = nullptr;
        app.currentLevel = nullptr;
        AppFixture::TearDown();
    }
    vekPlayerProfile profile;
    vekLevel level;
};

// No game view is in this document, so each loader loads nothing: the screen is still asked
// for, and a screen without a view is made current without a fade.
TEST_F(MiniGameLaunch, EachExtensionRequestsItsGamesScreen) {
    struct Row {
        const wchar_t* file;
        int screen, activity;
    };
    // Two extensions may share a game: "b.tam" and "a.mtg" both end on the match-three screen.
    const Row kRows[] = {
        {L"a.tgl", kScreenTileGame, kActivityTileGame},     {L"a.trg", kScreenTileRotGame, kActivityTileRotGame},
        {L"a.jsw", kScreenJigSaw, kActivityJigSaw},         {L"a.wsg", kScreenWordSearch, kActivityWordSearch},
        {L"a.m2g", kScreenMatchTwo, kActivityMatchTwo},     {L"a.mtg", kScreenMatchThree, kActivityMatchThree},
        {L"b.tam", kScreenMatchThree, kActivityMatchThree}, {L"a.pog", kScreenPlaceGame, kActivityPlaceGame},
        {L"a.bpg", kScreenBlockPuzzle, kActivityBlockPuzzle},
    };
    for (const Row& row : kRows) {
        // Each row starts from the map with the flag off and a leftover score of 55, so the checks
        // below show that this launch set the flag and zeroed the score, not the row before it.
        app.setScreen(kScreenMap, false);
        profile.isminigame = false;
        profile.minigamescore = 55;
        level.minigame = row.file;
        app.launchMiniGame();
        EXPECT_EQ(app.requestedScreen, row.screen) << row.file;
        EXPECT_EQ(app.activity, row.activity) << row.file;
        EXPECT_TRUE(profile.isminigame) << row.file;
        EXPECT_EQ(profile.minigamescore, 0) << row.file;
    }
}

TEST_F(MiniGameLaunch, AnExtensionOfNoGameLeavesTheLevelOnTheMap) {
    // Matching is case-sensitive: "a.tgl" starts a game above, while "a.TGL" is refused like an
    // unknown extension, a name without a dot or an empty name.
    for (const wchar_t* file : {L"a.TGL", L"a.doc", L"noextension", L""}) {
        app.setScreen(kScreenMap, false);
        level.minigame = file;
        app.launchMiniGame();
        EXPECT_EQ(app.screen, kScreenMap) << file;
        EXPECT_EQ(app.activity, kActivityMap) << file;
        EXPECT_FALSE(profile.isminigame) << "the player is not sent to a game that never comes";
    }
}

TEST_F(MiniGameLaunch, APlaceIsPlayedAsItsKindSays) {
    struct Row {
        int kind, screen;
    };
    for (Row row : {Row{0, kScreenEyeSpy}, Row{1, kScreenPlaceGame}, Row{2, kScreenSpotDiff}}) {
        // The kind is set before the call because playLocation receives just the scene name and
        // picks the screen from this field.
        app.locationKind = row.kind;
        app.playLocation(L"lake");
        EXPECT_EQ(app.sceneName, L"lake");
        EXPECT_EQ(app.requestedScreen, row.screen) << row.kind;
    }
}

}  // namespace
}  // namespace vek
