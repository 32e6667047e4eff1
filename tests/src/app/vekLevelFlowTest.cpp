// The level flow on the real content, driven as a player drives it: Play, the mission's start,
// the map, the scenes played by clicks, solving, a won mini-game, losing on time, resuming, the
// story's end and the unlimited modes.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "vekAllButton.h"
#include "xuiNodeSearchTraversal.h"

#include "levelFixture.h"
#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveStartItem.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekListBox.h"
#include "vekMap.h"
#include "vekMiniGameDoors.h"
#include "vekMissionDialog.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPickingTraversal.h"
#include "vekPickingTraversal.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekSceneButton.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekMatchThreeGame.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTile.h"
#include "vekWinContainer.h"
#include "xuiButton.h"
#include "xuiLabel.h"
#include "xuiTexture.h"

namespace vek {
namespace {

class LevelFlow : public test::levelFixture {
protected:
    static constexpr int kSpotDiffLocations = 2;
    // Reads the pointer afresh on each call, so it follows the profile that is current after
    // restartProgram. It needs a current profile, which is why startStory asserts one before
    // anything else uses it.
    vekPlayerProfile& player() { return *app.currentProfile; }
    vekSceneButton* sceneButton(const wchar_t* name) { return app.map->findSceneButton(name); }

