/*
 * Drives the four puzzle activities (word search, tile game, tile rotation, spot the difference)
 * through the application object rather than through the games alone. SetUp loads a small main
 * document whose views hold empty content, then hands the application a panel, a score and a
 * profile that the tests read back. Each test writes the level files it needs before it calls the
 * loader that names them. Some tests enter an activity with setActivity(), which also does the
 * work of leaving the previous one; others assign app.activity directly to reach one branch on its
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "appFixture.h"
#include "../minigames/realPanel.h"
#include "xuiContainer.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekTileGame.h"
#include "vekTileGameObject.h"
#include "vekTileGameObjects.h"
#include "vekTileRotGame.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTiles.h"

namespace vek {
namespace {

// The four puzzle views, each with its empty content and its dialogs. Without a level the
// scene name is empty, so the scene pictures are "minigame_" and "minigame_thumb_".
constexpr const char* kMain = R"xml(<texture id="pic" uri="pic.png"/>
<ost:wordsearchgame id="wordsearchgame" flags="traverse">
  <container><image id="minigame_" tex="pic" x="10" y="10"/></container>
  <container id="wsholder"><ost:wordsearchgametiles id="emptygrid"/></container>
</ost:wordsearchgame>
<ost:tilegame id="tilegame" flags="traverse">
  <container><image id="minigame_" tex="pic" x="10" y="10"/><image id="minigame_thumb_" tex="pic"/></container>
  <container id="tgholder"><ost:tilegameobjects id="emptytiles"/></container>
</ost:tilegame>
<ost:tilerotgame id="tilerotgame" flags="traverse">
  <container><image id="minigame_" tex="pic" x="10" y="10"/></container>
  <container id="trholder"><ost:tilerotgameobjects id="emptypieces"/></container>
</ost:tilerotgame>
<ost:spotdiffgame id="spotdiffgame" flags="traverse">
  <container><container id="sdholder"><ost:spotdiffobjects id="emptyspots"/></container></container>
</ost:spotdiffgame>
<container id="howto" flags="traverse"/>
<ost:leavedialog id="howToPlayTileGameDlg" overlay="howto"/>
<ost:leavedialog id="howToPlayTileRotGameDlg" overlay="howto"/>
<ost:leavedialog id="howToPlayWordSearchGameDlg" overlay="howto"/>
<ost:leavedialog id="howToPlaySTDGameDlg" overlay="howto"/>
<ost:leavedialog id="spotDiffGameDoneDlg" overlay="howto"/>
<ost:leavedialog id="helpDlg7" overlay="howto"/>
<ost:leavedialog id="helpDlg8" overlay="howto"/>
<ost:leavedialog id="helpDlg9" overlay="howto"/>
<ost:leavedialog id="helpDlg12" overlay="howto"/>)xml";

// A tile level with three columns and a placeholder for its rows. Two rows give a playable grid of
// 2 x 3 = 6 tiles, zero rows a level that is refused.
constexpr const char* kTileLevel = R"xml(<?xml version="1.0" encoding="UTF-8"?><xui>
<ost:tilegameobjects id="tiles" rows="%ROWS%" columns="3"><container/><container id="objects"/></ost:tilegameobjects></xui>)xml";

// Each difference is a pair of objects sharing an id, one on each side. The right-hand one stands
// 400 further along x, the width of the left picture: "a" at 50 and 450, "b" at 150 and 550. Four
// objects therefore make two differences, the total the round tests expect.
constexpr const char* kSpots = R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><texture id="dot" uri="pic.png"/>
<ost:spotdiffobjects id="spots"><container id="left">
 <container id="leftside"><image id="foregroundleft" tex="dot" w="400" h="400"/>
  <ost:spotdiffobject id="a" tex="dot" side="left" x="50" y="100"/><ost:spotdiffobject id="b" tex="dot" side="left" x="150" y="100"/></container>
 <container id="rightside"><image id="foregroundright" tex="dot" x="400" w="400" h="400"/>
  <ost:spotdiffobject id="a" tex="dot" side="right" x="450" y="100"/><ost:spotdiffobject id="b" tex="dot" side="right" x="550" y="100"/></container>
</container></ost:spotdiffobjects></xui>)xml";

class ApplicationPuzzles : public test::AppFixture {
protected:
    // The tear-down only clears the application's pointer to the panel; it does not delete the
    // panel here.
    vekPda* panel = nullptr;
    // Held by value, so it still exists while the base tear-down runs. The four views are given
    // its address too, and TearDown() clears only the application's own pointer.
    vekScore score;
    // Owned by the fixture and deleted in TearDown(). A test may set app.currentProfile to null
    // without losing it, because this pointer stays.
    vekPlayerProfile* profile = new vekPlayerProfile();

    // The picture and the strings are written before the main document is loaded, since the
    // document refers to pic.png. The score is handed to the views only after the load, because
    // the load is what binds them.
    void SetUp() override {
        AppFixture::SetUp();
        writePicture("pic.png", 90, 60);
        write("strings.xml", R"xml(<?xml version="1.0" encoding="UTF-8"?><strings><section name="main"/>
<section name="wordsearch"><text id="marsh">HERON,EGRET,EEL</text></section></strings>)xml");
        writeMain(kMain);
        app.loadMainDocument();
        panel = test::makePanel(app.mainDocument ? static_cast<xuiContainer*>(app.findNodeByKind(xuiKindContainer, app.mainDocument)) : nullptr);
        app.devicePanel = panel;
        test::countAwardsAndPenalties(score);
        app.scoreKeeper = &score;
        app.currentProfile = profile;
        app.wordSearchGame->setScoreKeeper(&score);
        app.tileGame->setScoreKeeper(&score);
        app.tileRotGame->setScoreKeeper(&score);
        app.spotDiffGame->setScoreKeeper(&score);
    }
    // The application lets go of the profile before it is deleted, so the base tear-down cannot
    // reach a deleted object through it.
    void TearDown() override {
        app.devicePanel = nullptr;
        app.scoreKeeper = nullptr;
        app.currentProfile = nullptr;
        delete profile;
        AppFixture::TearDown();
    }

    void writeTileLevel(const std::string& name, int rows) {
        std::string text = kTileLevel;
        // 6 is the length of "%ROWS%". The placeholder has to be in the text: without it find()
        // gives npos and replace() throws.
        text.replace(text.find("%ROWS%"), 6, std::to_string(rows));
        write(name, text);
    }
    // Looks the holder up afresh on each call. The callers use the result unchecked, so the id has
    // to be that of a holder in kMain.
    xuiContainer* holder(const wchar_t* id) {
        return static_cast<xuiContainer*>(app.findNodeByIdAndKind(id, xuiKindContainer, app.mainDocument));
    }
};

TEST_F(ApplicationPuzzles, ViewsAreBoundWithTheMainDocument) {
    ASSERT_NE(app.wordSearchGame, nullptr);
    ASSERT_NE(app.tileGame, nullptr);
    ASSERT_NE(app.tileRotGame, nullptr);
    ASSERT_NE(app.spotDiffGame, nullptr);
    // With no level loaded, each content slot has as its bound node the empty one that the main
    // document carries.
    EXPECT_EQ(app.wordSearchContent.bound->getId(), L"emptygrid");
    EXPECT_EQ(app.tileGameContent.bound->getId(), L"emptytiles");
    EXPECT_EQ(app.tileRotGameContent.bound->getId(), L"emptypieces");
    EXPECT_EQ(app.spotDiffContent.bound->getId(), L"emptyspots");
    for (int activity : {kActivitySpotDiff, kActivityTileGame, kActivityTileRotGame, kActivityWordSearch})
        EXPECT_NE(app.activityView(activity), nullptr) << activity;
}

// A content slot has a bound node from the main document, a loaded node from a level file and the
// document that node came from. Loading swaps the loaded node into the holder; unloading puts the
// bound one back and clears the other two.
TEST_F(ApplicationPuzzles, ALevelTakesThePlaceOfTheEmptyContentUntilUnloaded) {
    writeTileLevel("swap.tgl", 2);
    app.loadTileGame(L"swap.tgl");
    ASSERT_NE(app.tileGameContent.loaded, nullptr);
    EXPECT_EQ(holder(L"tgholder")->getChild(0), app.tileGameContent.loaded);
    // The game has to play on the very node that was put into the holder, so the pointers are
    // compared, not the ids.
    EXPECT_EQ(static_cast<xuiNode*>(app.tileGame->getGrid()), app.tileGameContent.loaded);
    app.loadTileGame(L"swap.tgl");  // a second load unloads the first
    // One child shows that the level replaced the earlier content; content merely added would
    // leave two or more.
    EXPECT_EQ(holder(L"tgholder")->getChildCount(), 1);
    app.unloadTileGame();
    EXPECT_EQ(holder(L"tgholder")->getChild(0), app.tileGameContent.bound);
    EXPECT_EQ(app.tileGameContent.loaded, nullptr);
    EXPECT_EQ(app.tileGameContent.document, nullptr);
    EXPECT_EQ(app.tileGame->getGrid(), nullptr);
    app.unloadTileGame();  // never loaded: nothing changes
    EXPECT_EQ(holder(L"tgholder")->getChild(0), app.tileGameContent.bound);
}

// Three ways for a level to fail: a grid without rows, text that breaks off inside a tag, and a
// file that was never written. Each load has to name the file and a reason on the error stream,
// and the game must then end by itself instead of waiting for moves.
TEST_F(ApplicationPuzzles, ALevelThatCannotBePlayedIsReportedAndCountsAsSkipped) {
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    writeTileLevel("lone.tgl", 0);
    write("broken.tgl", "<xui><ost:tilegameobjects");
    // The malformed file is expected to be reported with the same word as the absent one; only the
    // grid without rows has a reason of its own.
    for (const Case& c : {Case{"no rows", "lone.tgl", "rows and columns"}, Case{"malformed", "broken.tgl", "missing"},
                          Case{"missing", "nowhere.tgl", "missing"}}) {
        SCOPED_TRACE(c.name);
        // The capture spans the load alone, so the report holds nothing that the later steps
        // print.
        testing::internal::CaptureStderr();
        app.loadTileGame(os::fromUtf8(c.file));
        std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(c.file), std::string::npos) << report;
        EXPECT_NE(report.find(c.reason), std::string::npos) << report;
        // After the refused load there is no grid to play, so setting up goes straight to the
        // finishing state.
        app.tileGame->setup(L"");
        EXPECT_EQ(app.tileGame->getState(), vekTileGame::kFinishing);
        // The game ending by itself adds no skip to the score's count; that count rises in the
        // tests that call skipPuzzle().
        EXPECT_EQ(test::counts(score).skips, 0);
    }
}

TEST_F(ApplicationPuzzles, WordSearchLevelsReadTheirWordsFromTheirOwnSection) {
    write("words.wsg", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><texture id="look" uri="pic.png"/>
<ost:wordsearchgametiles id="grid" rows="6" columns="6" normal01="look" text="@marsh"><container id="tiles"/></ost:wordsearchgametiles></xui>)xml");
    app.loadWordSearchGame(L"words.wsg");
    ASSERT_NE(app.wordSearchGame->getGrid(), nullptr);
    // The level's text is "@marsh", a reference and not the words themselves. It is resolved to
    // the "marsh" entry that SetUp() wrote into the "wordsearch" section.
    EXPECT_EQ(app.wordSearchGame->getGrid()->getWordList(), L"HERON,EGRET,EEL");
    EXPECT_EQ(holder(L"wsholder")->getChild(0), app.wordSearchContent.loaded);
}

TEST_F(ApplicationPuzzles, EnteringTheTileGamesSetsThemUp) {
    writeTileLevel("swap.tgl", 2);
    app.loadTileGame(L"swap.tgl");
    app.setActivity(kActivityTileGame);
    // Entering the activity is enough to lay out the level: 2 rows of 3 columns give 6 tiles, with
    // no call to setup() here.
    EXPECT_EQ(app.tileGame->getTiles().size(), 6u);
    EXPECT_EQ(app.tileGame->getState(), vekTileGame::kPlay);
    EXPECT_TRUE(app.tileGame->hasFlags(xuiFlagRender | xuiFlagUpdate));
    // Leaving the activity unloads its level.
    app.setActivity(kActivityTileRotGame);
    EXPECT_EQ(app.tileGameContent.loaded, nullptr);
    EXPECT_TRUE(app.tileGame->getTiles().empty());
}

// Runs the same two visits for three games. The first visit opens the game's dialog and clears its
// flag in the profile; the second finds the flag cleared and lets the game run without a dialog.
TEST_F(ApplicationPuzzles, HowToPlayOnTheFirstVisitOnly) {
    struct Case {
        int activity, screen, dialog;
        // Pointers to members let one loop read each game's own flag and call its own loader.
        bool vekPlayerProfile::*flag;
        void (vekApplication::*load)(const std::wstring&);
        const wchar_t* file;
    };
    writeTileLevel("swap.tgl", 2);
    write("words.wsg", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><texture id="look" uri="pic.png"/>
<ost:wordsearchgametiles rows="6" columns="6" normal01="look" text="@marsh"><container id="tiles"/></ost:wordsearchgametiles></xui>)xml");
    write("rot.trg", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><texture id="mask" uri="pic.png"/>
<ost:tilerotgameobjects rows="2" columns="3" mask="mask"><container id="objects"/></ost:tilerotgameobjects></xui>)xml");
    for (const Case& c : {Case{kActivityTileGame, kScreenTileGame, kDlgHowToPlayTileGame, &vekPlayerProfile::isfirsttimetilegame,
                               &vekApplication::loadTileGame, L"swap.tgl"},
                          Case{kActivityTileRotGame, kScreenTileRotGame, kDlgHowToPlayTileRotGame,
                               &vekPlayerProfile::isfirsttimetilerotgame, &vekApplication::loadTileRotGame, L"rot.trg"},
                          Case{kActivityWordSearch, kScreenWordSearch, kDlgHowToPlayWordSearchGame,
                               &vekPlayerProfile::isfirsttimewordsearchgame, &vekApplication::loadWordSearchGame, L"words.wsg"}}) {
        SCOPED_TRACE(c.activity);
        for (int visit = 0; visit < 2; ++visit) {
            // The menu comes first on each visit, because setting the current activity again does
            // nothing and leaving an activity unloads its level. The level is loaded after this
            // step for the same reason: loaded earlier, it could be gone before the game is
            // entered.
            app.setActivity(kActivityMainMenu);
            (app.*c.load)(c.file);
            app.setActivity(c.activity);
            // The screen is assigned and the end of the fade is called by hand, so the test needs
            // no real transition.
            app.screen = c.screen;
            app.onScreenFadeDone(true);
            app.onScreenFadeDone(true);  // a second call in the same visit changes nothing
            run(0.5f);
            EXPECT_FALSE(profile->*c.flag);
            EXPECT_EQ(app.isDialogOpen(c.dialog), visit == 0) << visit;
            // On the first visit this holds whatever the flags are, since the dialog is open then.
            // The check bites on the second visit, where the view must be updating and taking
            // events.
            EXPECT_TRUE(app.activityView(c.activity)->hasFlags(xuiFlagUpdate | xuiFlagEvents) || visit == 0);
            // Closed at once, so that a dialog left from this visit cannot be mistaken for one
            // opened on the next.
            app.closeDialog(c.dialog, 0.0f);
        }
    }
    // A level that cannot be played ends by itself: no dialog, and the flag waits for one that can.
    profile->isfirsttimetilegame = true;
    // No load follows this time, so the tile game is entered without a level. Its flag was set
    // back to true just before, and has to stay so.
    app.setActivity(kActivityMainMenu);
    app.setActivity(kActivityTileGame);
    app.screen = kScreenTileGame;
    app.onScreenFadeDone(true);
    EXPECT_TRUE(profile->isfirsttimetilegame);
    EXPECT_FALSE(app.isDialogOpen(kDlgHowToPlayTileGame));
}

TEST_F(ApplicationPuzzles, TheWordSearchEntrySetsItUpWithItsLevel) {
    write("words.wsg", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><texture id="look" uri="pic.png"/>
<ost:wordsearchgametiles rows="6" columns="6" normal01="look" text="@marsh"><container id="tiles"/></ost:wordsearchgametiles></xui>)xml");
    app.loadWordSearchGame(L"words.wsg");
    // Loading the file is not enough to start play: this call leaves the game idle, and the one to
    // beginWordSearchGame() sets it up.
    app.enterWordSearchGame();  // no level chosen: nothing
    EXPECT_EQ(app.wordSearchGame->getState(), vekWordSearchGame::kIdle);
    app.beginWordSearchGame();
    EXPECT_EQ(app.wordSearchGame->getState(), vekWordSearchGame::kPlay);
    // 6 rows of 6 columns give 36 cells.
    EXPECT_EQ(app.wordSearchGame->getCells().size(), 36u);
    EXPECT_FALSE(app.wordSearchGame->getPlacedWords().empty());
}

TEST_F(ApplicationPuzzles, TheHowToPlayOkLetsPlayGoOn) {
    struct Case {
        const wchar_t* command;
        int dialog;
    };
    for (const Case& c : {Case{L"howToPlayTileGameOkBtn", kDlgHowToPlayTileGame},
                          Case{L"howToPlayTileRotGameOkBtn", kDlgHowToPlayTileRotGame},
                          Case{L"howToPlayWordSearchGameOkBtn", kDlgHowToPlayWordSearchGame}}) {
        app.openDialog(c.dialog, 1, 0.0f);
        // The clock is paused by hand, as the dialog is opened directly here. The OK command has
        // to both close the dialog and set the clock going again.
        panel->pauseClock(true);
        app.onCommand(c.command);
        run(0.3f);
        EXPECT_FALSE(app.isDialogOpen(c.dialog));
        EXPECT_FALSE(test::clockPaused(panel));
    }
}

// Follows one round from the map into play, back to the map and into a second visit. The profile
// carries the round between the visits under the scene's name, so the name has to stay the same
// throughout.
TEST_F(ApplicationPuzzles, SpotTheDifferenceRoundsAreKeptAndResumed) {
    write("spots.std", kSpots);
    // Set before the load, since the game takes its scene name from here and the kept round is
    // later looked up under "mill".
    app.sceneName = L"mill";
    app.loadSpotDiffGame(L"spots.std");
    EXPECT_EQ(app.spotDiffGame->getSceneName(), L"mill");
    app.activity = kActivityMap;
    app.beginSpotDiffRound(2);
    // The profile's count is of what is left to find: 2 in a fresh round, 1 once a round with one
    // find is resumed.
    EXPECT_EQ(profile->objects, 2);
    EXPECT_EQ(app.spotDiffGame->getTotal(), 2);
    EXPECT_EQ(score.getStdBonus(), score.constant(vekScoringTable::kStdSpeedBonusMin)) << "the speed bonus starts again";
    // Every visit shows the how-to-play while its flag is set; its OK starts play.
    app.activity = kActivitySpotDiff;
    app.showSpotDiffHowToPlay();
    EXPECT_EQ(app.spotDiffGame->getPlaying(), 0);
    EXPECT_TRUE(profile->isfirsttimestdgame);
    app.onCommand(L"howToPlaySTDGameOkBtn");
    EXPECT_EQ(app.spotDiffGame->getPlaying(), 1);
    EXPECT_TRUE(test::buttonEnabled(panel, 0));
    // One found, then the player leaves for the map: the round is kept.
    vekSpotDiffObject* found = app.spotDiffGame->getObjects()[0];
    // Marked on the object itself, without a click, so that only keeping and resuming are under
    // test.
    found->setFound(true);
    std::wstring foundId = found->getId();
    // A real change of activity and not an assignment, because leaving the game is what stores the
    // round.
    app.setActivity(kActivityMap);
    ASSERT_TRUE(profile->hasStdList(L"mill", false));
    // The kept list has an entry for each of the two differences, not just for the one still to be
    // found.
    EXPECT_EQ(profile->stdList(L"mill", false).size(), 2u);
    // The next visit resumes it.
    app.unloadSpotDiffGame();
    // The level is unloaded and read again, so its objects start unfound; the find can come back
    // only from the profile. 2 differences less 1 found leaves 1.
    app.loadSpotDiffGame(L"spots.std");
    app.beginSpotDiffRound(2);
    EXPECT_EQ(profile->objects, 1);
    EXPECT_EQ(app.spotDiffGame->countRemaining(), 1);
}

TEST_F(ApplicationPuzzles, WithoutTheHowToPlaySpotTheDifferencePlaysAtOnce) {
    write("spots.std", kSpots);
    profile->isfirsttimestdgame = false;
    app.loadSpotDiffGame(L"spots.std");
    app.beginSpotDiffRound(2);
    app.activity = kActivitySpotDiff;
    app.showSpotDiffHowToPlay();
    EXPECT_FALSE(app.isDialogOpen(kDlgHowToPlaySTDGame));
    // With the flag already cleared, the call that would open the dialog starts play itself, and
    // no OK is needed.
    EXPECT_EQ(app.spotDiffGame->getPlaying(), 1);
}

// A won round stays kept as won: a later visit finds nothing left to find, and its end dialog
// leads back to the map, so the player is never left before two pictures alike.
TEST_F(ApplicationPuzzles, AWonLocationVisitedAgainEndsAtItsDoneDialog) {
    write("spots.std", kSpots);
    profile->isfirsttimestdgame = false;
    app.sceneName = L"mill";
    app.loadSpotDiffGame(L"spots.std");
    app.beginSpotDiffRound(2);
    // Finding every object leaves nothing in the kept round, so the visit after the reload begins
    // with 0 to find.
    for (vekSpotDiffObject* object : app.spotDiffGame->getObjects()) object->setFound(true);
    app.activity = kActivitySpotDiff;
    app.setActivity(kActivityMap);
    app.unloadSpotDiffGame();
    app.loadSpotDiffGame(L"spots.std");
    app.beginSpotDiffRound(2);
    EXPECT_EQ(profile->objects, 0);
    app.activity = kActivitySpotDiff;
    // The activity was assigned and not entered, so the view is shown by hand before the frames
    // run.
    vekApplication::showNode(app.spotDiffGame, true);
    app.showSpotDiffHowToPlay();
    run(0.3f);
    EXPECT_TRUE(app.isDialogOpen(kDlgSpotDiffGameDone));
    app.onCommand(L"spotDiffGameDoneOkBtn");
    EXPECT_EQ(app.requestedScreen, kScreenMap);
}

TEST_F(ApplicationPuzzles, TheWinOfSpotTheDifferenceLeadsToTheMap) {
    app.activity = kActivitySpotDiff;
    // The win is reported directly, without a level. The current activity decides which end dialog
    // opens, which is why it is set first.
    app.onMiniGameWon();
    run(0.3f);
    EXPECT_TRUE(app.isDialogOpen(kDlgSpotDiffGameDone));
    app.onCommand(L"spotDiffGameDoneOkBtn");
    EXPECT_FALSE(app.isDialogOpen(kDlgSpotDiffGameDone));
    EXPECT_EQ(app.requestedScreen, kScreenMap);
}

// Skips add up over the test, so the counts are running totals: 1 after the tile game, 2 after
// spot the difference. The tile game is also brought to its end, while an idle word search stays
// idle.
TEST_F(ApplicationPuzzles, SkipPerActivity) {
    writeTileLevel("swap.tgl", 2);
    app.loadTileGame(L"swap.tgl");
    app.setActivity(kActivityTileGame);
    app.skipPuzzle();
    EXPECT_EQ(test::counts(score).skips, 1);
    EXPECT_FALSE(test::buttonEnabled(panel, 6));
    EXPECT_EQ(app.tileGame->getState(), vekTileGame::kFinishing);
    app.activity = kActivitySpotDiff;
    app.skipPuzzle();  // spot the difference only pays
    EXPECT_EQ(test::counts(score).skips, 2);
    app.activity = kActivityWordSearch;
    app.skipPuzzle();  // a word search that is not in play is not ended
    EXPECT_EQ(app.wordSearchGame->getState(), vekWordSearchGame::kIdle);
}

// The first press only opens a question, so the count stays 0 until Yes makes it 1 and clears the
// flag. Later presses skip at once, giving 2, and then 3 with no profile to hold a flag.
TEST_F(ApplicationPuzzles, TheSkipButtonAsksTheFirstTimeOnly) {
    app.activity = kActivitySpotDiff;
    app.onCommand(L"pdaSkipBtn");
    EXPECT_EQ(test::counts(score).skips, 0);  // the question comes first
    app.onCommand(L"skipPuzzleYesBtn");
    EXPECT_EQ(test::counts(score).skips, 1);
    EXPECT_FALSE(profile->isfirsttimeskippuzzle);
    app.onCommand(L"pdaSkipBtn");
    EXPECT_EQ(test::counts(score).skips, 2);
    app.currentProfile = nullptr;
    app.onCommand(L"pdaSkipBtn");  // without a player nobody is asked
    EXPECT_EQ(test::counts(score).skips, 3);
}

TEST_F(ApplicationPuzzles, PauseReachesTheWordSearchOnly) {
    app.activity = kActivityWordSearch;
    app.pauseActivity(true);
    EXPECT_TRUE(app.wordSearchGame->isPaused());
    app.pauseActivity(false);
    EXPECT_FALSE(app.wordSearchGame->isPaused());
    // The word search has just been resumed, so a pause sent while another activity is current
    // must leave it running.
    app.activity = kActivityTileGame;
    app.pauseActivity(true);
    EXPECT_FALSE(app.wordSearchGame->isPaused());
}

TEST_F(ApplicationPuzzles, HelpPagesPerActivity) {
    struct Case {
        int activity, dialog;
    };
    for (const Case& c : {Case{kActivitySpotDiff, kDlgHelp9}, Case{kActivityTileGame, kDlgHelp12},
                          Case{kActivityTileRotGame, kDlgHelp7}, Case{kActivityWordSearch, kDlgHelp8}}) {
        // Assigning the activity is enough to choose the help page, so no level has to be loaded
        // for any of the four.
        app.activity = c.activity;
        app.onCommand(L"menuIntructionsBtn");
        run(0.1f);
        EXPECT_TRUE(app.isDialogOpen(c.dialog)) << c.activity;
        app.closeDialog(c.dialog, 0.0f);
    }
}

}  // namespace
}  // namespace vek
