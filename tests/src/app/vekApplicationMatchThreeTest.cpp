/*
 * Plays match-three levels through the whole application, from loading and entering a level to
 * pausing, skipping, winning and leaving it. The first fixture writes a small view document, binds
 * it, and hooks its own profile, score and device panel to the application; a test then writes a
 * level file, enters it and runs frames until the game reaches the state it needs. The profile's
 * first-visit and unlimited-mode flags choose between tutorial, story and bonus game, so they are
 * set before a level is entered. The second fixture mounts the packed archive instead and checks
 * that the sample screen and levels are complete.
 */
#include "appFixture.h"
#include "../minigames/realPanel.h"
#include "silentAudio.h"
#include "xuiContainer.h"
#include "matchThreeLevel.h"
#include "vekLeaveDialog.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameTile.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "xuiContainer.h"
#include "xuiEvent.h"

namespace vek {
namespace {

using test::LevelSpec;

// A 5 by 5 board of 25 cells in which each letter stands once in every row and every column, so no
// two equal letters share a line.
const std::vector<std::string> kFiller = {"BCDEF", "DEFBC", "FBCDE", "CDEFB", "EFBCD"};

// The "m3place" board holds the place that a loaded level's board takes. With numbonuslevels at 3,
// bonus level 3 is the last one, and tilew and tileh of 10 are what press() counts with.
constexpr const char* kView = R"xml(
<ost:matchthreegame id="matchthreegame" tilew="10" tileh="10" numbonuslevels="3" flags="traverse">
  <ost:matchthreegameboard id="m3place"/>
  <container id="match3_help_db1" flags="traverse"/><container id="match3_help_db2"/>
  <label id="match3minigamegoal" flags="traverse"/><label id="match3bonusgamegoal" flags="traverse"/>
</ost:matchthreegame>
<ost:minigamedoors id="doors" flags="traverse"/>
<container id="help9" flags="traverse"/>
<ost:leavedialog id="helpDlg9" overlay="help9"/>)xml";

// Kept apart from the view so that a test can bind the view without this dialog and see what
// happens when the notice cannot open.
constexpr const char* kNoMovesDialog = R"xml(
<container id="nomoves" flags="traverse"/><ost:leavedialog id="matchThreeGameNoMoreMovesDlg" overlay="nomoves"/>)xml";

class MatchThree : public test::AppFixture {
protected:
    // The profile and the score belong to the fixture, and the application just points to them.
    // The game belongs to the bound document, so its pointer is good until the next bind().
    vekPlayerProfile profile;
    vekPda* pda = nullptr;
    vekScore score;
    vekMatchThreeGame* game = nullptr;

    void SetUp() override {
        AppFixture::SetUp();
        test::writeLevelPictures(pictures());
        write("match3.txt", "kDropInVel=30\nkDropDownVel=10\nkDropVelIncr=3\nkDropVelCascadeIncr=1\n"
                            "kClearIconScaleOutStep=0.2\nkClearIconScaleOutStepIncr=0.1\nkPowerUpFrameDuration=0.07\n"
                            "kBombAnimFrameDuration=0.02\n");
        bind(std::string(kView) + kNoMovesDialog);
    }

    void TearDown() override {
        // Must come before the base class takes the application down, for the reason bind() gives:
        // the profile is a member here and is not the application's to release.
        app.currentProfile = nullptr;
        AppFixture::TearDown();
    }

    std::function<void(const std::string&, int, int)> pictures() {
        return [this](const std::string& name, int w, int h) {
            // A picture that is already there is kept, so writing several levels in one test does
            // not write the same pictures again.
            if (!std::filesystem::exists(folder / name)) writePicture(name, w, h);
        };
    }

