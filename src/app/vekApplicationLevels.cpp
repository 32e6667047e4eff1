// The level flow: from the start of an adventure to the end of a level, the story's end and the
// unlimited and bonus modes.
#include <algorithm>

#include "os.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekCluesFoundContainer.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekHiddenItem.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "vekSceneCheck.h"
#include "vekSpecialItem2.h"
#include "vekText.h"
#include "vekWinContainer.h"
#include "xuiFrame.h"
#include "xuiContainer.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

// kOpenTime is handed to openDialog, while the two waits below go into preFadeWait just before a
// dialog is opened, the longer one at a scene's end and the shorter one before the level summary.
constexpr float kOpenTime = 0.2f;
constexpr float kSceneEndWait = 0.8f;
constexpr float kSummaryWait = 0.25f;
constexpr const wchar_t* kFinalJigSawFile = L"jigsaw.fjs";
constexpr const wchar_t* kFinalSilhouetteFile = L"finalsilhouettepuzzle.qdl";
// A collectible without these three flags is neither updated, drawn nor sent events;
// loadEyeSpySceneFile clears them as a group and sweepFoundItems tests them as a group.
constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

// A missing profile counts as story mode, so callers can ask before they know that there is a
// player.
bool inUnlimitedMode(const vekPlayerProfile* profile) { return profile && profile->unlimitedModeActive; }

}  // namespace

// ---- Starting and resuming the story ----

void vekApplication::startAdventure() {
    // Without a player there is nothing to start: both flags that say where a new player was asked
    // for are cleared and the name dialog takes over.
    if (!currentProfile) {
        newPlayerInSelection = newPlayerForOptions = false;
        showNewPlayerDialog(false);
        return;
    }
    vekPlayerProfile& p = *currentProfile;
    // Both flags come from resetStoryForNextGame. After the first completed story the player is
    // asked in a dialog and the start stops here; after later ones the progress is reset without
    // asking and the start goes on.
    if (p.isfirsttimerestartgame) {
        if (p.isgamerestarted) {
            showRestartGameDialog();
            return;
        }
    } else if (p.isgamerestarted) {
        resetGameProgress();
        p.isgamerestarted = false;
        p.score = 0;
        p.levelscore = 0;
    }
    // The mode is switched back to the story before the level list is loaded, so that nothing from
    // here on still sees the unlimited mode.
    p.unlimitedModeActive = false;
    loadLevels(true);
    if (p.isfinaljigsaw || p.isfinalpuzzle) {
        // The finale starts again from its jigsaw: its points count from 0 as at its first
        // entry, not on from the total that a quit in it kept.
        p.levelscore = 0;
        if (scoreKeeper) scoreKeeper->setTotal(0);
        p.finalpuzzle = 0;
        loadLevelFile(kLoadFinalJigSaw, kFinalJigSawFile);
        setScreen(kScreenFinalJigSaw, true);
        return;
    }
    // With no current level after loading, no screen is set and the player stays where the call
    // came from.
    if (currentLevel) continueLevel();
}

// isminigame is set by launchMiniGame and cleared once the mini-game is won or the level is lost,
// so a player who quit inside a mini-game comes back to it instead of to the map.
void vekApplication::continueLevel() {
    if (!currentProfile || !currentProfile->isminigame) {
        setScreen(kScreenMap, true);
        return;
    }
    launchMiniGame();
    vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr;
    // The level's time limit is set after the launch, which notes the clock's elapsed time as the
    // mini-game's start but leaves the limit alone.
    if (clock && currentLevel) clock->setLimit(static_cast<float>(currentLevel->time));
}

void vekApplication::currentLevelName(std::wstring& out) {
    if (currentLevel)
        out = currentLevel->minigamescene;
    else
        out.clear();
}

int vekApplication::levelSetCount() const { return currentLevel ? currentLevel->sceneCount() : 0; }

// The returned list is a node inside levelsDocument and lives as long as that document does. The
// caller has to store it in levels itself. The old document pointer is overwritten here, so a list
// still held must go through releaseLevels first.
vekMissionLevels* vekApplication::loadLevelList(const std::wstring& file) {
    levelsDocument = loadDocument(file);
    auto* list = static_cast<vekMissionLevels*>(findNodeByKind(vekKindLevels, levelsDocument));
    if (!list) {
        reportContentProblem(L"The level list " + file + L" is missing or holds no levels; it is not played.");
        // A document that loaded but holds no level list is dropped as well, so that a null result
        // also means that levels, currentLevel and levelsDocument are null.
        releaseLevels();
    }
    return list;
}