    // A new player's Play up to the map's revealed buttons: the mission's panel and the map's
    // how-to-play are clicked away.
    void startStory() {
        newPlayer(L"Ada");
        ASSERT_NE(app.currentProfile, nullptr);
        ASSERT_TRUE(app.isDialogOpen(kDlgStartMission));
        auto* panel = static_cast<vekMissionDialog*>(app.findNodeByIdAndKind(L"startmissiondlg", vekKindMissionDialog, app.mainDocument));
        ASSERT_NE(panel, nullptr);
        click(middleOf(panel));
        settle();
        ASSERT_TRUE(app.isDialogOpen(kDlgHowToPlayGame));
        clickButtonIn(kDlgHowToPlayGame, L"howToPlayMapOkBtn");
        ASSERT_TRUE(mapReady());
    }
    // A player who has unlocked the unlimited modes, from the main menu into seek and find.
    void startSeekAndFind() {
        startStory();
        app.setScreen(kScreenMainMenu, false);
        settle();
        player().isunlimitedsafunlocked = player().isunlimitedbonusunlocked = true;
        app.onCommand(L"unlimitedBtn");
        ASSERT_TRUE(mapReady());
    }
    // The map is revealed and its buttons take clicks.
    bool mapReady() {
        return runUntil([this] {
            return app.activity == kActivityMap && !app.transitionRunning && app.map->getState() == vekMap::kIdle &&
                   !app.map->pageButtons().empty() && app.map->pageButtons().front()->hasFlags(xuiFlagEvents);
        });
    }
    // Back on the map as the test jumps there (the last game's how-to-play goes with it), with
    // the in-game menu open.
    void menuOnTheMap() {
        for (int id = 0; id < kDialogCount; ++id)
            if (app.isDialogOpen(id)) app.closeDialog(id, 0.0f);
        app.enableActivity(true);
        app.setScreen(kScreenMap, false);
        ASSERT_TRUE(mapReady());
        // The pointer goes to the panel's Menu: a scene button it was over is left.
        xuiPoint menu = middleOf(app.devicePanel->getButton(kPdaMenuButton));
        gfSDLMoveMouse(menu.x, menu.y);
        send(xuiMouseMotion, menu);
        frame();
        app.onCommand(L"pdaMenuBtn");
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgMenu) && !app.transitionRunning; }));
    }
    void clickButtonIn(int dialogId, const std::wstring& command) {
        vekLeaveDialog* d = app.dialog(dialogId);
        ASSERT_NE(d, nullptr);
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(d->getContent(), vekKindAllButton)) {
            auto* button = static_cast<xuiButton*>(node);
            if (static_cast<vekAllButton*>(node)->getCommandId() != command) continue;
            settle();
            click(middleOf(button));
            settle();
            return;
        }
        FAIL() << "no button sends the command";
    }
    // A click on the place's button, and the scene played once its how-to-play is closed.
    void openScene(const wchar_t* name) {
        vekSceneButton* button = sceneButton(name);
        ASSERT_NE(button, nullptr);
        click(middleOf(button));
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityEyeSpy && !app.transitionRunning; }));
        ASSERT_EQ(app.eyeSpyArea->getSceneName().find(name) != std::wstring::npos, true);
        ASSERT_TRUE(runUntil([this] {
            return app.eyeSpyArea->getState() == vekEyeSpyArea::kPlaying || app.isDialogOpen(kDlgHowToPlayISpy);
        }));
        if (app.isDialogOpen(kDlgHowToPlayISpy)) clickButtonIn(kDlgHowToPlayISpy, L"howToPlayISpyOkBtn");
        ASSERT_TRUE(runUntil([this] { return app.eyeSpyArea->getState() == vekEyeSpyArea::kPlaying; }));
    }
    static xuiPoint solidPointOf(xuiImage* item) {
        xuiRect r = item->absoluteBounds();
        for (int d = 0; d < r.w / 2; ++d)
            for (int dy : {0, d, -d})
                for (int dx : {d, -d, 0})
                    if (item->getTexture()->getPixelAlpha(r.w / 2 + dx, r.h / 2 + dy) > 0)
                        return {r.x + r.w / 2 + dx, r.y + r.h / 2 + dy};
        return {r.x, r.y};
    }
    // The notices a scene may open on the way, closed as the player closes them.
    void dismissNotices() {
        struct Notice {
            int dialog;
            const wchar_t* command;
        };
        for (Notice n : {Notice{kDlgFindHiddenSpecialItems, L"findHiddenSpecialItemsOkBtn"},
                         Notice{kDlgSpecialItem1Found, L"foundSpecialItem1OkBtn"},
                         Notice{kDlgSpecialItem2Found, L"foundSpecialItem2OkBtn"},
                         Notice{kDlgHiddenItemFound, L"foundHiddentItemOkBtn"}, Notice{kDlgEyeSpyHint, L"eyeSpyHintOkBtn"}})
            if (app.isDialogOpen(n.dialog)) clickButtonIn(n.dialog, n.command);
    }
    // An item carried to where it is used: picked up, then dropped on its target.
    void useOnTarget(vekInteractiveStartItem* item) {
        click(solidPointOf(item));
        xuiPoint target = middleOf(item->getTarget());
        send(xuiMouseMotion, target);
        click(target);
    }
    // Clicks on the items of the listed entries, read from the loaded scene, until count
    // entries are found or nothing listed is left.
    int findListed(int count = 1000) {
        int found = 0;
        for (int round = 0; round < 30 && found < count; ++round) {
            vekEyeSpySet* entry = nullptr;
            for (vekEyeSpySet* e : app.eyeSpyArea->getFindList()->slots())
                if (e && !e->checkComplete() && !entry) entry = e;
            if (!entry) break;
            dismissNotices();
            for (vekEyeSpyImage* item : entry->getItems()) {
                if (item->isPicked() || !item->hasFlags(xuiFlagRender)) continue;
                if (item->isA(vekKindInteractiveStartItem))
                    useOnTarget(static_cast<vekInteractiveStartItem*>(item));
                else
                    click(solidPointOf(item));
            }
            run(0.3f);
            found += entry->checkComplete();
        }
        run(1.5f);
        return found;
    }
    // A scene searched to its end, then back to the map through its dialog.
    void searchSceneAndReturn(const wchar_t* name) {
        openScene(name);
        findListed();
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgAllObjectsPicked); }));
        clickButtonIn(kDlgAllObjectsPicked, L"allObjectsPickedOkBtn");
        ASSERT_TRUE(mapReady());
    }
    // The level's last scene: solving it launches the level's mini-game.
    void solveLevelWith(const wchar_t* lastScene) {
        openScene(lastScene);
        findListed();
        ASSERT_TRUE(runUntil([this] {
            return app.isDialogOpen(kDlgItemsPickedSolvePuzzle) || app.isDialogOpen(kDlgPerfectInvestigation);
        }));
        if (app.isDialogOpen(kDlgPerfectInvestigation))
            clickButtonIn(kDlgPerfectInvestigation, L"perfectInvestigationSolveBtn");
        else
            clickButtonIn(kDlgItemsPickedSolvePuzzle, L"itemsPickedSolvePuzzleBtn");
    }
    // The mini-game's win, as the game reports it, through the clue and the level summary.
    void winMiniGameAndGoOn() {
        app.onMiniGameComplete();
        ASSERT_TRUE(app.isDialogOpen(kDlgClueFound));
        app.onCommand(L"clueFoundBtnOk");
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLevelSummary) && !app.transitionRunning; }));
        app.onCommand(L"levelSummaryBtnOk");
        settle();
    }
    std::vector<std::wstring> pageNames() {
        std::vector<std::wstring> names;
        for (vekSceneButton* b : app.map->pageButtons()) names.push_back(b->sceneName);
        return names;
    }
    std::vector<std::wstring> listedEntries() {
        std::vector<std::wstring> ids;
        for (vekEyeSpySet* e : app.eyeSpyArea->getFindList()->slots()) ids.push_back(e ? e->getId() : L"");
        return ids;
    }
    // The in-game menu's main menu and the leave question's yes, as a player leaves a game.
    void leaveForTheMainMenu() {
        app.onCommand(L"pdaMenuBtn");
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgMenu) && !app.transitionRunning; }));
        clickButtonIn(kDlgMenu, L"menuMainMenuBtn");
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLeaveGame) && !app.transitionRunning; }));
        clickButtonIn(kDlgLeaveGame, L"leaveGameYesBtn");
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityMainMenu && !app.transitionRunning; }));
    }
    // On the map, the place played for its differences (the mode chosen from the in-game menu
    // unless it is the current one), once its how-to-play is closed.
    void playSpotTheDifferenceAt(const wchar_t* place) {
        if (app.locationKind != kSpotDiffLocations) {
            ASSERT_NO_FATAL_FAILURE(menuOnTheMap());
            clickButtonIn(kDlgMenu, L"menuSpotDifferenceModeBtn");
            settle();
        }
        click(middleOf(sceneButton(place)));
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivitySpotDiff && !app.transitionRunning; }));
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgHowToPlaySTDGame); }));
        clickButtonIn(kDlgHowToPlaySTDGame, L"howToPlaySTDGameOkBtn");
        ASSERT_TRUE(runUntil([this] { return app.spotDiffGame->getPlaying() == 1; }));
    }
    // A click on a solid pixel of a difference still to find, above the device panel, and its
    // flight to the end.
    void findADifference() {
        vekSpotDiffGame* game = app.spotDiffGame;
        int before = game->countRemaining();
        for (vekSpotDiffObject* d : game->getObjects()) {
            if (d->isFound()) continue;
            xuiRect r = d->bounds();
            if (d->getSide() == vekSpotDiffObject::kRight) r.x -= game->getMirrorOffset();
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    if (y >= app.devicePanel->absoluteBounds().y || !d->hitTestInRect(r, x, y)) continue;
                    click({x, y});
                    ASSERT_TRUE(d->isFound());
                    ASSERT_TRUE(runUntil([&] { return game->countRemaining() == before - 1; }, 20.0f));
                    return;
                }
        }
        FAIL() << "no difference left to click above the panel";
    }
    // Each difference of the round: its id, the side it shows on and whether it is found.
    std::vector<std::wstring> spotDiffRound() {
        std::vector<std::wstring> round;
        for (vekSpotDiffObject* d : app.spotDiffGame->getObjects())
            round.push_back(d->getId() + (d->getSide() == vekSpotDiffObject::kRight ? L":right," : L":left,") +
                            (d->isFound() ? L"1" : L"0"));
        return round;
    }
};