    // Can be called again within a test to change the document; it then replaces the game and the
    // panel and hooks up the score and the profile anew. Pointers taken from the former document
    // are no longer good afterwards.
    void bind(const std::string& elements) {
        // The profile is the test's own: the document's unload must not release it.
        app.currentProfile = nullptr;
        writeMain(elements);
        app.loadMainDocument();
        game = app.matchThreeGame;
        ASSERT_NE(game, nullptr);
        pda = test::makePanel(static_cast<xuiContainer*>(app.findNodeByKind(xuiKindContainer, app.mainDocument)));
        app.devicePanel = pda;
        // The shuffle's penalty counts in the place of the hints'.
        test::countAwardsAndPenalties(score);
        score.scoring().set(vekScoringTable::kHintPenalty, 0);
        score.scoring().set(vekScoringTable::kMatchThreeShufflePenalty, 1000);
        app.scoreKeeper = &score;
        app.currentProfile = &profile;
        // Tests start as a later visit, without tutorial, unless they set this flag themselves
        // before entering.
        profile.isfirsttimematchthreegame = false;
    }

    std::array<bool, 8> enabledButtons() const {
        std::array<bool, 8> on{};
        for (int b = 0; b < 8; ++b) on[b] = test::buttonEnabled(pda, b);
        return on;
    }

    // The spec is taken by value, so filling in the default shape does not change the caller's
    // copy. A test that wants a board without cells has to pass rows of dots, since an empty shape
    // means the filler.
    void writeLevel(const std::string& file, LevelSpec s) {
        if (s.shape.empty()) s.shape = kFiller;
        write(file, test::levelFile(s, pictures()));
    }

    // Loads the level and enters the game as the activity change does.
    void enter(const std::string& file) {
        // Going through the main menu leaves any level entered before, which unloads it, and makes
        // the last call a real change of activity even when a test enters twice. The level has to
        // be loaded before that change, as the game is set up from it.
        app.setActivity(kActivityMainMenu);
        app.loadMatchThreeGame(os::fromUtf8(file));
        app.setActivity(kActivityMatchThree);
    }

    bool inState(int state) const { return game->getState() == state; }

    // Play, past the no-more-moves notice that a random board may bring.
    bool reachPlay() {
        // Each round waits for play; if the notice is up, its OK reshuffles and the wait starts
        // again. Gives false when a wait runs out (runUntil gives a negative time) or when 20
        // boards in a row bring the notice.
        for (int i = 0; i < 20; ++i) {
            if (runUntil([&] { return inState(vekMatchThreeGame::kPlaying) && !app.transitionRunning; }) < 0) return false;
            if (!app.isDialogOpen(kDlgMatchThreeGameNoMoreMoves)) return true;
            app.onCommand(L"match3NoMoreMovesOkBtn");
        }
        return false;
    }
    vekMatchThreeGameBoard* board() const { return game->getBoard(); }

    // Presses the middle of a cell and returns whether the game took it. The board starts at 100,
    // 100 with cells of 10, so column 3, row 0 is the point 135, 105.
    bool press(int col, int row) {
        xuiEvent ev;
        ev.type = xuiMouseButtonDown;
        ev.button = 1;
        ev.x = 100 + 10 * col + 5;
        ev.y = 100 + 10 * row + 5;
        return game->handleEvent(&ev);
    }

    // Needs a loaded board. One hidden item is enough for false, and a board without items counts
    // as shown.
    bool itemsShown() const {
        for (vekMatchThreeGameItem* item : board()->getItems())
            if (!item->hasFlags(xuiFlagRender)) return false;
        return true;
    }

    bool shown(const wchar_t* id) const {
        xuiNode* node = app.findNodeByIdAndKind(id, xuiKindLabel, game);
        // A label that is not found counts as not shown, so an expected false does not prove that
        // the label exists.
        return node && node->hasFlags(xuiFlagRender);
    }
};

TEST_F(MatchThree, ALevelTakesTheBoundBoardsPlaceUntilItIsUnloaded) {
    xuiNode* place = app.matchThreeContent.bound;
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(game->getBoard(), nullptr);
    writeLevel("one.mtg", {});
    writeLevel("two.mtg", {});
    app.loadMatchThreeGame(L"one.mtg");
    vekMatchThreeGameBoard* first = board();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game->getChild(0), first);
    // The place is taken out of the tree but not freed: the application keeps it in
    // matchThreeContent.bound so that unloading can put it back.
    EXPECT_EQ(place->getParent(), nullptr);
    // Loaded over the first level without an unload between; the new board must again be child 0,
    // not be added beside the old one.
    app.loadMatchThreeGame(L"two.mtg");
    EXPECT_NE(board(), nullptr);
    EXPECT_EQ(game->getChild(0), board());
    app.unloadMatchThreeGame();
    EXPECT_EQ(game->getChild(0), place);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(app.matchThreeContent.document, nullptr);
    // Unloading with nothing loaded must change nothing; in particular the place must not be put
    // in a second time.
    app.unloadMatchThreeGame();
    EXPECT_EQ(game->getChild(0), place);
}