void vekApplication::releaseLevels() {
    // The list is a node of the document, so the pointers are cleared before the document is
    // deleted; nothing can then reach a level that is gone.
    levels = nullptr;
    currentLevel = nullptr;
    delete levelsDocument;
    levelsDocument = nullptr;
}

// ---- The scene's end ----

void vekApplication::decrementObjectsLeft() {
    if (!currentProfile) return;
    currentProfile->objects -= 1;
    updateRank();
}

void vekApplication::onAllObjectsPicked() {
    vekPlayerProfile* p = currentProfile;
    // A second report while one of these two notices is already open is ignored, otherwise the
    // notice would be opened over itself.
    if (!p || !eyeSpyArea || isDialogOpen(kDlgItemsPickedSolvePuzzle) || isDialogOpen(kDlgPerfectInvestigation)) return;
    // pickedobjectsunlimited counts down, as storeSceneBookkeeping subtracts from it, so 0 means
    // that nothing is left to find.
    if (p->unlimitedModeActive && p->pickedobjectsunlimited == 0) p->isunlimitedsaffinish = true;
    preFadeWait = kSceneEndWait;
    auto endWith = [this](int dialogId) {
        closePlayerNotices();
        enableActivity(false);
        openDialog(dialogId, 2, kOpenTime);
    };
    if (p->unlimitedModeActive) {
        endWith(kDlgAllObjectsPickedUnlimited);
        return;
    }
    // What the whole level still lacks: all its sets, less those banked from scenes already left,
    // less those completed in this scene, which storeSceneBookkeeping has not banked yet. If the
    // level has 30 sets, 24 are banked and 6 are complete here, 0 remain.
    int remaining = vekLevel::kObjectsPerScene * levelSetCount() - p->pickedobjectslevels -
                    eyeSpyArea->countCompletedListedSets();
    p->allLevelObjectsFound = remaining == 0;
    bool listOpen = eyeSpyArea->countOpenListSlots() > 0;
    // With no objects left the cases are tried in order: the whole level found, then a list with
    // no open slots, then a list still open. In the last case nothing opens once objectsDone is
    // set.
    if (p->objects == 0) {
        if (remaining == 0)
            endWith(kDlgPerfectInvestigation);
        else if (!listOpen)
            endWith(kDlgAllObjectsPicked);
        else if (!objectsDone)
            endWith(kDlgItemsPickedSolvePuzzle);
        return;
    }
    // Objects are left in this branch, so a completed set still on the list means that the scene
    // goes on without a notice.
    if (eyeSpyArea->anyListedSetComplete()) return;
    endWith(listOpen ? kDlgItemsPickedSolvePuzzle : kDlgAllObjectsPicked);
}

// The device panel's solve button has no use once the level's mini-game is on its way.
void vekApplication::hideSolveButton() {
    objectsDone = false;
    if (!devicePanel) return;
    devicePanel->showButton(kPdaButton2, false);
    devicePanel->enableButton(kPdaButton2, false);
}

void vekApplication::onSceneFinished() {
    if (!currentProfile) return;
    vekPlayerProfile& p = *currentProfile;
    // Cleared first and set again by launchMiniGame, which leaves it cleared when the level's file
    // names no known game; continueLevel then returns to the map.
    p.isminigame = false;
    if (!scoreKeeper) return;
    // The loaded list decides here, not the profile's mode flag; a missing list or one of another
    // kind is treated as the story.
    bool unlimitedList = levels && levels->isA(vekKindLevels) && static_cast<vekLevels*>(levels)->mode == vekLevels::kUnlimited;
    if (!unlimitedList) {
        // Stored before the mini-game starts, because onMiniGameComplete takes this value from the
        // final total to get the mini-game's own points. With 1200 here and 1500 at the end, the
        // mini-game gave 300.
        p.levelscore = scoreKeeper->getTotal();
        hideSolveButton();
        launchMiniGame();
        return;
    }
    p.unlimitedScore[vekPlayerProfile::kSeekAndFind] = scoreKeeper->getTotal();
    p.keepBestUnlimitedScore();
    setScreen(kScreenMap, true);
}

// ---- A won mini-game: the next level, the clue and the summary ----

void vekApplication::stopClock() {
    vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr;
    if (clock && clock->hasFlags(xuiFlagUpdate | xuiFlagEvents)) clock->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
}