TEST_F(LevelFlow, PlayStartsTheMissionOnTheMapWithTheFirstLevelsPlaces) {
    startStory();
    EXPECT_EQ(app.currentLevel->scenes, (std::vector<std::wstring>{L"mill", L"harbour"}));
    EXPECT_EQ(pageNames(), (std::vector<std::wstring>{L"mill", L"harbour"}));
    EXPECT_EQ(sceneButton(L"mill")->getCountLabel(0)->getCaption(), L"10");
    // Two places with 10 objects each, so the profile counts 20 for the level.
    EXPECT_EQ(player().objects, 20);
    EXPECT_FALSE(player().isfirsttimemap);
    // The button for a place of level 2 exists on the map from the start and is only left undrawn.
    EXPECT_FALSE(sceneButton(L"marsh")->hasFlags(xuiFlagRender)) << "the next level's places wait";
    vekClock* clock = app.devicePanel->getClock();
    EXPECT_FLOAT_EQ(clock->getLimit(), 900.0f) << "the level's time";
}

TEST_F(LevelFlow, ALevelIsSearchedSceneByScene_SolvedAndWonIntoTheNextLevel) {
    startStory();
    searchSceneAndReturn(L"mill");
    // The mill's 10 objects are taken from the 20 of the level, which leaves the harbour's 10, and
    // the same 10 are counted as picked.
    EXPECT_EQ(player().objects, 10);
    EXPECT_EQ(player().pickedobjectslevels, 10);
    EXPECT_EQ(sceneButton(L"mill")->getState(), xuiButtonDisabled) << "nothing left there";
    EXPECT_EQ(sceneButton(L"harbour")->getState(), xuiButtonNormal);
    solveLevelWith(L"harbour");
    EXPECT_TRUE(player().isminigame);
    // The request and the activity are checked apart: the one tells which screen was asked for,
    // the other what is being played.
    EXPECT_EQ(app.requestedScreen, kScreenWordSearch) << "the level's word search is asked for";
    EXPECT_EQ(app.activity, kActivityWordSearch);
    EXPECT_GT(player().levelscore, 0);
    winMiniGameAndGoOn();
    // The win raises the level, ends the mini-game state, adds the clue and brings a score, all
    // before the player is back on a playable map.
    EXPECT_EQ(player().level, 2);
    EXPECT_FALSE(player().isminigame);
    EXPECT_EQ(player().clues, 1);
    EXPECT_GT(player().score, 0);
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgBeginLevel); })) << "a new level says so on the map";
    EXPECT_TRUE(app.findInDialog(kDlgBeginLevel, L"beginlevellabel", xuiKindLabel)->hasFlags(xuiFlagRender))
        << "more levels follow the second";
    clickButtonIn(kDlgBeginLevel, L"beginLevelOkBtn");
    ASSERT_TRUE(mapReady());
    EXPECT_EQ(pageNames(), (std::vector<std::wstring>{L"marsh", L"chapel", L"lighthouse"}));
    // Three places with 10 objects each. Searching the marsh below takes this to 20.
    EXPECT_EQ(player().objects, 30);
    searchSceneAndReturn(L"marsh");
    EXPECT_EQ(player().objects, 20) << "the scene of carried items is played through too";
}

TEST_F(LevelFlow, TheLevelSummarySaysWhatEachLineCounts) {
    startStory();
    openScene(L"mill");
    findListed(3);
    run(5.0f);
    app.onSceneFinished();
    settle();
    app.onMiniGameComplete();
    app.onCommand(L"clueFoundBtnOk");
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLevelSummary) && !app.transitionRunning; }));
    auto caption = [this](const wchar_t* id) {
        auto* label = static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(app.winContainer, xuiKindLabel, id));
        return label ? label->getCaption() : L"?";
    };
    EXPECT_EQ(caption(L"itemsfound"), L"1") << "the clues so far, under a caption of its own";
    EXPECT_FALSE(caption(L"itemsfoundlabel").empty());
    EXPECT_NE(caption(L"levelscorelabel"), caption(L"totalscorelabel")) << "the level's and the story's totals";
    EXPECT_EQ(caption(L"totalscore"), vekApplication::formatNumber(player().score));
    // The story's deadline: its levels' 2:05:00 and half an hour more, less the time played.
    ASSERT_GT(player().time, 5.0f);
    EXPECT_EQ(caption(L"deadline"), vekClock::formatTime(9300 - static_cast<int>(player().time)));
}