TEST_F(MatchThree, TheStoryWaitsForTheDoorsAndShowsItsGoal) {
    profile.isfirsttimematchthreegame = true;
    LevelSpec eightByEight;
    // The tutorial needs room: a 5 by 5 board goes without it, so tests that want the tutorial
    // write an 8 by 8 one.
    eightByEight.shape = std::vector<std::string>(8, "########");
    writeLevel("story.mtg", eightByEight);
    enter("story.mtg");
    EXPECT_TRUE(game->isTutorial());
    EXPECT_FALSE(game->isLastBonusLevel());
    EXPECT_TRUE(shown(L"match3minigamegoal"));
    EXPECT_FALSE(shown(L"match3bonusgamegoal"));
    EXPECT_FALSE(test::buttonEnabled(pda, 3));
    EXPECT_FALSE(pda->getButton(3)->hasFlags(xuiFlagRender)) << "the shuffle button is the bonus game's";
    EXPECT_EQ(app.miniGameDoors->getState(), vekMiniGameDoors::kOpening);
    run(2.0f);
    EXPECT_TRUE(inState(vekMatchThreeGame::kStarting)) << "the tutorial waits for the doors";
    // A press while the doors are still opening is refused, so it can't close a step that has not
    // been shown yet.
    EXPECT_FALSE(press(3, 3));
    // With the 2 seconds above this makes 5.5 seconds, by which time the doors are open and the
    // first step is up.
    run(3.5f);
    EXPECT_TRUE(inState(vekMatchThreeGame::kHelpStep1));
    EXPECT_TRUE(press(3, 3));
    EXPECT_TRUE(inState(vekMatchThreeGame::kPlaying));
}

TEST_F(MatchThree, TheLastBonusLevelHasItsFlagItsGoalAndTheShuffle) {
    profile.isfirsttimematchthreegame = true;  // the bonus game has no tutorial
    profile.unlimitedModeActive = true;
    // Level 3 equals the view's numbonuslevels, which is what makes this the last bonus level.
    profile.bonusgamelevel = profile.maxbonusgamelevel = 3;
    // The scene's name picks the level's picture: "test" leads to the one with id "minigame_test".
    app.sceneName = L"test";
    writeLevel("matchthree03.mtg", {});
    enter("matchthree03.mtg");
    EXPECT_TRUE(game->isLastBonusLevel());
    EXPECT_FALSE(game->isTutorial());
    EXPECT_FALSE(shown(L"match3minigamegoal"));
    EXPECT_TRUE(shown(L"match3bonusgamegoal"));
    EXPECT_TRUE(test::buttonEnabled(pda, 3));
    EXPECT_TRUE(pda->getButton(3)->hasFlags(xuiFlagRender));
    ASSERT_NE(game->getPicture(), nullptr);
    EXPECT_EQ(game->getPicture()->getId(), L"minigame_test");
}

