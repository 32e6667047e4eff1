// The unlimited modes: seek and find over the locations of the unlimited level list, and the
// bonus game, match-three levels played in the locations' scenes in a shuffled order.
#include <algorithm>

#include "Random.h"
#include "gf.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekLeaveDialog.h"
#include "vekMap.h"
#include "vekMissionLevels.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekText.h"
#include "xuiLabel.h"

namespace vek {

namespace {

constexpr const wchar_t* kUnlimitedFile = L"unlimited.xui";
constexpr float kOpenTime = 0.2f;
constexpr float kFinishOpenTime = 0.05f;

// The number is padded to two digits: level 7 gives matchthree07.mtg.
std::wstring bonusLevelFile(int level) { return substituteNumber(L"matchthree%02d.mtg", level); }

}  // namespace

void vekApplication::openUnlimitedMode(int mode) {
    vekPlayerProfile* p = currentProfile;
    bool bonus = mode == vekPlayerProfile::kBonusGame;
    // A locked mode is refused before anything in the profile changes. The same holds for the
    // question below, which appears once showFinishUnlimitedDialog() has marked the mode as played
    // through.
    if (!p || !(bonus ? p->isunlimitedbonusunlocked : p->isunlimitedsafunlocked)) return;
    if (bonus ? p->isunlimitedbonusrestarted : p->isunlimitedsafrestarted) {
        showRestartUnlimitedDialog(bonus);
        return;
    }
    p->unlimitedModeActive = true;
    p->unlimitedmode = mode;
    if (!bonus) {
        loadLevels(false);
        setScreen(kScreenMap, true);
        return;
    }
    // Zero means carry on: the time and score stored in the profile are put back. The scene can
    // only be picked afterwards, since it comes from the order shuffled in this call.
    startBonusLevel(0);
    selectBonusLevelScene();
    setScreen(kScreenMatchThree, true);
}

void vekApplication::restartUnlimitedMode(int mode) {
    vekPlayerProfile* p = currentProfile;
    bool bonus = mode == vekPlayerProfile::kBonusGame;
    closeDialog(bonus ? kDlgRestartUnlimitedBonusGame : kDlgRestartUnlimited, 0.0f);
    if (!p) return;
    // Must be set before the game is started, because startUnlimitedSeekAndFind() gives up if the
    // unlimited mode isn't active.
    p->unlimitedModeActive = true;
    p->unlimitedmode = mode;
    if (!bonus) {
        p->isunlimitedsafrestarted = false;
        startUnlimitedSeekAndFind();
        setScreen(kScreenMap, true);
        return;
    }
    p->isunlimitedbonusrestarted = false;
    // Back to the first level before startBonusLevel() builds the file name from it; the 1 passed
    // there sets time and score to zero.
    p->bonusgamelevel = 1;
    startBonusLevel(1);
    selectBonusLevelScene();
    setScreen(kScreenMatchThree, true);
}

// ---- Seek and find ----

void vekApplication::startUnlimitedSeekAndFind() {
    vekPlayerProfile* p = currentProfile;
    if (!p) return;
    unloadLevels();
    // If the list can't be loaded, the method ends here with the old levels unloaded and the
    // scores and sets in the profile untouched.
    if (!p->unlimitedModeActive || !(levels = loadLevelList(kUnlimitedFile))) return;
    int mode = p->unlimitedmode;
    if (eyeSpyArea) {
        eyeSpyArea->clearListSlots();
        eyeSpyArea->clearPickedRecords(true);
    }
    p->unlimitedScore[mode == vekPlayerProfile::kBonusGame ? 1 : 0] = 0;
    // The old sets are cleared before the new ones are filled in from the levels. The total and
    // the map's counts are taken from the filled sets, so they have to follow.
    p->clearSceneSets(true);
    p->clearKnownScenes(true);
    p->setSetsInLocationsFromLevels(levels, mode);
    p->pickedobjectsunlimited = p->totalSetsInLocations(mode);
    if (map) {
        // The story's buttons shown last time would otherwise join the locations.
        map->resetButtons();
        map->showAllLevelButtons(true, levels);
        map->refreshUnlimitedCounts(mode);
    }
    if (!devicePanel) return;
    if (vekClock* clock = devicePanel->getClock()) clock->setElapsed(0.0f);
    if (scoreKeeper) scoreKeeper->setTotal(0);
    devicePanel->showLabel(kPdaSceneItemsLabel, false);
    devicePanel->showLabel(kPdaTotalItemsLabel, false);
    devicePanel->refreshLabel(kPdaAllLabels);
}

void vekApplication::finishUnlimitedScene() {
    if (currentProfile) {
        currentProfile->isminigame = false;
        if (scoreKeeper) currentProfile->keepBestUnlimitedScore();
    }
    setScreen(kScreenMap, true);
}

void vekApplication::showFinishUnlimitedDialog() {
    vekPlayerProfile* p = currentProfile;
    // Without a profile this is false and the bonus game's dialog is shown.
    bool seekAndFind = p && p->unlimitedModeActive && p->unlimitedmode == vekPlayerProfile::kSeekAndFind;
    enableActivity(false);
    openDialog(seekAndFind ? kDlgFinishUnlimited : kDlgFinishBonusGame, 2, kFinishOpenTime);
    if (!p) return;
    if (seekAndFind) {
        p->isunlimitedsaffinish = false;
        // From now on openUnlimitedMode() asks about a restart instead of continuing.
        p->isunlimitedsafrestarted = true;
    } else {
        p->isunlimitedbonusfinish = false;
        p->isunlimitedbonusrestarted = true;
    }
}

// ---- The bonus game ----

void vekApplication::startBonusLevel(int restart) {
    vekPlayerProfile* p = currentProfile;
    if (!p) return;
    unloadLevels();
    if (!(levels = loadLevelList(kUnlimitedFile))) return;
    // Seeded from the running tick count, so the order varies between starts. It is shuffled here
    // only; startNextBonusLevel() goes on in the same order, which keeps scenes from being drawn
    // anew between levels.
    seedRandom(gfSDLGetTicks());
    levels->shuffleOrder();
    loadLevelFile(kLoadMatchThreeGame, bonusLevelFile(p->bonusgamelevel));
    if (!devicePanel) return;
    int mode = vekPlayerProfile::kBonusGame;
    if (vekClock* clock = devicePanel->getClock()) {
        clock->setLimit(0.0f);
        clock->setElapsed(restart ? 0.0f : p->unlimitedTime[mode]);
    }
    if (scoreKeeper) scoreKeeper->setTotal(restart ? 0 : p->unlimitedScore[mode]);
    if (devicePanel->getProfile()) devicePanel->refreshLabel(kPdaAllLabels);
}

void vekApplication::selectBonusLevelScene() {
    if (!levels || !currentProfile) return;
    std::wstring name;
    // Levels count from 1 and the order from 0, so level 1 takes entry 0. If there is no such
    // entry, the scene name stays as it was.
    if (levels->levelNameInOrder(currentProfile->bonusgamelevel - 1, name)) sceneName = name;
}

void vekApplication::startNextBonusLevel() {
    vekPlayerProfile* p = currentProfile;
    if (!p) return;
    // Capped at the last level: with a maximum of 20, level 20 stays 20.
    p->bonusgamelevel = std::min(p->bonusgamelevel + 1, p->maxbonusgamelevel);
    if (devicePanel && devicePanel->getProfile()) devicePanel->refreshLabel(kPdaAllLabels);
    loadLevelFile(kLoadMatchThreeGame, bonusLevelFile(p->bonusgamelevel));
    selectBonusLevelScene();
    savePlayer(false);
    // Called directly, because match three is normally still the running activity and
    // setActivity() would then return without entering the new level.
    enterGame(kActivityMatchThree);
    setScreen(kScreenMatchThree, true);
}

void vekApplication::finishBonusLevel() {
    // A profile is required here; the caller must make sure of it.
    vekPlayerProfile& p = *currentProfile;
    if (scoreKeeper) {
        p.unlimitedScore[vekPlayerProfile::kBonusGame] = scoreKeeper->getTotal();
        p.keepBestUnlimitedScore();
    }
    stopClock();
    // With a maximum of 20, finishing level 19 leads to the next-level dialog, and finishing level
    // 20 ends the bonus game.
    if (p.bonusgamelevel + 1 > p.maxbonusgamelevel) {
        showFinishUnlimitedDialog();
        return;
    }
    if (!dialog(kDlgNextBonusGameLevel)) return;
    auto* format = static_cast<xuiLabel*>(findInDialog(kDlgNextBonusGameLevel, L"bonusgameleveltext", xuiKindLabel));
    auto* shown = static_cast<xuiLabel*>(findInDialog(kDlgNextBonusGameLevel, L"bonusgamelevellabel", xuiKindLabel));
    // The pattern sits in a label of its own and is only read, so its placeholders are still there
    // the next time the caption is filled in.
    if (format && shown) shown->setCaption(substituteNumbers(format->getCaption(), {p.bonusgamelevel, p.maxbonusgamelevel}));
    enableActivity(false);
    openDialog(kDlgNextBonusGameLevel, 1, kOpenTime);
}

void vekApplication::declineNextBonusLevel() {
    closeDialog(kDlgNextBonusGameLevel, 0.0f);
    // Undoes the enableActivity(false) from finishBonusLevel(), which would otherwise outlast the
    // dialog.
    enableActivity(true);
    unloadGame(kActivityMatchThree);
    // Declining still moves the level on, so the bonus game later continues with the next level
    // and not with the one just finished.
    if (currentProfile)
        currentProfile->bonusgamelevel = std::min(currentProfile->bonusgamelevel + 1, currentProfile->maxbonusgamelevel);
    setScreen(kScreenMainMenu, true);
}

}  // namespace vek