TEST_F(LevelFlow, TheLastLevelsWinLeadsIntoTheFinaleAndTheStorysEndPreparesTheNext) {
    startStory();
    app.currentProfile->isfirsttimemap = false;
    // The win is reported without the level having been searched, which is enough to move the
    // profile from level 1 to level 2.
    app.onMiniGameComplete();
    app.onCommand(L"clueFoundBtnOk");
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLevelSummary) && !app.transitionRunning; }));
    app.onCommand(L"levelSummaryBtnOk");
    settle();
    ASSERT_EQ(player().level, 2);
    // On to the story's last level, whose win leads into the finale.
    int last = app.levels->getChildCount() - 1;
    // The list's selection, the application's current level and the profile's number have to name
    // the same level, so all three are set before the win is reported.
    ASSERT_TRUE(app.levels->selectLevel(last));
    app.currentLevel = app.levels->levelAt(last);
    player().level = last + 1;
    app.onMiniGameComplete();
    // The flag is set by the win itself, before the clue and the summary are clicked away. The
    // summary's command then asks for the final jigsaw.
    EXPECT_TRUE(player().isfinalpuzzle);
    app.onCommand(L"clueFoundBtnOk");
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLevelSummary) && !app.transitionRunning; }));
    app.onCommand(L"levelSummaryBtnOk");
    EXPECT_EQ(app.requestedScreen, kScreenFinalJigSaw);
    // Kept before the call, since completing the game raises the count by one.
    int played = player().gamesplayed;
    app.onGameCompleted();
    EXPECT_EQ(player().levels, 2) << "the next game plays the other story";
    EXPECT_EQ(player().level, 1);
    EXPECT_EQ(player().gamesplayed, played + 1);
    EXPECT_TRUE(player().isunlimitedsafunlocked);
    EXPECT_FALSE(player().isfinalpuzzle);
    // A second completion brings levels back from 2 to 1, which shows that the two stories take
    // turns.
    app.onGameCompleted();
    EXPECT_EQ(player().levels, 1);
}

TEST_F(LevelFlow, RunningOutOfTimeLosesTheLevelAndItStartsAgain) {
    startStory();
    openScene(L"mill");
    // Three finds give the lost level something to undo: the counts checked below must go back to
    // 20 and 10.
    findListed(3);
    int locks = player().specialitem1;
    // The record of the place, the total and the level's own count are set together, so the
    // profile looks as if one collectible had been found in this level. Losing must then bring the
    // total from locks + 1 back to locks and drop the record.
    player().addPickedItem(vekPlayerProfile::kSpecialItems1, L"mill");
    player().specialitem1 = locks + 1;
    player().levelspecialitem1 = 1;
    vekClock* clock = app.devicePanel->getClock();
    // With a limit of 900 the clock stands at 899.8, so the time runs out by normal updates soon
    // after and not by a direct call.
    clock->setElapsed(clock->getLimit() - 0.2f);
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgGameLost); }, 5.0f));
    clickButtonIn(kDlgGameLost, L"gameLostOkBtn");
    ASSERT_TRUE(mapReady());
    EXPECT_EQ(player().pickedobjectslevels, 0);
    EXPECT_EQ(player().specialitem1, locks) << "the level's collectibles are given back";
    EXPECT_FALSE(player().hasPickedItem(vekPlayerProfile::kSpecialItems1, L"mill"));
    EXPECT_EQ(player().objects, 20);
    EXPECT_EQ(sceneButton(L"mill")->getCountLabel(0)->getCaption(), L"10") << "the scene starts again whole";
    // A small allowance and not zero, because the clock may already be running again by the time
    // the map is ready.
    EXPECT_LT(clock->getElapsed(), 0.5f) << "the clock starts the level again";
}

TEST_F(LevelFlow, QuittingInASceneAndPlayingAgainResumesItsListAndFinds) {
    startStory();
    openScene(L"mill");
    findListed(3);
    // An empty slot is written as an empty string, so the comparison after the restart covers the
    // position of each entry as well as its id.
    auto listed = [this] {
        std::vector<std::wstring> ids;
        for (vekEyeSpySet* e : app.eyeSpyArea->getFindList()->slots()) ids.push_back(e ? e->getId() : L"");
        return ids;
    };
    std::vector<std::wstring> before = listed();
    std::vector<std::wstring> picks = app.eyeSpyArea->pickedRecords(false);
    // Three entries were found, with one record each. Were this empty, the comparison after the
    // restart would prove nothing.
    ASSERT_EQ(picks.size(), 3u);
    restartProgram();
    ASSERT_NE(app.currentProfile, nullptr) << "the player is loaded at start";
    // Play now goes directly to the map: the story is under way, and neither the mission's panel
    // nor the how-to-play is clicked away here.
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(mapReady());
    EXPECT_EQ(pageNames(), (std::vector<std::wstring>{L"mill", L"harbour"}));
    // The place had 10 objects and 3 were found before quitting.
    EXPECT_EQ(sceneButton(L"mill")->getCountLabel(0)->getCaption(), L"7");
    openScene(L"mill");
    EXPECT_EQ(listed(), before) << "the same list in the same order";
    EXPECT_EQ(app.eyeSpyArea->pickedRecords(false), picks) << "and the items already found";
    int taken = 0;
    // Each true counts as 1, and the test of e keeps empty slots out of the sum.
    for (vekEyeSpySet* e : app.eyeSpyArea->getFindList()->slots()) taken += e && e->checkComplete();
    EXPECT_EQ(taken, 3);
}