// The screen's fade-in ends a first visit: the save must not offer it again, and the panel
// and the clock, held while the first visit was pending, come back (a tutorial holds them
// again itself once the doors have opened). The game's start sound plays.
TEST_F(MatchThree, TheScreensFadeInEndsTheFirstVisit) {
    test::SilentAudio audio;
    ASSERT_TRUE(audio.started);
    gfvfsMountArchive(L"sounds", os::fromUtf8(test::kGameFolder) + L"/Vellmarsh.z");
    xuiSFX start;
    start.load(L"sounds:sounds/success.wav");
    ASSERT_NE(start.getSample(), 0u);
    // Kept to be put back at the end: the sound set next is a local of this test, and the game
    // must not go on pointing to it.
    xuiSFX* bound = game->getSound(vekMatchThreeGame::kSoundStart);
    game->setSound(vekMatchThreeGame::kSoundStart, &start);
    struct Case {
        const char* name;
        bool firstTime, bonus;
    };
    LevelSpec eightByEight;
    eightByEight.shape = std::vector<std::string>(8, "########");
    writeLevel("story.mtg", eightByEight);
    writeLevel("matchthree01.mtg", {});
    for (const Case& c : {Case{"the story's first visit", true, false}, Case{"the bonus game's first visit", true, true},
                          Case{"a later visit", false, false}}) {
        SCOPED_TRACE(c.name);
        profile.isfirsttimematchthreegame = c.firstTime;
        profile.unlimitedModeActive = c.bonus;
        app.sceneName = L"test";
        enter(c.bonus ? "matchthree01.mtg" : "story.mtg");
        // Set by hand because enter() changes the activity and not the screen, while the call
        // below is about the end of a screen's fade.
        app.screen = kScreenMatchThree;
        // Silences what an earlier row started, so that the sound heard below can come from this
        // row's fade-in alone.
        start.stop();
        app.onScreenFadeDone(true);
        EXPECT_FALSE(profile.isfirsttimematchthreegame);
        EXPECT_TRUE(test::buttonEnabled(pda, kPdaMenuButton));
        EXPECT_EQ(test::buttonEnabled(pda, kPdaHintButton), c.bonus);
        EXPECT_FALSE(test::clockPaused(pda));
        EXPECT_TRUE(game->hasFlags(xuiFlagUpdate | xuiFlagEvents));
        EXPECT_TRUE(test::SilentAudio::playing(start));
    }
    game->setSound(vekMatchThreeGame::kSoundStart, bound);
    gfvfsUnmount(L"sounds");
}

// A level's pictures wait hidden for the scene that picks one; a picture marked for updates
// only is never visited by the frame, so the win, which waits for its fade in, would wait for
// ever unless showing the picture also lets the frame reach it.
TEST_F(MatchThree, TheWinShowsAPictureMarkedForUpdatesOnly) {
    profile.unlimitedModeActive = true;
    app.sceneName = L"test";
    LevelSpec spec;
    spec.shape = kFiller;
    std::string level = test::levelFile(spec, pictures());
    const std::string plain = "alpha=\"0.5\"/>";
    ASSERT_NE(level.find(plain), std::string::npos);
    // Changes the first picture with this text from unmarked to updates only. The check before it
    // makes sure that the text was found, since otherwise the replacement would have no valid
    // position.
    level.replace(level.find(plain), plain.size(), "alpha=\"0.5\" flags=\"update\"/>");
    write("matchthree01.mtg", level);
    enter("matchthree01.mtg");
    ASSERT_TRUE(reachPlay());
    ASSERT_NE(game->getPicture(), nullptr);
    // The level gave the picture neither flag, so both must have been added when the scene picked
    // it.
    EXPECT_TRUE(game->getPicture()->hasFlags(xuiFlagTraverse | xuiFlagRender));
    game->complete();
    EXPECT_GE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }, 10.0f), 0.0f) << "the win ends";
    EXPECT_EQ(game->getPicture()->getAlpha(), 1.0f);
}

TEST_F(MatchThree, SkipEndsTheLevelWithItsPenalty) {
    writeLevel("story.mtg", {});
    enter("story.mtg");
    ASSERT_TRUE(reachPlay());
    // Switched on first, so that finding it off after the skip shows that the skip did it.
    pda->enableButton(6, true);
    app.skipPuzzle();
    EXPECT_EQ(test::counts(score).skips, 1);
    EXPECT_FALSE(test::buttonEnabled(pda, 6));
    EXPECT_TRUE(inState(vekMatchThreeGame::kWon));
    // A skip goes to the won state first and reaches the end after some frames, in the same order
    // as a real win.
    EXPECT_GE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }), 0.0f);
}