// A win runs through several steps: the level is advanced here, the clue dialog opens, its closing
// leads through onClueFoundClosed to the summary, and prepareNextLevel then sets up the clock and
// counters for the level chosen here.
void vekApplication::onMiniGameComplete() {
    if (!currentProfile || !currentLevel) return;
    vekPlayerProfile& p = *currentProfile;
    if (devicePanel) {
        stopClock();
        if (scoreKeeper) p.minigamescore = vekPoints::difference(scoreKeeper->getTotal(), p.levelscore);
    }
    hideSolveButton();
    p.pickedobjectslevels = 0;
    p.isnewmissionlevel = true;
    p.isminigame = false;
    // Read before currentLevel moves on, or the clue shown would be the next level's.
    int clue = currentLevel->clue;
    vekLevel* next = levels ? levels->nextLevel() : nullptr;
    if (next) {
        currentLevel = next;
        p.level += 1;
        forgetStoryScenes();
        if (map) {
            map->resetButtons();
            map->showLevelButtons(p.unlimitedModeActive, next);
        }
    } else {
        // No level follows, so currentLevel keeps pointing at the last one, which prepareNextLevel
        // still needs, and isfinalpuzzle makes startFinale open the silhouette puzzle instead of
        // the map.
        p.clearStdLists();
        forgetStoryScenes();
        p.isfinalpuzzle = true;
    }
    preFadeWait = 0.0f;
    vekLeaveDialog* clueDialog = dialog(kDlgClueFound);
    // The level has already been advanced at this point; without the dialog or its content no clue
    // is shown and the summary that follows its closing is not reached from here.
    if (!clueDialog || !clueDialog->getContent()) return;
    auto* clues = static_cast<vekCluesFoundContainer*>(findNodeByKind(vekKindCluesFoundContainer, clueDialog->getContent()));
    // The clue is prepared before the dialog opens and started after it, so the player does not
    // see the container with its earlier contents.
    if (clues) clues->prepareClue(clue);
    enableActivity(false);
    openDialog(kDlgClueFound, 1, 0.0f);
    if (clues) clues->start();
}

void vekApplication::forgetStoryScenes() {
    // The profile is used without a check, so callers must have made sure that there is one.
    currentProfile->clearSceneSets(false);
    currentProfile->clearKnownScenes(false);
}

void vekApplication::onMatchThreeFinished() {
    // Without a profile this takes the story's path, where onMiniGameComplete returns at once.
    if (!currentProfile || !currentProfile->unlimitedModeActive) {
        onMiniGameComplete();
        return;
    }
    finishBonusLevel();
}

void vekApplication::onClueFoundClosed() {
    vekLeaveDialog* clueDialog = dialog(kDlgClueFound);
    if (xuiNode* frame = clueDialog ? clueDialog->getFrame() : nullptr) frame->changeFlags(xuiFlagRender, true);
    showLevelSummary();
}

void vekApplication::showLevelSummary() {
    if (!dialog(kDlgLevelSummary) || !currentProfile || !devicePanel) return;
    // Each call adds a clue, so this must run once per won level. The guard stands before it, so
    // that a summary that cannot be shown adds none.
    currentProfile->clues += 1;
    // The time bonus is worked out before the results are filled in and the high score is
    // recorded; moved below them, it would be left out of both.
    computeLevelTimeBonus();
    if (winContainer) winContainer->fillResults(options.relaxedMode);
    recordHighScore();
    enableActivity(false);
    preFadeWait = kSummaryWait;
    // revealLevelSummary is passed as the dialog's callback, so the results are revealed by the
    // dialog's opening and not by this method.
    openDialog(kDlgLevelSummary, 8, kOpenTime, &vekApplication::revealLevelSummary);
}

void vekApplication::revealLevelSummary() {
    // The dialog may have been closed by the time the callback runs, so it is checked again before
    // the reveal starts.
    if (winContainer && isDialogOpen(kDlgLevelSummary)) winContainer->startReveal(dialog(kDlgLevelSummary));
}

bool vekApplication::prepareNextLevel() {
    if (!devicePanel || !currentLevel || !currentProfile) return false;
    vekPlayerProfile& p = *currentProfile;
    if (vekClock* clock = devicePanel->getClock()) {
        // currentLevel is already the level to come, as onMiniGameComplete moved it on, so this is
        // the new level's limit.
        clock->setLimit(static_cast<float>(currentLevel->time));
        clock->setElapsed(0.0f);
        clock->invalidate();
    }
    p.perfectsearch = 0;
    // The player is saved while the score keeper still holds the finished level's total; the total
    // is set to 0 only afterwards.
    savePlayer(true);
    if (scoreKeeper) scoreKeeper->setTotal(0);
    // These count what the current level gave. They start from 0 so that losing the next level
    // takes back that level's finds and not those of the level just won.
    p.levelspecialitem1 = p.levelspecialitem2 = p.levelHiddenItemCount = 0;
    if (devicePanel->getProfile()) devicePanel->refreshLabel(kPdaLevelLabel);
    return true;
}

