// The game's map and level lists: which level list is played, how a level is set up, and how
// the map and the device panel look when the map starts.
#include <cwctype>

#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekOstrel.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekPickingTraversal.h"
#include "vekPlayerProfile.h"
#include "vekSceneButton.h"
#include "vekScore.h"
#include "vekUnpauseHotSpot.h"
#include "xuiCursor.h"
#include "xuiLabel.h"

namespace vek {

namespace {

// The one level list shared by the unlimited modes; the story picks a numbered file instead.
constexpr const wchar_t* kUnlimitedFile = L"unlimited.xui";
// Beyond the levels' own times, the deadline the whole story is measured against.
constexpr float kDeadlineSeconds = 1800.0f;
// Goes into preFadeWait when the map is entered; a scene start sets that wait back to 0.
constexpr float kMapFadeWait = 0.9f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

// Null while no list is loaded, as well as for an unknown name.
vekLevel* vekOstrel::levelByName(const std::wstring& name) { return levels ? levels->levelByName(name) : nullptr; }

// ---- Level lists ----

void vekOstrel::unloadLevels() { releaseLevels(); }

// The old list is released first, whichever mode follows. The story's file comes from the profile:
// levels 2 loads levels2.xui. If the list cannot be loaded, no level is set up. The restore flag
// matters to the story only, as unlimited play takes its counts, time and score from the profile
// in any case.
void vekOstrel::loadLevels(bool restore) {
    if (!currentProfile) return;
    unloadLevels();
    if (currentProfile->unlimitedModeActive) {
        loadUnlimitedLevels();
        return;
    }
    levels = loadLevelList(L"levels" + std::to_wstring(currentProfile->levels) + L".xui");
    if (levels) setUpLevel(restore);
}

// Fills the profile's counts, then the map, then the device panel, in that order, because the
// later steps show what the earlier ones worked out. Relies on loadLevels having checked
// currentProfile.
void vekOstrel::loadUnlimitedLevels() {
    vekPlayerProfile& p = *currentProfile;
    // Cleared before loading, since the level it pointed to belonged to the released list.
    currentLevel = nullptr;
    if (!(levels = loadLevelList(kUnlimitedFile))) return;
    int mode = p.unlimitedmode;
    // The list supplies the starting counts, and saved ones are then read over them. The total
    // below has to wait for both, or it would miss what was already found.
    p.setSetsInLocationsFromLevels(levels, mode);
    // Only seek and find's counts are kept in the save file.
    if (mode == vekPlayerProfile::kSeekAndFind && !p.setsinlocations.empty()) p.parseSetsInLocations(mode, p.setsinlocations);
    p.pickedobjectsunlimited = p.totalSetsInLocations(mode);
    if (map) {
        map->resetButtons();
        map->showAllLevelButtons(true, levels);
        map->refreshUnlimitedCounts(mode);
    }
    if (!devicePanel) return;
    // Time and score are kept in two slots: 1 for the bonus game, 0 for the other unlimited modes.
    int slot = mode == vekPlayerProfile::kBonusGame ? 1 : 0;
    if (vekClock* clock = devicePanel->getClock()) {
        clock->setLimit(0.0f);
        clock->setElapsed(p.unlimitedTime[slot]);
    }
    if (scoreKeeper) scoreKeeper->setTotal(p.unlimitedScore[slot]);
    devicePanel->showLabel(kPdaSceneItemsLabel, false);
    devicePanel->showLabel(kPdaTotalItemsLabel, false);
    if (devicePanel->getProfile()) devicePanel->refreshLabel(kPdaAllLabels);
}

void vekOstrel::restartMission() {
    vekPlayerProfile& p = *currentProfile;
    // The message quotes p.level, so it has to be built before the level is overwritten.
    reportContentProblem(L"The saved level " + std::to_wstring(p.level) + L" is not in the level list; the mission starts again.");
    // Matches the list, where the failed selectLevel has already selected index 0. Time and picks
    // go back to 0 with it, so that nothing of the lost level counts towards the first.
    p.level = 1;
    p.leveltime = 0.0f;
    p.pickedobjectslevels = 0;
    p.isminigame = false;
    forgetStoryScenes();
}

void vekOstrel::setUpLevel(bool restore) {
    if (!levels || !currentProfile) return;
    vekPlayerProfile& p = *currentProfile;
    currentLevel = nullptr;
    float elapsed = 0.0f;
    // Without restore, or before the first map has been seen, the level already selected in the
    // list is used and the clock starts at 0.
    if (restore && !p.isfirsttimemap) {
        // Saved levels count from 1 and the list from 0, so level 3 selects index 2.
        if (!levels->selectLevel(p.level - 1)) restartMission();
        // Read after a possible restartMission, which has then set it to 0.
        elapsed = p.leveltime;
    }
    currentLevel = levels->currentLevel();
    if (!currentLevel) return;
    if (map) {
        map->resetButtons();
        map->showLevelButtons(p.unlimitedModeActive, currentLevel);
    }
    p.allLevelObjectsFound = vekLevel::kObjectsPerScene * currentLevel->sceneCount() == p.pickedobjectslevels;
    // With a target of 20, both 20 and 23 picks count as done; allLevelObjectsFound above instead
    // needs the exact full number.
    objectsDone = currentLevel->objectsTarget - p.pickedobjectslevels <= 0;
    if (!devicePanel) return;
    if (scoreKeeper) {
        scoreKeeper->setTotal(p.levelscore);
        scoreKeeper->invalidate();
        scoreKeeper->setSearchLimit(currentLevel->objectsTarget);
        scoreKeeper->setSearchCounter(p.perfectsearch);
    }
    if (vekClock* clock = devicePanel->getClock()) {
        // Level times that add up to 3600 give a deadline of 5400.
        clock->setDeadline(levels->totalTime() + kDeadlineSeconds);
        clock->setElapsed(elapsed);
    }
    devicePanel->showLabel(kPdaSceneItemsLabel, false);
    devicePanel->showLabel(kPdaTotalItemsLabel, false);
    if (devicePanel->getProfile()) devicePanel->refreshLabel(kPdaAllLabels);
}

// ---- The map's start and reveal ----

void vekOstrel::enterMap() {
    // Prepares the map while its buttons are still hidden: counts, clock, background, texts and
    // device panel. The buttons themselves appear later, through revealMapIcons.
    if (!map || !currentProfile) return;
    vekPlayerProfile& p = *currentProfile;
    bool unlimited = p.unlimitedModeActive;
    int mode = p.unlimitedmode;
    preFadeWait = kMapFadeWait;
    showVersionText = false;
    if (unlimited) {
        const std::wstring scene = eyeSpyArea ? eyeSpyArea->getSceneName() : std::wstring();
        // The button is named by what follows the first underscore: for a_old_barn it is old_barn.
        // The count is looked up under the full scene name. A name without an underscore, or no
        // area at all, leaves the buttons as they are.
        size_t underscore = scene.find(L'_');
        if (underscore != std::wstring::npos) map->setButtonCount(scene.substr(underscore + 1), p.setsInLocation(mode, scene));
        // Summed again so that the total label agrees with the count just put on the button.
        p.pickedobjectsunlimited = p.totalSetsInLocations(mode);
        if (xuiLabel* total = devicePanel ? devicePanel->getLabel(kPdaTotalItemsData) : nullptr)
            total->setCaption(std::to_wstring(p.pickedobjectsunlimited));
    }
    if (devicePanel) {
        // Sets the relaxed mode to its present value, which applies it again to the clock.
        if (devicePanel->getClock()) devicePanel->setRelaxedMode(devicePanel->isRelaxed());
        if (!unlimited && currentLevel) {
            if (vekClock* clock = devicePanel->getClock()) clock->setLimit(static_cast<float>(currentLevel->time));
            refreshObjectsLeft();
        }
    }
    // Covers the buttons of all pages, not just the current one: no drawing, updates or events,
    // and alpha 0 so that a fade can start from nothing.
    for (vekSceneButton* button : map->sceneButtons()) {
        button->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        button->setAlpha(0.0f);
    }
    // Background 1 serves unlimited play and a map without a level; otherwise the level names its
    // own.
    int background = unlimited || !currentLevel ? 1 : currentLevel->mapbg;
    // The second argument is false when activity still says an eye spy scene, that is, on the way
    // back from one.
    map->showBackground(background, activity != kActivityEyeSpy);
    vekApplication::showDrawn(findNodeByIdAndKind(L"map_unlimitedtext", xuiKindLabel, map), unlimited && mode == vekPlayerProfile::kSeekAndFind);
    vekApplication::showDrawn(findNodeByIdAndKind(L"map_text", xuiKindLabel, map), !unlimited);
    showMapDevicePanel(unlimited);
    if (pauseButton) pauseButton->setUnderlay(map);
    if (unpauseHotSpot) unpauseHotSpot->setUnderlay(map);
}

// Uses currentProfile without a test, as enterMap has checked it. The clock is stopped first, so
// time does not run while the map is being set up.
void vekOstrel::showMapDevicePanel(bool unlimited) {
    vekPda* pda = devicePanel;
    if (!pda) return;
    const vekPlayerProfile& p = *currentProfile;
    stopClock();
    pda->enableButton(kPdaMapButton, false);
    pda->enableButton(kPdaHintButton, false);
    // On the story's first map the pause and menu buttons are shown but do not respond; unlimited
    // play has them from the start.
    bool menus = unlimited || !p.isfirsttimemap;
    pda->enableButton(kPdaPauseButton, menus);
    pda->enableButton(kPdaMenuButton, menus);
    bool solve = !unlimited && objectsDone;
    pda->enableButton(kPdaButton2, solve);
    pda->enableButton(kPdaShuffleButton, false);
    pda->enableButton(kPdaButton4, false);
    for (int shown : {kPdaMenuButton, kPdaPauseButton, kPdaHintButton, kPdaMapButton}) pda->showButton(shown, true);
    pda->showButton(kPdaSkipButton, false);
    pda->showButton(kPdaButton2, solve);
    pda->showButton(kPdaShuffleButton, false);
    pda->showButton(kPdaButton4, false);
    // The first story map opens no text here: the text is cleared and the panel slid down. The
    // other cases open the text of their mode.
    if (unlimited) {
        pda->openText(kPdaMapUnlimitedText);
    } else if (!p.isfirsttimemap) {
        pda->openText(kPdaMapText);
    } else {
        pda->showText(kPdaNoText);
        pda->slideDown(0.0f, 0);
    }
    pda->showItemCounters(true, true, unlimited);
    pda->showTotalCounters(unlimited);
    for (int hidden : {kPdaSceneItemsLabel, kPdaFinalPuzzleLabel, kPdaBonusGameLabel}) pda->showLabel(hidden, false);
    pda->showLabel(kPdaLevelLabel, !unlimited);
    pda->showLabel(kPdaUnlimitedLevelLabel, unlimited);
    if (pda->getProfile()) pda->refreshLabel(kPdaAllLabels);
    // Both icons appear together, and only when all special items are found and both unlimited
    // modes are unlocked.
    bool icons = allSpecialItemsFound() && p.isunlimitedsafunlocked && p.isunlimitedbonusunlocked;
    pda->showSpecialItem1Icon(icons);
    pda->showSpecialItem2Icon(icons);
    if (scoreKeeper) pda->showPlayerInfo(scoreKeeper->getTotal());
}

void vekOstrel::openMapText(bool unlimited) {
    if (devicePanel) devicePanel->openText(unlimited ? kPdaMapUnlimitedText : kPdaMapText);
}

void vekOstrel::onMapFadedIn() {
    if (!currentProfile) return;
    // Read before the base handler runs, so a change it makes to gamesplayed cannot alter the
    // choice below.
    bool firstGame = currentProfile->gamesplayed == 0;
    vekApplication::onMapFadedIn();
    if (!firstGame) openMapText(currentProfile->unlimitedModeActive);
}

void vekOstrel::revealMapIcons() {
    // The page is revealed only for a current level; the panel's text and score follow even
    // without one.
    if (map && currentLevel) map->revealPage(kRevealSeconds);
    if (!devicePanel || !currentProfile) return;
    openMapText(currentProfile->unlimitedModeActive);
    if (scoreKeeper) devicePanel->showPlayerInfo(scoreKeeper->getTotal());
}

// The hand over a place that still has something to find.
void vekOstrel::updateMapCursor() {
    // Does nothing while a dialog is open, the game is paused by deactivation, a transition runs
    // or another activity is on, so the cursor set elsewhere stays.
    if (dialogState != 0 || pausedByDeactivation || !devicePanel || !cursor || !map || transitionRunning ||
        activity != kActivityMap)
        return;
    xuiPoint mouse = getMousePosition();
    std::vector<vekSceneButton*> buttons = map->sceneButtons();
    // Goes backwards through document order, so where buttons overlap the later one is tried
    // first.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        vekSceneButton* button = *it;
        if (button->count <= 0) continue;
        // The mouse position is moved into the button's container: mouse 300,200 with an offset of
        // 40,50 is tested at 260,150. Only a pick that returns this very button counts as a hit.
        xuiPoint origin = button->containerOffset();
        if (vekPickingTraversal().pickAt(button, mouse.x - origin.x, mouse.y - origin.y, 0) != button) continue;
        cursor->setShape(L"hand");
        return;
    }
}

}  // namespace vek