TEST_F(MatchThree, TheMenuPausesAndItsHelpPageResumes) {
    writeLevel("story.mtg", {});
    enter("story.mtg");
    ASSERT_TRUE(reachPlay());
    app.pauseActivity(true);
    EXPECT_FALSE(itemsShown());
    EXPECT_FALSE(board()->hasFlags(xuiFlagUpdate));
    // Opened over the paused game. Its OK command below has to do two things, close the page and
    // resume the game, since nothing else in this test calls for a resume.
    app.openDialog(kDlgHelp9, 2, 0.0f);
    runUntil([&] { return !app.transitionRunning; });
    EXPECT_TRUE(app.isDialogOpen(kDlgHelp9));
    app.onCommand(L"helpDoneBtn9");
    EXPECT_TRUE(itemsShown());
    EXPECT_TRUE(board()->hasFlags(xuiFlagUpdate));
}

// The window losing activation and the panel's pause button both pause the game: its items
// hide and its board stops; the return gives them back.
TEST_F(MatchThree, TheWindowsDeactivationAndThePauseButtonPauseTheGame) {
    // This button is not part of the panel; it needs just the application to pause the game.
    vekPauseButton pause;
    pause.setApplication(&app);
    struct Row {
        const char* what;
        std::function<void()> pauseGame;
    };
    const Row kRows[] = {{"the window's deactivation", [&] { app.deactivate(); }},
                         {"the pause button", [&] { pause.onClick(); }}};
    writeLevel("story.mtg", {});
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        enter("story.mtg");
        ASSERT_TRUE(reachPlay());
        row.pauseGame();
        EXPECT_FALSE(itemsShown());
        EXPECT_FALSE(board()->hasFlags(xuiFlagUpdate));
        EXPECT_FALSE(board()->hasFlags(xuiFlagEvents));
        // One call undoes both kinds of pause, so coming back to the window also resumes a game
        // that the button paused.
        app.activate();
        EXPECT_TRUE(itemsShown());
        EXPECT_TRUE(board()->hasFlags(xuiFlagUpdate | xuiFlagEvents));
    }
}

// A pause during a tutorial step closes the step; the game comes back from the pause with the
// panel and the clock as the step's own close gives them.
TEST_F(MatchThree, APauseClosesATutorialStepAndThePanelComesBackAfterIt) {
    LevelSpec eightByEight;
    eightByEight.shape = std::vector<std::string>(8, "########");
    writeLevel("story.mtg", eightByEight);
    struct Row {
        const char* what;
        bool secondStep;
        const wchar_t* box;
        // Closing the first step leads straight to play, while closing the second leaves the board
        // still resolving the match that brought the step up.
        int stateAfter;
    };
    for (const Row& row : {Row{"the first step", false, L"match3_help_db1", vekMatchThreeGame::kPlaying},
                           Row{"the second step", true, L"match3_help_db2", vekMatchThreeGame::kResolving}}) {
        SCOPED_TRACE(row.what);
        profile.isfirsttimematchthreegame = true;
        enter("story.mtg");
        ASSERT_GE(runUntil([&] { return inState(vekMatchThreeGame::kHelpStep1); }), 0.0f);
        if (row.secondStep) {
            ASSERT_TRUE(press(3, 0)) << "any press ends the first step";
            // The second step comes after a swap: press cell 5, 3 and drag to the middle of cell
            // 4, 3, the point 145, 135. The press before it is used up by closing the first step
            // and does not pick an item.
            press(5, 3);
            xuiEvent drag;
            drag.type = xuiMouseMotion;
            drag.x = 100 + 10 * 4 + 5;
            drag.y = 100 + 10 * 3 + 5;
            game->handleEvent(&drag);
            ASSERT_GE(runUntil([&] { return inState(vekMatchThreeGame::kHelpStep2); }), 0.0f);
        }
        app.deactivate();
        EXPECT_TRUE(inState(row.stateAfter));
        EXPECT_FALSE(app.findNodeByIdAndKind(row.box, xuiKindContainer, game)->hasFlags(xuiFlagRender));
        EXPECT_FALSE(test::anyButtonEnabled(pda)) << "nothing takes a press while paused";
        app.activate();
        // After the first step this holds at once or nearly so; after the second the board must
        // finish resolving first, and the panel is checked after that.
        ASSERT_GE(runUntil([&] { return inState(vekMatchThreeGame::kPlaying); }), 0.0f);
        for (int button : {kPdaMenuButton, kPdaPauseButton, kPdaSkipButton}) EXPECT_TRUE(test::buttonEnabled(pda, button)) << button;
        EXPECT_FALSE(test::clockPaused(pda));
        EXPECT_TRUE(itemsShown());
    }
}

