// The application's part of match three: binding its view, loading a level into it (refusing
// one that cannot be played), entering it for the story or the bonus game, and unloading it.
#include <cstdio>

#include "os.h"
#include "vekApplication.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"

namespace vek {

namespace {

constexpr const wchar_t* kTuningFile = L"match3.txt";
constexpr int kShuffleButton = 3;

void report(const std::wstring& source, const std::wstring& problem) {
    vekApplication::reportContentProblem(source + L": " + problem);
}

}  // namespace

void vekApplication::bindMatchThreeViews() {
    matchThreeGame = static_cast<vekMatchThreeGame*>(findNodeByKind(vekKindMatchThreeGame, mainDocument));
    matchThreeContent = {};
    if (!matchThreeGame) return;
    // The board the document holds is only a place for the levels' boards.
    matchThreeContent.bound = findNodeByKind(vekKindMatchThreeGameBoard, matchThreeGame);
    matchThreeGame->setBoard(nullptr);
    matchThreeGame->setApplication(this);
    for (const std::wstring& problem : matchThreeGame->loadTuning(kTuningFile)) report(kTuningFile, problem);
}

void vekApplication::loadMatchThreeGame(const std::wstring& file) {
    if (!matchThreeGame) return;
    unloadMatchThreeGame();
    matchThreeLevelFile = file;
    auto* board = static_cast<vekMatchThreeGameBoard*>(loadGameContent(matchThreeContent, file, vekKindMatchThreeGameBoard));
    std::wstring problem = matchThreeGame->levelProblem(board);
    if (!problem.empty()) {
        report(file, problem + L"; the level is passed over");
        // The refused board leaves the view; the game then ends the level as a skip.
        releaseGameContent(matchThreeContent);
        board = nullptr;
    }
    matchThreeGame->setBoard(board);
}

void vekApplication::unloadMatchThreeGame() {
    if (!matchThreeGame) return;
    if (vekMatchThreeGameBoard* board = matchThreeGame->getBoard()) board->clear();
    matchThreeGame->reset();
    releaseGameContent(matchThreeContent);
}

void vekApplication::enterMatchThreeGame() {
    if (!matchThreeGame) return;
    bool bonus = currentProfile && currentProfile->unlimitedModeActive;
    bool firstTime = currentProfile && currentProfile->isfirsttimematchthreegame;
    vekMiniGameEntry entry;
    entry.activity = kActivityMatchThree;
    entry.view = matchThreeGame;
    entry.clockPaused = firstTime;
    entry.hintEnabled = bonus;
    entry.skip = !bonus;
    entry.bonus = bonus;
    enterMiniGame(entry, [&] {
        if (bonus)
            matchThreeGame->setup(sceneName, false,
                                  currentProfile->bonusgamelevel == currentProfile->maxbonusgamelevel);
        else
            matchThreeGame->setup(currentLevelName(), firstTime, false);
    });
    showNode(findNodeByIdAndKind(L"match3minigamegoal", xuiKindLabel, matchThreeGame), !bonus);
    showNode(findNodeByIdAndKind(L"match3bonusgamegoal", xuiKindLabel, matchThreeGame), bonus);
    if (devicePanel) {
        devicePanel->enableButton(kShuffleButton, bonus);
        devicePanel->showButton(kShuffleButton, bonus);
    }
    for (const std::wstring& note : matchThreeGame->getSetupNotes()) report(matchThreeLevelFile, note);
}

void vekApplication::shuffleMatchThree(bool penalty) {
    if (activity != kActivityMatchThree || !matchThreeGame) return;
    matchThreeGame->shuffle();
    if (penalty && scoreKeeper) scoreKeeper->applyShufflePenalty();
}

void vekApplication::advanceMatchThreeHelp() {
    if (devicePanel) {
        struct Button {
            int index;
            bool enable;
        };
        // The tutorial is over: pause and the menu come back, since nothing else in the level
        // gives them back and a player must be able to leave it.
        for (Button b : {Button{0, true}, Button{7, true}, Button{1, true}, Button{5, true}, Button{6, false},
                         Button{2, objectsDone}, Button{3, false}, Button{4, false}})
            devicePanel->enableButton(b.index, b.enable);
        devicePanel->pauseClock(false);
    }
    if (!matchThreeGame) return;
    showNode(findNodeByIdAndKind(L"match3_help_db2", xuiKindContainer, matchThreeGame), false);
    matchThreeGame->advanceHelp();
}

}  // namespace vek