// A save's scores at the largest count it is read as add up, on the map's panel, to a sum held
// in range.
TEST_F(LevelFlow, TheLargestScoresOfASaveShowAHeldSumOnTheMapsPanel) {
    startStory();
    restartProgram();
    std::string save = folder.read("save0.qde");
    for (const char* name : {"score", "levelscore"})
        save = std::regex_replace(save, std::regex(std::string("\\b") + name + "=\"[^\"]*\""),
                                  std::string(name) + "=\"1073741824\"");
    folder.write("save0.qde", save);
    restartProgram(false);
    ASSERT_EQ(player().score, 1073741824);
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(mapReady());
    auto* shown = static_cast<xuiLabel*>(app.devicePanel->findChild(L"playerinfo_playerscore", xuiKindLabel));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->getCaption().find(vekApplication::formatNumber(vekPoints::kLimit)), std::wstring::npos)
        << os::toUtf8(shown->getCaption());
}

TEST_F(LevelFlow, ASavedLevelOutsideTheListStartsTheMissionAgain) {
    startStory();
    // Valid levels run from 1 to the number of levels, so this is the first number past the end.
    player().level = app.levels->getChildCount() + 1;
    // Set as well to show that the restart drops a mini-game belonging to a level that does not
    // exist. Otherwise Play would lead into the mini-game and not to the map.
    player().isminigame = true;
    app.setScreen(kScreenMainMenu, false);
    settle();
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(mapReady());
    EXPECT_EQ(player().level, 1);
    EXPECT_FALSE(player().isminigame);
    EXPECT_EQ(app.currentLevel, app.levels->levelAt(0));
}

TEST_F(LevelFlow, APlaceWhoseSceneCannotBeReadKeepsThePlayerOnTheMap) {
    startStory();
    // No scene has this name, so loading fails after the player has chosen the place.
    app.playLocation(L"nowhere");
    settle();
    run(1.0f);
    EXPECT_EQ(app.activity, kActivityMap);
    EXPECT_EQ(app.sceneDocument, nullptr);
    EXPECT_TRUE(sceneButton(L"mill")->hasFlags(xuiFlagRender)) << "the buttons stay where they are";
    // Entering a real place afterwards shows that the failed one left the map usable.
    openScene(L"mill");
}

TEST_F(LevelFlow, ResumingWithTheMiniGameUnderWayGoesStraightBackToIt) {
    startStory();
    app.setScreen(kScreenMainMenu, false);
    settle();
    // Set only after the main menu is reached, so the profile holds these values at the moment
    // Play reads them.
    player().isminigame = true;
    player().leveltime = 120.0f;
    app.onCommand(L"adventureBtn");
    // Checked without waiting, because the command itself asks for the screen.
    EXPECT_EQ(app.requestedScreen, kScreenWordSearch);
    EXPECT_FLOAT_EQ(app.devicePanel->getClock()->getLimit(), 900.0f);
    // The time already spent comes from the profile and the limit from the level, which leaves 900
    // - 120 = 780 to play.
    EXPECT_FLOAT_EQ(app.devicePanel->getClock()->getElapsed(), 120.0f);
}

// Each level of the sample story resumes into its mini-game, which takes its level: a level the
// game refuses or a picture it misses is reported on the error stream.
TEST_F(LevelFlow, EveryLevelOfTheStoryPlaysItsMiniGame) {
    startStory();
    struct Row {
        int screen, activity;
    };
    // The rows follow the order of the levels: level n is checked against row n - 1.
    const Row kRows[] = {
        {kScreenWordSearch, kActivityWordSearch}, {kScreenMatchThree, kActivityMatchThree},
        {kScreenTileRotGame, kActivityTileRotGame}, {kScreenTileGame, kActivityTileGame},
        {kScreenMatchTwo, kActivityMatchTwo},     {kScreenJigSaw, kActivityJigSaw},
        {kScreenBlockPuzzle, kActivityBlockPuzzle}, {kScreenPlaceGame, kActivityPlaceGame},
    };
    // Keeps the index below within the table and fails as soon as a level is added without a row
    // for it.
    ASSERT_EQ(app.levels->getChildCount(), static_cast<int>(std::size(kRows)));
    for (int level = 1; level <= static_cast<int>(std::size(kRows)); ++level) {
        // Each round goes back to the main menu first, so every level is entered through Play, as
        // a resumed game is.
        app.setScreen(kScreenMainMenu, false);
        settle();
        player().level = level;
        player().isminigame = true;
        // Capturing begins before the command and ends a second after the screen has changed, so
        // it covers both the loading and the first updates of the game.
        testing::internal::CaptureStderr();
        app.onCommand(L"adventureBtn");
        ASSERT_TRUE(runUntil([this] { return !app.transitionRunning && app.screen == app.requestedScreen; }));
        run(1.0f);
        std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(app.screen, kRows[level - 1].screen) << "level " << level;
        EXPECT_EQ(app.activity, kRows[level - 1].activity) << "level " << level;
        EXPECT_EQ(reported, "") << "level " << level;
    }
}