TEST_F(MatchThree, ShuffleCommands) {
    writeLevel("story.mtg", {});
    enter("story.mtg");
    ASSERT_TRUE(reachPlay());
    app.onCommand(L"pdaShuffleBtn");
    EXPECT_TRUE(inState(vekMatchThreeGame::kStarting));
    // Counts shuffles here, because bind() sets the hint penalty to 0 and the shuffle penalty to
    // 1000.
    EXPECT_EQ(test::counts(score).hints, 1);
    // The shuffle sends the game back to its start, so play must be reached again before the
    // second command can show that it does the same.
    ASSERT_TRUE(reachPlay());
    app.onCommand(L"match3NoMoreMovesOkBtn");
    EXPECT_TRUE(inState(vekMatchThreeGame::kStarting));
    EXPECT_EQ(test::counts(score).hints, 1) << "the notice's reshuffle is free";
}

TEST_F(MatchThree, TheSecondHelpsOkSetsThePanelForPlay) {
    app.objectsDone = true;
    pda->pauseClock(true);
    // All off, then 7, 1 and 6 on, so the result shows changes both ways: the command must switch
    // 0, 2 and 5 on and 6 off, and leave 7 and 1 as they are.
    for (int b = 0; b < kPdaButtonCount; ++b) pda->enableButton(b, false);
    for (int b : {7, 1, 6}) pda->enableButton(b, true);
    xuiNode* box = app.findNodeByIdAndKind(L"match3_help_db2", xuiKindContainer, game);
    ASSERT_TRUE(box->hasFlags(xuiFlagRender));
    app.onCommand(L"match3Help2OkBtn");
    // Hint, menu, solve as the level has it, map and pause; the skip waits for play.
    EXPECT_EQ(enabledButtons(), (std::array<bool, 8>{true, true, true, false, false, true, false, true}));
    EXPECT_FALSE(test::clockPaused(pda));
    EXPECT_FALSE(box->hasFlags(xuiFlagRender));
}

TEST_F(MatchThree, TheNoMoreMovesNoticeHoldsTheViewOnlyWhenItOpens) {
    writeLevel("story.mtg", {});
    enter("story.mtg");
    ASSERT_TRUE(reachPlay());
    app.showNoMoreMovesDialog();
    // The view stops while the notice is open and goes on with its OK. The second half binds a
    // document without the dialog: there would be no OK to press, so stopping the view would leave
    // it stopped.
    EXPECT_FALSE(game->hasFlags(xuiFlagUpdate));
    runUntil([&] { return !app.transitionRunning; });
    EXPECT_TRUE(app.isDialogOpen(kDlgMatchThreeGameNoMoreMoves));
    app.onCommand(L"match3NoMoreMovesOkBtn");
    EXPECT_TRUE(game->hasFlags(xuiFlagUpdate));

    // The level goes back before the document that holds its place is replaced; bind() then makes
    // game point to the new view.
    app.unloadMatchThreeGame();
    bind(kView);
    writeLevel("story.mtg", {});
    enter("story.mtg");
    app.showNoMoreMovesDialog();
    EXPECT_TRUE(game->hasFlags(xuiFlagUpdate)) << "no notice, no frozen view";
}