// This is also the way into an ordinary next level: unless isfinalpuzzle is set, it ends on the
// map, and crossFade matters for that case alone.
void vekApplication::startFinale(bool crossFade) {
    if (!prepareNextLevel()) return;
    if (!currentProfile->isfinalpuzzle) {
        setScreen(kScreenMap, crossFade);
        return;
    }
    recordHighScore();
    currentProfile->finalpuzzle = 0;
    loadLevelFile(kLoadFinalSilhouettePuzzle, kFinalSilhouetteFile);
    setScreen(kScreenFinalSilhouette, true);
}

// ---- Losing on time ----

void vekApplication::retryLevel() {
    if (activity == kActivityMap) return;
    if (currentProfile) {
        vekPlayerProfile& p = *currentProfile;
        if (devicePanel && scoreKeeper) scoreKeeper->setTotal(0);
        p.perfectsearch = 0;
        p.levelscore = 0;
        // The rank can rise here but not fall, since the higher of the present rank and the one
        // the score earns is kept.
        p.rank = std::max(p.rank, p.rankForScore(p.score));
        // Unlimited mode has no level to take back, so the finds stay as they are there.
        if (!p.unlimitedModeActive) forgetLevelProgress();
    }
    if (eyeSpyArea) {
        eyeSpyArea->clearListSlots();
        eyeSpyArea->clearPickedRecords(false);
    }
    // While this is set, storeSceneBookkeeping returns at once. It has to be set before the screen
    // changes, or leaving the lost scene could bank its sets for a level that starts over.
    skipSceneBookkeeping = true;
    setScreen(kScreenMap, true);
}

// The level starts again: what its scenes gave is taken back, so the same items can be found
// again.
void vekApplication::forgetLevelProgress() {
    vekPlayerProfile& p = *currentProfile;
    if (currentLevel)
        for (const std::wstring& scene : currentLevel->scenes)
            for (int set = 0; set < vekPlayerProfile::kPickedSetCount; ++set) p.removePickedItem(set, scene);
    // With 5 found in all and 2 of them in this level, 3 remain. The totals are capped at a
    // maximum while the level's counts are not, so the result is held at 0 or above.
    p.specialitem1 = std::max(p.specialitem1 - p.levelspecialitem1, 0);
    p.specialitem2 = std::max(p.specialitem2 - p.levelspecialitem2, 0);
    p.hiddenitem = std::max(p.hiddenitem - p.levelHiddenItemCount, 0);
    // Cleared after the subtraction, so that losing again straight away takes nothing back twice.
    p.levelspecialitem1 = p.levelspecialitem2 = p.levelHiddenItemCount = 0;
    hideSolveButton();
    p.pickedobjectslevels = 0;
    forgetStoryScenes();
    p.isminigame = false;
    if (map && currentLevel) {
        map->resetButtons();
        map->showLevelButtons(p.unlimitedModeActive, currentLevel);
    }
}

// ---- The story's end ----

void vekApplication::onGameCompleted() {
    if (!currentProfile) return;
    stopClock();
    if (scoreKeeper) {
        // The order matters: the last level's points are added to the story's score, the high
        // score is recorded from it, and only then does resetStoryForNextGame set both scores to
        // 0.
        currentProfile->levelscore = scoreKeeper->getTotal();
        currentProfile->score = vekPoints::sum(currentProfile->score, currentProfile->levelscore);
        recordHighScore();
        scoreKeeper->setTotal(0);
    }
    resetStoryForNextGame();
}

void vekApplication::resetStoryForNextGame() {
    vekPlayerProfile& p = *currentProfile;
    // Read before gamesplayed is raised at the end: the first completion finds 0 and gives true,
    // the second finds 1 and gives false. startAdventure uses it to choose between asking and
    // resetting silently.
    p.isfirsttimerestartgame = p.gamesplayed == 0;
    p.isgamerestarted = true;
    p.isfinalpuzzle = p.isfinaljigsaw = false;
    p.finalpuzzle = 0;
    p.level = 1;
    p.levelscore = 0;
    p.score = 0;
    p.isunlimitedsafunlocked = p.isunlimitedbonusunlocked = true;
    p.mission = 1;
    // The two story variants alternate: 1 becomes 2, and 2 or any other value becomes 1. The level
    // list number below follows the same rule.
    p.missions = p.missions == 1 ? 2 : 1;
    p.levels = p.levels == 1 ? 2 : 1;
    p.gamesplayed += 1;
}