// The first level's word search won by drags over its words, as a player finds them: the clue
// and the summary follow.
TEST_F(LevelFlow, AWonWordSearchLeadsToTheCluesDialog) {
    startStory();
    app.setScreen(kScreenMainMenu, false);
    settle();
    player().isminigame = true;
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityWordSearch && !app.transitionRunning; }));
    ASSERT_TRUE(runUntil([this] { return app.areMiniGameDoorsOpen(); }, 10.0f));
    if (app.isDialogOpen(kDlgHowToPlayWordSearchGame)) clickButtonIn(kDlgHowToPlayWordSearchGame, L"howToPlayWordSearchGameOkBtn");
    settle();
    ASSERT_FALSE(app.wordSearchGame->getPlacedWords().empty());
    // The game forgets each word it finds: the drags are read before the first one.
    std::vector<std::pair<xuiPoint, xuiPoint>> drags;
    for (const auto& [word, placed] : app.wordSearchGame->getPlacedWords())
        drags.emplace_back(middleOf(placed.cells.front()), middleOf(placed.cells.back()));
    for (const auto& [from, to] : drags) {
        gfSDLMoveMouse(from.x, from.y);
        send(xuiMouseMotion, from);
        send(xuiMouseButtonDown, from);
        run(kFrame);
        gfSDLMoveMouse(to.x, to.y);
        app.routeInput(test::pointerEvent(xuiMouseMotion, to.x, to.y, 1, true));
        run(kFrame);
        send(xuiMouseButtonUp, to);
        run(0.3f);
    }
    EXPECT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgClueFound); }, 20.0f)) << "state " << app.wordSearchGame->getState();
}

// On the map, the in-game menu chooses what a place plays: the first level's places have a
// spot-the-difference and a place-objects location.
TEST_F(LevelFlow, TheMenuTurnsTheMapsPlacesIntoTheirOtherGames) {
    startStory();
    struct Row {
        const wchar_t *command, *place;
        int activity;
    };
    for (Row row : {Row{L"menuSpotDifferenceModeBtn", L"mill", kActivitySpotDiff},
                    Row{L"menuPlaceModeBtn", L"harbour", kActivityPlaceGame}}) {
        // The macro stops the test when the helper fails. A plain call would go on clicking
        // without an open menu.
        ASSERT_NO_FATAL_FAILURE(menuOnTheMap());
        testing::internal::CaptureStderr();
        clickButtonIn(kDlgMenu, row.command);
        settle();
        // The mode gives the map its input back: the place's button takes the next click.
        click(middleOf(sceneButton(row.place)));
        // Waits for whatever game comes up and compares it afterwards, so a wrong game shows as a
        // wrong activity and not as a wait that ran out.
        ASSERT_TRUE(runUntil([this] { return !app.transitionRunning && app.activity != kActivityMap; }));
        run(1.0f);
        EXPECT_EQ(app.activity, row.activity) << os::toUtf8(row.command);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << os::toUtf8(row.command);
    }
    // The hidden objects again: the mode is kept and the map takes input at once.
    ASSERT_NO_FATAL_FAILURE(menuOnTheMap());
    app.onCommand(L"menuNormalModeBtn");
    settle();
    // Kind 0 stands for the hidden objects, the mode that a new game starts in.
    EXPECT_EQ(app.locationKind, 0);
    EXPECT_FALSE(app.isDialogOpen(kDlgMenu));
    EXPECT_TRUE(app.map->pageButtons().front()->hasFlags(xuiFlagEvents));
}

// The in-game menu opened with the panel's Menu on the map and closed each way it can be: the
// scene's hint tutorial, still to come for this player, does not open over the map however long
// the player waits, and the map's places take the next click. The panel's Menu takes clicks on
// the map from the second visit on: the player comes back from a place with the panel's Map.
TEST_F(LevelFlow, ClosingTheMenuOnTheMapLeavesTheScenesTutorialForTheScene) {
    startStory();
    openScene(L"mill");
    struct Click {
        int dialog;
        const wchar_t* command;
    };
    const std::vector<Click> ways[] = {
        {{kDlgMenu, L"menuResumeGameBtn"}},
        {{kDlgMenu, L"menuOptionsBtn"}, {kDlgInGameOptions, L"inGameOptionsOkBtn"}},
        {{kDlgMenu, L"menuMainMenuBtn"}, {kDlgLeaveGame, L"leaveGameNoBtn"}},
        {{kDlgMenu, L"menuIntructionsBtn"}, {kDlgHelp1, L"helpDoneBtn1"}},
    };
    for (const std::vector<Click>& way : ways) {
        std::string name = os::toUtf8(way.back().command);
        click(middleOf(app.devicePanel->getButton(kPdaMapButton)));
        ASSERT_TRUE(mapReady()) << name;
        ASSERT_TRUE(player().isfirsttimehintsaf);
        click(middleOf(app.devicePanel->getButton(kPdaMenuButton)));
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgMenu) && !app.transitionRunning; })) << name;
        for (const Click& c : way) {
            ASSERT_TRUE(runUntil([&] { return app.isDialogOpen(c.dialog); }, 2.0f)) << name;
            clickButtonIn(c.dialog, c.command);
        }
        run(31.0f);
        EXPECT_FALSE(app.isDialogOpen(kDlgEyeSpyHint)) << name;
        EXPECT_EQ(app.dialogState, 0) << name;
        EXPECT_TRUE(player().isfirsttimehintsaf) << name << ": the tutorial waits for the scene";
        click(middleOf(sceneButton(L"mill")));
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityEyeSpy && !app.transitionRunning; }))
            << name << ": the map takes clicks";
    }
}