// The games' how-to-play, shown here on the match-three view.
TEST_F(MatchThree, HowToPlayOpensOnceAVisitAndPlayGoesOnWithoutItsDialog) {
    struct Case {
        const char* name;
        bool firstTime;
        int dialog;
        bool playable, offeredBefore;
        bool opened, flagAfter, viewOn, clockHeld;
    };
    // The second id names a dialog that the bound document does not have, which is how the missing
    // case is made.
    const int present = kDlgHelp9, missing = kDlgHowToPlayTileGame;
    // The dialog opens when all four hold: first time, dialog there, level playable, not offered
    // yet. An unplayable level keeps the flag, so a later visit can still offer the page, and lets
    // the view run. A second offer in the same visit changes nothing: flag, stopped view and held
    // clock stay as they were.
    for (const Case& c : {Case{"first time", true, present, true, false, true, false, false, true},
                          Case{"again", false, present, true, false, false, false, true, false},
                          Case{"first time without its dialog", true, missing, true, false, false, false, true, false},
                          Case{"first time on a level that cannot be played", true, present, false, false, false, true, true, false},
                          Case{"offered already this visit", true, present, true, true, false, true, false, true}}) {
        SCOPED_TRACE(c.name);
        app.setActivity(kActivityMatchThree);
        // Every row starts with the view stopped and the clock held, so a running view or clock
        // afterwards is the call's own doing.
        game->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
        bool flag = c.firstTime;
        pda->pauseClock(true);
        app.howToPlayOffered = c.offeredBefore;
        EXPECT_EQ(app.offerHowToPlay(c.dialog, &flag, c.playable), c.opened);
        EXPECT_EQ(flag, c.flagAfter);
        EXPECT_EQ(game->hasFlags(xuiFlagUpdate), c.viewOn);
        EXPECT_EQ(test::clockPaused(pda), c.clockHeld) << "the OK resumes the clock; without the dialog play resumes now";
        if (c.opened) {
            runUntil([&] { return !app.transitionRunning; });
            // Closing must give back both the view and the clock, which the opened dialog held.
            app.closeHowToPlay(c.dialog);
            runUntil([&] { return !app.transitionRunning; });
            EXPECT_TRUE(game->hasFlags(xuiFlagUpdate));
            EXPECT_FALSE(test::clockPaused(pda));
        }
    }
}

// Every faulty level loads without a crash; one that cannot be played ends as a skip, one that
// can is played and left.
TEST_F(MatchThree, FaultyLevelsCanBeLeft) {
    struct Case {
        const char* name;
        LevelSpec spec;
        bool playable;
    };
    // Builds a good level and applies one change to it, so each case has a single fault and its
    // result can be put down to that fault.
    auto with = [](auto change) {
        LevelSpec s;
        s.shape = kFiller;
        change(s);
        return s;
    };
    std::vector<Case> cases = {
        {"no rows", with([](LevelSpec& s) { s.rows = "0"; }), false},
        {"65 rows", with([](LevelSpec& s) { s.rows = "65"; }), false},
        {"columns -1", with([](LevelSpec& s) { s.cols = "-1"; }), false},
        {"no items container", with([](LevelSpec& s) { s.withItemsContainer = false; }), false},
        {"no item types", with([](LevelSpec& s) { s.types = 0; }), false},
        {"no cells", with([](LevelSpec& s) { s.shape = {".....", ".....", ".....", ".....", "....."}; }), false},
        {"cells outside and shared",
         with([](LevelSpec& s) {
             // The first tile lies outside the 5 by 5 board, which ends at x 150; the second falls
             // into the cell at 100, 100 that already has one; the image is no tile at all. The
             // level must stay playable without them.
             s.tilesExtra = "<ost:matchthreegametile x=\"300\" y=\"100\"/><ost:matchthreegametile x=\"101\" y=\"101\"/><image/>";
         }),
         true},
        {"no sweep pictures", with([](LevelSpec& s) { s.sweeps = false; }), true},
        {"a tutorial on a small board", with([](LevelSpec&) {}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is on for the last case alone. That board is too small for the tutorial, so
        // play must begin without it; were a step to open, reachPlay() would run out of time, as
        // it never presses the board.
        profile.isfirsttimematchthreegame = std::string(c.name) == "a tutorial on a small board";
        writeLevel("faulty.mtg", c.spec);
        enter("faulty.mtg");
        EXPECT_EQ(board() != nullptr, c.playable);
        if (c.playable) {
            ASSERT_TRUE(reachPlay());
            app.skipPuzzle();
        }
        // A playable level was skipped just above. One without a board must come to its end
        // unaided, or the player would be stuck on the screen.
        EXPECT_GE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }), 0.0f);
        app.setActivity(kActivityMainMenu);
        EXPECT_EQ(app.matchThreeContent.loaded, nullptr) << "leaving unloads the level";
    }
    for (const char* file : {"missing.mtg", "broken.mtg"}) {
        SCOPED_TRACE(file);
        // Cut off inside a tag, so it does not parse; the other name is never written. In both
        // cases there is no board and the game still has to end.
        write("broken.mtg", "<xui><ost:matchthreegameboard rows=\"5\"");
        enter(file);
        EXPECT_EQ(board(), nullptr);
        EXPECT_GE(runUntil([&] { return inState(vekMatchThreeGame::kEnded); }), 0.0f);
        app.setActivity(kActivityMainMenu);
    }
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