void vekApplication::updateRankIfPlayer() {
    if (currentProfile) updateRank();
}

// ---- The dialogs of the level's course ----

void vekApplication::showActivityHelp() {
    bool unlimited = currentProfile && currentProfile->unlimitedModeActive;
    // An activity without a help page leaves this at -1, and then no dialog opens.
    int page = -1;
    switch (activity) {
    case kActivityMap:
    case kActivityEyeSpy: page = unlimited ? kDlgHelp13 : kDlgHelp1; break;
    case kActivitySpotDiff:
    case kActivityMatchThree:
    case kActivityNoGame16: page = kDlgHelp9; break;
    case kActivityTileGame: page = kDlgHelp12; break;
    case kActivityTileRotGame: page = kDlgHelp7; break;
    case kActivityPlaceGame:
    case kActivityBlockPuzzle: page = kDlgHelp10; break;
    case kActivityJigSaw: page = kDlgHelp5; break;
    case kActivityWordSearch: page = kDlgHelp8; break;
    case kActivityMatchTwo: page = kDlgHelp6; break;
    case kActivityFinalJigSaw: page = kDlgHelp14; break;
    case kActivityFinalSilhouette: page = kDlgHelp16; break;
    case kActivityFinalPuzzle: page = finalPuzzleHelpPage(); break;
    default: break;
    }
    if (page >= 0) openDialog(page, 2, 0.0f);
}

void vekApplication::showPerfectSearchBonus() {
    vekLeaveDialog* notice = dialog(kDlgPerfectSearchBonus);
    // This notice and the rank-up notice shut each other out: each checks that the other is closed
    // before it shows.
    if (dialogState != 0 || isDialogOpen(kDlgRankUp) || !notice) return;
    suspendFloatingPoints(true, false);
    notice->showAsNotice();
    vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr;
    // The clock stands still while the notice is up; nothing in this method starts it again.
    if (clock) clock->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
}

void vekApplication::showRankUp() {
    vekLeaveDialog* notice = dialog(kDlgRankUp);
    if (!notice || !currentProfile || !devicePanel || dialogState != 0) return;
    for (int other : {kDlgPerfectSearchBonus, kDlgAllHiddenItemsFound, kDlgFinalPuzzleTryAgain,
                      kDlgFinalPuzzleOutOfTimeTryAgain, kDlgFinalPuzzleCorrect, kDlgFinalPuzzleCompleteStage1})
        if (isDialogOpen(other)) return;
    if (auto* label = static_cast<xuiLabel*>(findInDialog(kDlgRankUp, L"lblrank1", xuiKindLabel))) {
        // The profile's score holds the earlier levels and the score keeper the current one, so
        // 4200 banked and 300 running are shown as 4500.
        int total = vekPoints::sum(scoreKeeper ? scoreKeeper->getTotal() : 0, currentProfile->score);
        label->setCaption(formatNumber(total) + L" - " + currentProfile->rankName(currentProfile->rank));
    }
    notice->showAsNotice();
}


// ---- The hidden-object scene in the level ----