// A player whose last level's place is searched stands on the map with the panel's Solve. The
// place played in the place mode first stays loaded on the map; the level's own place game,
// which the Solve launches, takes the main document's place for itself.
TEST_F(LevelFlow, TheSolvesPlaceGameReplacesAPlaceLocationLeftOnTheMap) {
    startStory();
    player().isfirsttimehintsaf = false;  // no first-time hint notice on the way
    player().level = app.levels->getChildCount();
    player().pickedobjectslevels = vekLevel::kObjectsPerScene;
    player().isnewmissionlevel = false;
    app.savePlayer(true);
    restartProgram(false);
    app.onCommand(L"adventureBtn");
    ASSERT_TRUE(mapReady());
    ASSERT_EQ(app.currentLevel->minigame, L"placeobjects01.pog");
    ASSERT_TRUE(app.objectsDone);

    ASSERT_NO_FATAL_FAILURE(menuOnTheMap());
    clickButtonIn(kDlgMenu, L"menuPlaceModeBtn");
    click(middleOf(sceneButton(L"mill")));
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityPlaceGame && !app.transitionRunning; }));
    EXPECT_EQ(app.placeGameContent.file, L"place_mill.pog");
    ASSERT_NO_FATAL_FAILURE(menuOnTheMap());
    clickButtonIn(kDlgMenu, L"menuNormalModeBtn");
    ASSERT_TRUE(mapReady());
    xuiButton* solve = app.devicePanel->getButton(kPdaButton2);
    ASSERT_TRUE(solve->hasFlags(xuiFlagRender | xuiFlagEvents));
    click(middleOf(solve));
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityPlaceGame && !app.transitionRunning; }));
    EXPECT_EQ(app.placeGameContent.file, L"placeobjects01.pog");
    ASSERT_NE(app.placeGameContent.loaded, nullptr);
    std::vector<xuiNode*> shown = xuiNodeSearchTraversal::findAll(app.mainDocument, vekKindPlaceGameObjects);
    ASSERT_EQ(shown.size(), 1u) << "one place game's objects in the main document";
    EXPECT_EQ(shown.front(), app.placeGameContent.loaded);
}

// ---- The unlimited modes ----

TEST_F(LevelFlow, OneRoundOfSeekAndFindOverTwoPagesOfPlaces) {
    startSeekAndFind();
    EXPECT_TRUE(player().unlimitedModeActive);
    EXPECT_EQ(app.map->getPageSizes(), (std::vector<int>{5, 5}));
    EXPECT_EQ(player().pickedobjectsunlimited, 120);
    xuiButton* right = app.map->getArrow(true);
    ASSERT_TRUE(runUntil([right] { return right->hasFlags(xuiFlagEvents); }));
    click(middleOf(right));
    EXPECT_EQ(app.map->getPage(), 1);
    std::vector<std::wstring> second = pageNames();
    ASSERT_EQ(second.size(), 5u);
    std::wstring place = second.front();
    ASSERT_TRUE(mapReady());
    openScene(place.c_str());
    EXPECT_EQ(app.eyeSpyArea->getSceneName(), L"unlimited_" + place);
    EXPECT_EQ(player().objects, 12);
    findListed();
    ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgAllObjectsPickedUnlimited); }));
    clickButtonIn(kDlgAllObjectsPickedUnlimited, L"allObjectsPickedUnlimitedOkBtn");
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityMap && !app.transitionRunning; }));
    EXPECT_EQ(player().setsInLocation(0, L"unlimited_" + place), 0);
    EXPECT_EQ(player().pickedobjectsunlimited, 108);
    EXPECT_EQ(sceneButton(place.c_str())->getState(), xuiButtonDisabled) << "the searched place is shut";
    EXPECT_GT(player().bestUnlimitedScore[0], 0);
}