// The sample content as the program gets it: the archive the build packed.
class MatchThreeContent : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The archive has to be the default mount before the game data is loaded, so that plain
        // file names such as "match3.txt" are found in it.
        gfvfsMountArchive(L"archive", os::fromUtf8(std::string(test::kGameFolder) + "/Vellmarsh.z"));
        gfvfsSetDefaultMount(L"archive");
        app.loadGameData();
    }
    void TearDown() override {
        AppFixture::TearDown();
        // After the base class, so that the application is gone before the archive it loaded from.
        gfvfsUnmount(L"archive");
    }
};

TEST_F(MatchThreeContent, TheScreenAndTheLevelsArePlayable) {
    vekMatchThreeGame* game = app.matchThreeGame;
    ASSERT_NE(game, nullptr);
    // What comes back is a list of complaints about the tuning file; empty means it was read
    // without any.
    EXPECT_TRUE(game->loadTuning(L"match3.txt").empty());
    EXPECT_EQ(game->getNumBonusLevels(), 6);
    for (int sound : {vekMatchThreeGame::kSoundClicked, vekMatchThreeGame::kSoundStart, vekMatchThreeGame::kSoundDropIn,
                      vekMatchThreeGame::kSoundMatch, vekMatchThreeGame::kSoundPowerUpMade,
                      vekMatchThreeGame::kSoundPowerUpFired, vekMatchThreeGame::kSoundDialog})
        EXPECT_NE(game->getSound(sound), nullptr) << sound;
    ASSERT_NE(app.miniGameDoors, nullptr);
    for (int door = 0; door < vekMiniGameDoors::kDoorCount; ++door) EXPECT_NE(app.miniGameDoors->getDoor(door), nullptr);
    EXPECT_NE(app.dialog(kDlgMatchThreeGameNoMoreMoves), nullptr);
    EXPECT_NE(app.dialog(kDlgHelp9), nullptr);
    for (const wchar_t* box : {L"match3_help_db1", L"match3_help_db2"})
        EXPECT_NE(app.findNodeByIdAndKind(box, xuiKindContainer, game), nullptr);
    struct Level {
        const wchar_t* file;
        int cells;
        bool tutorial;
    };
    // The boards of 36 cells and more can hold the tutorial, those of 25 cannot.
    for (const Level& level : {Level{L"match3story01.mtg", 60, true}, Level{L"match3story02.mtg", 25, false},
                               Level{L"matchthree01.mtg", 25, false}, Level{L"matchthree02.mtg", 36, true},
                               Level{L"matchthree03.mtg", 48, true}, Level{L"matchthree04.mtg", 25, false},
                               Level{L"matchthree05.mtg", 36, true}, Level{L"matchthree06.mtg", 48, true}}) {
        SCOPED_TRACE(std::wstring(level.file));
        app.loadMatchThreeGame(level.file);
        ASSERT_NE(game->getBoard(), nullptr);
        EXPECT_EQ(game->getChild(0), game->getBoard());
        game->setup(L"marsh", true, false);  // whether the board could hold the tutorial
        EXPECT_TRUE(game->getSetupNotes().empty());
        // Compares the cells the game really placed with the table, so a tile that falls outside
        // the board or shares a cell would show up here as a lower count.
        EXPECT_EQ(game->getPlacedCells(), level.cells);
        EXPECT_EQ(game->isTutorial(), level.tutorial);
        for (int i = 0; i < vekMatchThreeGameBoard::kSweepCount; ++i) EXPECT_NE(game->getBoard()->getSweepTemplate(i), nullptr);
        app.unloadMatchThreeGame();
    }
}

}  // namespace
}  // namespace vek