void vekApplication::loadEyeSpySceneFile(const std::wstring& name, const std::wstring& file) {
    // The two bound nodes are the places the loaded ones move into, so without them nothing is
    // loaded and loadEyeSpyScene finds no document.
    if (!eyeSpyArea || !eyeSpyObjects.bound || !eyeSpyPlaylist.bound) return;
    unloadEyeSpyScene();
    xmlStringTable strings;
    // The texts must be ready before the scene document, which is given the table as it loads. An
    // exception raised here is caught and reported by loadEyeSpyScene.
    if (!name.empty()) loadStringSection(strings, L"scene_" + name, L"scene_" + name + L".xml");
    sceneDocument = loadDocument(file, &strings);
    // A scene that does not load leaves the empty scene in place; loadEyeSpyScene reports it.
    if (!sceneDocument) return;
    // A detached node no longer belongs to the document. It either goes into the container that
    // held the bound node or is deleted here, so loaded is non-null only for a node that stands in
    // the tree.
    auto takePlace = [this](vekGameContent& content, int kind) {
        content.loaded = sceneDocument ? detachNode(sceneDocument, kind) : nullptr;
        xuiNode* parent = content.loaded ? content.bound->getParent() : nullptr;
        if (parent && parent->isA(xuiKindContainer)) {
            static_cast<xuiContainer*>(parent)->replaceChild(content.bound, content.loaded);
        } else {
            delete content.loaded;
            content.loaded = nullptr;
        }
    };
    takePlace(eyeSpyObjects, vekKindEyeSpyObjects);
    takePlace(eyeSpyPlaylist, vekKindEyeSpyPlaylist);
    bool unlimited = inUnlimitedMode(currentProfile);
    struct Collectible {
        int kind;
        int pickedSet;
        const wchar_t* panelImage;
    };
    // Locks and keys fly to their icon on the device panel; the null image marks the hidden item,
    // which has a fixed place instead.
    for (Collectible c : {Collectible{vekKindSpecialItem1, vekPlayerProfile::kSpecialItems1, L"specialitem1found"},
                          Collectible{vekKindSpecialItem2, vekPlayerProfile::kSpecialItems2, L"specialitem2found"},
                          Collectible{vekKindHiddenItem, vekPlayerProfile::kHiddenItems, nullptr}}) {
        std::vector<xuiNode*> found;
        findNodesByKind(c.kind, eyeSpyObjects.loaded, found);
        auto* image = c.panelImage && devicePanel ? static_cast<xuiControl*>(devicePanel->findChild(c.panelImage, xuiKindImage)) : nullptr;
        for (xuiNode* node : found) {
            // All three kinds are handled through vekSpecialItem1, so each of their classes must
            // derive from it; sweepFoundItems relies on the same.
            auto* item = static_cast<vekSpecialItem1*>(node);
            item->setTarget(c.panelImage ? (image ? image->absoluteBounds() : xuiRect{}) : vekHiddenItem::kPanelPlace);
            item->setApplication(this);
            bool picked = currentProfile && currentProfile->hasPickedItem(c.pickedSet, name);
            // An item already picked in this scene, or any collectible in unlimited mode, stays in
            // the tree but is switched off, so it cannot be found a second time.
            if (picked || unlimited) item->changeFlags(kShownFlags, false);
        }
    }
    auto* list = eyeSpyPlaylist.loaded ? static_cast<vekEyeSpyPlaylist*>(eyeSpyPlaylist.loaded) : nullptr;
    if (list) {
        // The list and the area are linked in both directions before the scene check and the
        // indexing below, which work on the area and its list.
        eyeSpyArea->setFindList(list);
        list->setArea(eyeSpyArea);
        eyeSpyArea->findAnimationTemplates();
    }
    std::vector<std::wstring> problems = vekSceneCheck::check(eyeSpyArea->getFindList(), eyeSpyArea, name);
    // Problems are reported but do not stop the scene. They are joined with line breaks, which
    // reportContentProblem splits again into one diagnostic each.
    if (!problems.empty()) {
        std::wstring text;
        for (const std::wstring& problem : problems) text += (text.empty() ? L"" : L"\n") + problem;
        reportContentProblem(text);
    }
    eyeSpyArea->indexObjectIds();
    eyeSpyArea->setSceneName(name, unlimited);
    rootDocument.addInvalidRect(kScreenRect);
}

void vekApplication::storeSceneBookkeeping() {
    if (!eyeSpyArea || !currentProfile || skipSceneBookkeeping) return;
    int completed = eyeSpyArea->countCompletedListedSets();
    bool unlimited = inUnlimitedMode(currentProfile);
    // The two modes count in opposite directions. With 4 sets completed and a count of 12,
    // unlimited mode goes down to 8 left, while the story goes up to 16 picked.
    if (unlimited) {
        currentProfile->pickedobjectsunlimited -= completed;
    } else {
        currentProfile->pickedobjectslevels += completed;
        if (scoreKeeper) currentProfile->perfectsearch = scoreKeeper->getSearchCounter();
    }
    // The sets still open are kept under the scene's name, apart for each mode; the completed ones
    // are left to the counts above.
    currentProfile->putSceneSets(eyeSpyArea->getSceneName(), eyeSpyArea->collectOpenSets(), unlimited);
}

void vekApplication::onEyeSpySetPicked(vekEyeSpySet* set) {
    if (!currentProfile || !eyeSpyArea) return;
    auto stopWhenListDone = [this] {
        // In unlimited mode a finished list ends the scene only with fewer than 10 objects left:
        // at 9 the area stops taking events, at 10 play goes on.
        if (currentProfile->objects >= 10 || !eyeSpyArea->listedSetsComplete()) return;
        eyeSpyArea->changeFlags(xuiFlagEvents, false);
        enablePdaButtons(false, true, true);
    };
    if (inUnlimitedMode(currentProfile)) {
        if (set && set->checkComplete()) {
            int mode = currentProfile->unlimitedmode;
            const std::wstring& scene = eyeSpyArea->getSceneName();
            // Quick finds may complete more sets than the location counts; it stops at none.
            currentProfile->setSetsInLocation(mode, scene, std::max(currentProfile->setsInLocation(mode, scene) - 1, 0));
        }
        stopWhenListDone();
        return;
    }
    // The story has no such threshold: as soon as the listed sets are complete, the area stops
    // taking events and items still in flight are credited.
    if (!eyeSpyArea->listedSetsComplete()) return;
    eyeSpyArea->changeFlags(xuiFlagEvents, false);
    enablePdaButtons(false, true, true);
    sweepFoundItems();
}

