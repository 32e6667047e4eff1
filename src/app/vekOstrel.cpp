/*
 * Runs a scene from its start to its closing dialog, and the story's passage into the final
 * jigsaw. startEyeSpyScene prepares the area, the device panel and the score keeper, onObjectFound
 * then moves the counters of the profile, and onAllObjectsPicked reads those counters to choose
 * the dialog that ends the scene. The unlimited mode takes its own branch in each of these, with
 * counters and captions apart from the story's. Once a level is over, startFinale leads either to
 * the map or to the final jigsaw.
 */
#include "vekOstrel.h"

#include <algorithm>
#include <cwctype>

#include "vekEyeSpyArea.h"
#include "vekEyeSpySet.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "vekUnpauseHotSpot.h"
#include "xuiLabel.h"

namespace vek {

namespace {

constexpr float kDialogSeconds = 0.2f;
constexpr float kSceneEndWait = 0.8f;
constexpr int kGemHintNotice = 5;
constexpr const wchar_t* kFinalJigSawFile = L"jigsaw.fjs";

}  // namespace

vekOstrel::~vekOstrel() = default;

void vekOstrel::bindDialogs() {
    for (int id = 0; id < kDialogCount; ++id) dialogs.set(id, findDialog(vekDialogTable::idOf(id)));
    // These two panels are found by node id in the main document, outside the numbered dialog
    // table.
    for (const wchar_t* missionDialog : {L"startmissiondlg", L"endmissiondlg"})
        bindMissionDialog(findNodeByIdAndKind(missionDialog, vekKindMissionDialog, mainDocument));
}

void vekOstrel::startEyeSpyScene() {
    vekEyeSpyArea* area = eyeSpyArea;
    vekPlayerProfile* profile = currentProfile;
    if (!area || !profile) return;
    area->setProfile(profile);
    area->reset();
    area->setState(vekEyeSpyArea::kStarted);
    area->setPanel(devicePanel);
    bool unlimited = profile->unlimitedModeActive;
    bool same = currentLevelName() == area->getSceneName();
    area->beginScene(unlimited, same);
    // Clears the wait that onAllObjectsPicked set when an earlier scene ended.
    preFadeWait = 0.0f;
    // In the unlimited mode the number of objects to find is taken afresh from the sets the
    // profile holds for this location and mode.
    if (unlimited && currentLevel) {
        profile->objects = profile->setsInLocation(profile->unlimitedmode, area->getSceneName());
        profile->locationCaption = currentLocationCaption();
    }
    // With no sets there is nothing to find, and so no find that could bring the scene to its end;
    // the end is marked as pending from the start.
    if (profile->sceneSetCount(area->getSceneName(), unlimited) == 0) {
        area->setEndPending(true);
        if (unlimited) area->clearListSlots();
    }
    if (devicePanel) {
        devicePanel->reapplyRelaxedMode();
        // The same first-time flag also disables the map and hint buttons in showSceneDevicePanel.
        devicePanel->pauseClock(profile->isfirsttimeeyespy);
    }
    if (scoreKeeper) {
        scoreKeeper->resetBonuses(false);
        scoreKeeper->setSearchCounter(profile->perfectsearch);
    }
    showSceneDevicePanel(unlimited);
    if (pauseButton) pauseButton->setUnderlay(area);
    if (unpauseHotSpot) unpauseHotSpot->setUnderlay(area);
}

// Uses the current profile and the area without testing them, so both must be set, as
// startEyeSpyScene makes sure before it calls.
void vekOstrel::showSceneDevicePanel(bool unlimited) {
    vekPda* pda = devicePanel;
    if (!pda) return;
    const vekPlayerProfile& profile = *currentProfile;
    bool firstTime = profile.isfirsttimeeyespy;
    pda->showButton(kPdaHintButton, true);
    pda->showButton(kPdaShuffleButton, false);
    pda->showButton(kPdaButton4, false);
    pda->showButton(kPdaButton2, !unlimited && objectsDone);
    pda->showButton(kPdaMapButton, true);
    pda->showButton(kPdaSkipButton, false);
    pda->enableButton(kPdaMapButton, !firstTime);
    pda->enableButton(kPdaHintButton, !firstTime);
    pda->enableButton(kPdaShuffleButton, false);
    pda->enableButton(kPdaButton4, false);
    const std::wstring& scene = eyeSpyArea->getSceneName();
    // The unlimited mode shows both icons whatever was picked; in the story each depends on this
    // scene being in the profile's picked list.
    pda->showSpecialItem1Icon(unlimited || profile.hasPickedItem(vekPlayerProfile::kSpecialItems1, scene));
    pda->showSpecialItem2Icon(unlimited || profile.hasPickedItem(vekPlayerProfile::kSpecialItems2, scene));
    pda->showText(kPdaNoText);
    pda->showItemCounters(true, false, unlimited);
    pda->showTotalCounters(false);
    pda->showLabel(kPdaFinalPuzzleLabel, false);
    pda->showLabel(kPdaBonusGameLabel, false);
    pda->showLabel(kPdaLevelLabel, !unlimited);
    pda->showLabel(kPdaUnlimitedLevelLabel, unlimited);
    if (pda->getProfile()) pda->refreshLabel(kPdaAllLabels);
}

// A find in the unlimited mode lowers two counters and returns early, so it touches neither the
// rank nor the gem hint. A find in the story raises the level's picked count and lowers the
// scene's remaining objects.
void vekOstrel::onObjectFound(xuiNode* item) {
    vekPlayerProfile* profile = currentProfile;
    if (!item || !profile || !eyeSpyArea) return;
    auto show = [this](int label, int value) {
        xuiLabel* shown = devicePanel && devicePanel->getProfile() ? devicePanel->getLabel(label) : nullptr;
        if (shown) shown->setCaption(std::to_wstring(value));
    };
    if (profile->unlimitedModeActive) {
        // Only items of these two kinds are treated as sets and replaced; another kind of item is
        // just counted.
        if (item->isA(vekKindEyeSpySet) || item->isA(vekKindInteractiveSet))
            eyeSpyArea->assignReplacementSet(static_cast<vekEyeSpySet*>(item));
        profile->objects = std::max(profile->objects - 1, 0);
        profile->pickedobjectsunlimited = std::max(profile->pickedobjectsunlimited - 1, 0);
        show(kPdaItemsData, profile->objects);
        show(kPdaTotalItemsData, profile->pickedobjectsunlimited);
        return;
    }
    updateRank();
    profile->pickedobjectslevels += 1;
    profile->objects = std::max(profile->objects - 1, 0);
    show(kPdaItemsData, profile->objects);
    // The gauge stops at its maximum, which is also the largest value a save file may bring back.
    // The notice asks for exactly kGemHintNotice, so it comes with the find that takes the gauge
    // from 4 to 5.
    if (profile->gemhint < vekPlayerProfile::kMaxGemHint) profile->gemhint += 1;
    bool firstLevelOfFirstGame = profile->mission == 1 && profile->levels == 1 && profile->level == 1;
    if (profile->gemhint == kGemHintNotice && profile->specialitem1 == 0 && firstLevelOfFirstGame)
        showFindHiddenSpecialItemsDialog();
}

// Does nothing while the solve-puzzle dialog is open, so a repeated call does not end the scene
// over again.
void vekOstrel::onAllObjectsPicked() {
    vekPlayerProfile* profile = currentProfile;
    if (!profile || !eyeSpyArea || isDialogOpen(kDlgItemsPickedSolvePuzzle)) return;
    if (profile->unlimitedModeActive && profile->pickedobjectsunlimited == 0) profile->isunlimitedsaffinish = true;
    preFadeWait = kSceneEndWait;
    // Notices are closed and activity is switched off before the closing dialog opens.
    auto endWith = [this](int dialogId) {
        closePlayerNotices();
        enableActivity(false);
        openDialog(dialogId, 2, kDialogSeconds);
    };
    if (profile->unlimitedModeActive) {
        endWith(kDlgAllObjectsPickedUnlimited);
        return;
    }
    // The level counts as complete only when the picked count equals the objects per scene times
    // the level's sets; that choice decides between the puzzle dialog and the plain one.
    profile->allLevelObjectsFound = vekLevel::kObjectsPerScene * levelSetCount() == profile->pickedobjectslevels;
    if (profile->objects == 0) {
        endWith(profile->allLevelObjectsFound ? kDlgItemsPickedSolvePuzzle : kDlgAllObjectsPicked);
        return;
    }
    // Objects remain, but the scene goes on only while the list has an open slot; with none open
    // it ends as if all were picked.
    if (eyeSpyArea->countOpenListSlots() > 0) return;
    endWith(kDlgAllObjectsPicked);
}

// ---- After the level summary, and the story's end ----

void vekOstrel::startFinale(bool crossFade) {
    if (!prepareNextLevel()) return;
    if (currentProfile->isfinalpuzzle) {
        enterFinale(crossFade);
        return;
    }
    if (scoreKeeper) {
        scoreKeeper->setSearchLimit(currentLevel ? currentLevel->objectsTarget : vekLevel::kObjectsPerScene);
        scoreKeeper->setSearchCounter(0);
    }
    setScreen(kScreenMap, crossFade);
}

void vekOstrel::enterFinale(bool crossFade) {
    recordHighScore();
    // Stage 0, which the save file writes as "stage1".
    currentProfile->finalpuzzle = 0;
    loadLevelFile(kLoadFinalJigSaw, kFinalJigSawFile);
    setScreen(kScreenFinalJigSaw, crossFade);
}

void vekOstrel::onGameCompleted() {
    if (!currentProfile) return;
    if (devicePanel) stopClock();
    if (scoreKeeper) {
        // The total is taken from the score keeper, added to the profile and recorded before the
        // story is reset for the next game.
        currentProfile->levelscore = scoreKeeper->getTotal();
        currentProfile->score = vekPoints::sum(currentProfile->score, currentProfile->levelscore);
        recordHighScore();
    }
    resetStoryForNextGame();
}

void vekOstrel::announceSpecialItem2() {
    if (currentProfile) announceSpecialItem(currentProfile->isfirsttimefoundspecialitem2, kDlgSpecialItem2Found);
}

}  // namespace vek