TEST_F(LevelFlow, TheBonusGamePlaysItsLevelsInShuffledPlaces) {
    startStory();
    app.setScreen(kScreenMainMenu, false);
    settle();
    player().isunlimitedbonusunlocked = player().isunlimitedsafunlocked = true;
    app.onCommand(L"unlimitedBonusBtn");
    EXPECT_EQ(app.requestedScreen, kScreenMatchThree);
    EXPECT_EQ(player().unlimitedmode, vekPlayerProfile::kBonusGame);
    ASSERT_NE(app.levels, nullptr);
    std::wstring first;
    // The order is shuffled, so the expected place is asked from the list and not written down.
    ASSERT_TRUE(app.levels->levelNameInOrder(0, first));
    EXPECT_EQ(app.sceneName, first);
    app.onMatchThreeFinished();
    // The dialog may still be on its way at this point, and a dialogState other than 0 is accepted
    // for that.
    ASSERT_TRUE(app.isDialogOpen(kDlgNextBonusGameLevel) || app.dialogState != 0);
    auto* label = static_cast<xuiLabel*>(app.findInDialog(kDlgNextBonusGameLevel, L"bonusgamelevellabel", xuiKindLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getCaption(), L"Level 1 of 6 done");
    settle();
    app.onCommand(L"nextBonusGameYesBtn");
    EXPECT_EQ(player().bonusgamelevel, 2);
    std::wstring secondPlace;
    app.levels->levelNameInOrder(1, secondPlace);
    EXPECT_EQ(app.sceneName, secondPlace);
    // Puts the player on the last level, so that one more step would go past the end. The number
    // has to stay where it is.
    player().bonusgamelevel = player().maxbonusgamelevel;
    app.startNextBonusLevel();
    EXPECT_EQ(player().bonusgamelevel, player().maxbonusgamelevel) << "the last level stays the last";
    settle();
    // Finishing the last level opens the closing dialog in place of the one that offers the next
    // level, and marks the bonus game as restarted.
    app.onMatchThreeFinished();
    settle();
    EXPECT_TRUE(app.isDialogOpen(kDlgFinishBonusGame));
    EXPECT_TRUE(player().isunlimitedbonusrestarted);
}

// ---- Saved progress ----

// A second player made through the select-player dialog starts with nothing found: the first
// player's finds stay in her own save. The new player's bonus levels are the game's count.
TEST_F(LevelFlow, ASecondPlayerStartsWithoutTheFirstPlayersFinds) {
    app.matchThreeGame->setNumBonusLevels(4);
    startStory();
    openScene(L"mill");
    ASSERT_EQ(findListed(2), 2);
    app.setScreen(kScreenMainMenu, false);
    ASSERT_TRUE(runUntil([this] { return app.activity == kActivityMainMenu && !app.transitionRunning; }));
    auto finds = [](const std::string& save) {
        int n = 0;
        for (size_t at = save.find("[&apos;obj"); at != std::string::npos; at = save.find("[&apos;obj", at + 1)) ++n;
        return n;
    };
    ASSERT_EQ(finds(folder.read("save0.qde")), 2);
    app.onCommand(L"selectPlayerBtn");
    settle();
    app.listBox->select(0);
    app.onCommand(L"selectPlayerOkBtn");
    settle();
    ASSERT_TRUE(app.isDialogOpen(kDlgNewPlayer));
    for (wchar_t c : std::wstring(L"Bo")) {
        xuiEvent ev = test::keyPressEvent(0, static_cast<uint8_t>(c));
        app.editBox->handleEvent(&ev);
        app.editBox->render(nullptr);
    }
    app.onCommand(L"newPlayerOkBtn");
    settle();
    ASSERT_EQ(player().username, L"Bo");
    EXPECT_TRUE(app.eyeSpyArea->pickedRecords(false).empty());
    EXPECT_EQ(finds(folder.read("save1.qde")), 0) << folder.read("save1.qde");
    EXPECT_EQ(player().maxbonusgamelevel, 4);
    EXPECT_NE(folder.read("save1.qde").find("maxbonusgamelevel=\"4\""), std::string::npos);
    EXPECT_EQ(finds(folder.read("save0.qde")), 2) << "the first player keeps hers";
}

// The round of a place is kept when the player leaves it for the main menu or quits the game in
// the middle of it: the next visit shows the same differences on the same sides, the found ones
// gone.
TEST_F(LevelFlow, ASpotTheDifferenceRoundResumesAfterTheMainMenuOrAQuit) {
    startStory();
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit in the round" : "left for the main menu");
        ASSERT_NO_FATAL_FAILURE(playSpotTheDifferenceAt(L"mill"));
        ASSERT_NO_FATAL_FAILURE(findADifference());
        std::vector<std::wstring> round = spotDiffRound();
        int remaining = app.spotDiffGame->countRemaining();
        if (quit)
            restartProgram();
        else
            ASSERT_NO_FATAL_FAILURE(leaveForTheMainMenu());
        app.onCommand(L"adventureBtn");
        ASSERT_TRUE(mapReady());
        ASSERT_NO_FATAL_FAILURE(playSpotTheDifferenceAt(L"mill"));
        EXPECT_EQ(spotDiffRound(), round);
        EXPECT_EQ(app.spotDiffGame->countRemaining(), remaining);
        EXPECT_EQ(player().objects, remaining);
        app.onCommand(L"pdaMapBtn");
        ASSERT_TRUE(mapReady());
    }
}

// In seek and find a found entry's slot refills with a waiting entry; after leaving the place
// and coming back the slot shows that entry, still to find, not the struck one it replaced.
TEST_F(LevelFlow, ARefilledSlotKeepsItsNewEntryWhenThePlaceIsPlayedAgain) {
    startSeekAndFind();
    // A place of plain entries: the marsh's carried items are found otherwise.
    std::vector<std::wstring> places = pageNames();
    std::wstring place = places.front() == L"marsh" ? places.back() : places.front();
    openScene(place.c_str());
    // The entry the search finds first: the first one listed.
    vekEyeSpyPlaylist* list = app.eyeSpyArea->getFindList();
    int slot = 0;
    while (slot < vekEyeSpyPlaylist::kSlotCount && !list->slot(slot)) ++slot;
    ASSERT_LT(slot, vekEyeSpyPlaylist::kSlotCount);
    std::wstring found = list->slot(slot)->getId();
    ASSERT_EQ(findListed(1), 1);
    ASSERT_TRUE(runUntil([&] {
        vekEyeSpySet* e = list->slot(slot);
        return e && e->getId() != found && e->isSettled();
    })) << "the slot refills";
    std::vector<std::wstring> before = listedEntries();
    app.onCommand(L"pdaMapBtn");
    ASSERT_TRUE(mapReady());
    openScene(place.c_str());
    EXPECT_EQ(listedEntries(), before);
    vekEyeSpySet* refill = app.eyeSpyArea->getFindList()->slot(slot);
    ASSERT_NE(refill, nullptr);
    EXPECT_FALSE(refill->isTaken()) << "the new entry is still to find";
    for (vekEyeSpyImage* item : refill->getItems())
        if (!item->isPicked() && item->hasFlags(xuiFlagRender)) click(solidPointOf(item));
    run(0.3f);
    EXPECT_TRUE(refill->checkComplete()) << "and it takes clicks";
}
}  // namespace
}  // namespace vek