// Collectibles clicked but still on their way to the panel when the scene ends are credited.
void vekApplication::sweepFoundItems() {
    if (!eyeSpyArea) return;
    for (int kind : {vekKindSpecialItem1, vekKindSpecialItem2, vekKindHiddenItem}) {
        std::vector<xuiNode*> found;
        findNodesByKind(kind, eyeSpyArea, found);
        for (xuiNode* node : found) {
            auto* item = static_cast<vekSpecialItem1*>(node);
            // Items not clicked are passed over, and so are those already switched off, which have
            // been credited or were never on offer in this scene.
            if (!item->isFound() || !item->hasFlags(kShownFlags)) continue;
            if (kind == vekKindSpecialItem1) onSpecialItem1Found(item, false);
            if (kind == vekKindSpecialItem2 && currentProfile) onSpecialItem2Found(false);
            if (kind == vekKindHiddenItem && currentProfile) onHiddenItemFound(false);
            // Switched off after crediting, so that another sweep does not count the item again.
            showNode(item, false);
        }
    }
}

void vekApplication::onSpecialItem1Found(xuiNode*, bool announce) { creditSpecialItem(vekPlayerProfile::kSpecialItems1, announce); }

void vekApplication::onSpecialItem2Found(bool announce) { creditSpecialItem(vekPlayerProfile::kSpecialItems2, announce); }

// A lock (set 0) or a key (set 1): counted, the scene remembered, and with an announcement the
// panel's sound, icon and counter and the notices of the first find and of all found.
void vekApplication::creditSpecialItem(int pickedSet, bool announce) {
    if (!currentProfile || !devicePanel || !eyeSpyArea) return;
    vekPlayerProfile& p = *currentProfile;
    bool lock = pickedSet == vekPlayerProfile::kSpecialItems1;
    // A reference into the profile, so the capped count below is stored there directly.
    int& count = lock ? p.specialitem1 : p.specialitem2;
    int maximum = p.itemMaximum[pickedSet];
    countForLevel(lock ? p.levelspecialitem1 : p.levelspecialitem2);
    count = std::min(count + 1, maximum);
    // The remembered scene is what keeps this item hidden when the scene is loaded again; without
    // a scene name the find still counts but is not remembered.
    if (!eyeSpyArea->getSceneName().empty()) p.addPickedItem(pickedSet, eyeSpyArea->getSceneName());
    if (announce) {
        devicePanel->playSound(lock ? vekPda::kSpecialItem1Sound : vekPda::kSpecialItem2Sound);
        if (lock)
            devicePanel->showSpecialItem1Icon(true);
        else
            devicePanel->showSpecialItem2Icon(true);
        int counter = lock ? kPdaSpecialItem1DataLabel : kPdaSpecialItem2DataLabel;
        if (xuiLabel* label = devicePanel->getLabel(counter))
            label->setCaption(substituteNumbers(devicePanel->keptFormat(counter), {count, maximum}));
        if (lock)
            announceSpecialItem1();
        else
            announceSpecialItem2();
    }
    updateRank();
}

// A level counts at most one collectible of a kind per scene.
void vekApplication::countForLevel(int& levelCount) const {
    // In a level of three scenes a fourth find leaves the count at 3; without a current level
    // nothing is counted.
    if (currentLevel) levelCount = std::min(levelCount + 1, currentLevel->sceneCount());
}

void vekApplication::onHiddenItemFound(bool announce) {
    if (!devicePanel || !eyeSpyArea || !currentProfile) return;
    vekPlayerProfile& p = *currentProfile;
    int maximum = p.itemMaximum[vekPlayerProfile::kHiddenItems];
    // Counted for the level too, so that losing the level takes it back like the others.
    countForLevel(p.levelHiddenItemCount);
    p.hiddenitem = std::min(p.hiddenitem + 1, maximum);
    if (!eyeSpyArea->getSceneName().empty()) p.addPickedItem(vekPlayerProfile::kHiddenItems, eyeSpyArea->getSceneName());
    if (announce) {
        devicePanel->playSound(vekPda::kHiddenItemSound);
        // The count has already been raised, so the last find reads as equal to the maximum and
        // brings the all-found dialog. With a maximum of 20, the 19th find still gets the ordinary
        // one.
        if (p.hiddenitem < maximum)
            showHiddenItemFoundDialog();
        else
            showAllHiddenItemsFoundDialog();
    }
    updateRank();
}

void vekApplication::scoreSpecialItem1(xuiNode*, int x, int y) {
    if (scoreKeeper) scoreKeeper->awardSpecialItem1(x, y);
}

void vekApplication::scoreSpecialItem2(int x, int y) {
    if (scoreKeeper) scoreKeeper->awardSpecialItem2(x, y);
}

void vekApplication::scoreHiddenItem(int x, int y) {
    if (!scoreKeeper) return;
    // The item being scored is not in hiddenitem yet, hence the 1 added. Scoring therefore belongs
    // before onHiddenItemFound, which raises the count; after it, the number would be one too
    // high.
    int found = currentProfile ? currentProfile->hiddenitem + 1 : 1;
    int total = currentProfile ? currentProfile->itemMaximum[vekPlayerProfile::kHiddenItems] : vekPlayerProfile::kDefaultItemMaximum;
    scoreKeeper->awardHiddenItem(x, y, found, total);
}

void vekApplication::announceSpecialItem1() {
    if (currentProfile) announceSpecialItem(currentProfile->isfirsttimefoundspecialitem1, kDlgSpecialItem1Found);
}

// The base game knows no all-found notice: the last key unlocks the unlimited modes.
void vekApplication::announceSpecialItem2() {
    vekPlayerProfile* p = currentProfile;
    if (!p || !dialog(kDlgUnlimitedModesUnlocked) || !dialog(kDlgSpecialItem2Found) || !dialog(kDlgAllSpecialItemsFound)) return;
    if (p->unlimitedModeActive || activity != kActivityEyeSpy) return;
    // True once at most: the unlock flags set just below make it false from then on, and a
    // completed story has set them already.
    bool complete = allSpecialItemsFound() && !(p->isunlimitedsafunlocked && p->isunlimitedbonusunlocked);
    if (!p->isfirsttimefoundspecialitem2 && !complete) return;
    if (complete) p->isunlimitedsafunlocked = p->isunlimitedbonusunlocked = true;
    p->isfirsttimefoundspecialitem2 = false;
    closePlayerNotices();
    enableActivity(false);
    if (complete && devicePanel && scoreKeeper)
        scoreKeeper->addPoints(scoreKeeper->constant(vekScoringTable::kUnlockedUnlimited));
    // When the first key is also the last one missing, the unlock notice is shown in place of the
    // first-find notice.
    openDialog(complete ? kDlgUnlimitedModesUnlocked : kDlgSpecialItem2Found, 1, kOpenTime);
}

void vekApplication::announceSpecialItem(bool& firstFind, int foundDialog) {
    vekPlayerProfile* p = currentProfile;
    if (!p || !dialog(kDlgUnlimitedModesUnlocked) || !dialog(foundDialog) || !dialog(kDlgAllSpecialItemsFound)) return;
    if (p->unlimitedModeActive || activity != kActivityEyeSpy) return;
    // firstFind refers to the profile's own flag, so its value is copied here before it is cleared
    // below.
    bool all = allSpecialItemsFound(), first = firstFind;
    if (!all && !first) return;
    bool bothUnlocked = p->isunlimitedsafunlocked && p->isunlimitedbonusunlocked;
    // Once both modes are unlocked, a first find clears its flag but opens no notice; unless all
    // items are found, the method then ends quietly.
    bool notice = first && !bothUnlocked;
    bool unlock = all && !bothUnlocked;
    if (unlock) p->isunlimitedsafunlocked = p->isunlimitedbonusunlocked = true;
    firstFind = false;
    if (all && devicePanel && scoreKeeper)
        scoreKeeper->addPoints(scoreKeeper->constant(vekScoringTable::kUnlockedUnlimited));
    if (!notice && !all) return;
    closePlayerNotices();
    enableActivity(false);
    // Three outcomes: all found with a mode still locked gives the unlock notice, all found with
    // both open gives the all-found notice, and a first find alone gives the dialog passed in.
    openDialog(unlock ? kDlgUnlimitedModesUnlocked : (all ? kDlgAllSpecialItemsFound : foundDialog), 1, kOpenTime);
}

}  // namespace vek
