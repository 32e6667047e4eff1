// Keeping the shared interface pieces in step with the game: the device panel, the main menu,
// and the current activity's view while a dialog is up.
#include <algorithm>

#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekHint.h"
#include "vekLevel.h"
#include "vekMainMenu.h"
#include "vekMap.h"
#include "vekMatchThreeGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"

namespace vek {

// ---- The device panel ----

void vekApplication::enableActivity(bool enable) {
    // Each activity sets just the buttons it uses, and the clock, menu and pause buttons and the
    // view are handled together at the end. Without a panel nothing is changed, the view's flags
    // included.
    vekPda* pda = devicePanel;
    if (!pda) return;
    bool unlimited = currentProfile && currentProfile->unlimitedModeActive;
    // True is the starting point; the main menu, the map and activities not listed in the switch
    // turn it off, so their clock state stays as it is.
    bool pausesClock = true;
    switch (activity) {
    case kActivityMainMenu: pausesClock = false; break;
    case kActivityMap:
        // Hint and map stay off on the map even when enable is true. kPdaButton2 also needs
        // objectsDone, here and in the eye spy scenes.
        pda->enableButton(kPdaHintButton, false);
        pda->enableButton(kPdaMapButton, false);
        pda->enableButton(kPdaButton2, objectsDone && enable);
        pausesClock = false;
        break;
    case kActivityEyeSpy:
        pda->enableButton(kPdaHintButton, enable);
        pda->enableButton(kPdaMapButton, enable);
        pda->enableButton(kPdaButton2, objectsDone && enable);
        break;
    case kActivitySpotDiff:
        pda->enableButton(kPdaHintButton, enable);
        pda->enableButton(kPdaMapButton, enable);
        break;
    case kActivityTileGame:
    case kActivityTileRotGame:
    case kActivityJigSaw:
    case kActivityMatchTwo:
    case kActivityBlockPuzzle:
        // These games offer no hint, so the button is off in both directions and only skipping
        // follows enable.
        pda->enableButton(kPdaHintButton, false);
        pda->enableButton(kPdaSkipButton, enable);
        break;
    case kActivityPlaceGame: pda->enableButton(kPdaHintButton, enable); break;
    case kActivityWordSearch:
        pda->enableButton(kPdaHintButton, enable);
        pda->enableButton(kPdaSkipButton, enable);
        break;
    case kActivityMatchThree:
        // Hint and shuffle belong to the unlimited mode here; without a profile that mode counts
        // as off.
        pda->enableButton(kPdaHintButton, enable && unlimited);
        pda->enableButton(kPdaShuffleButton, enable && unlimited);
        pda->enableButton(kPdaSkipButton, enable);
        break;
    case kActivityFinalJigSaw:
    case kActivityFinalSilhouette:
    case kActivityFinalPuzzle: pda->enableButton(kPdaHintButton, false); break;
    default: pausesClock = false; break;
    }
    if (pausesClock) pda->pauseClock(!enable);
    if (activity != kActivityMainMenu) {
        pda->enableButton(kPdaMenuButton, enable);
        pda->enableButton(kPdaPauseButton, enable);
    }
    // The render flag is not touched: a disabled view stays on the screen, but neither moves nor
    // takes input.
    if (xuiNode* view = activityView(activity)) view->changeFlags(xuiFlagUpdate | xuiFlagEvents, enable);
}

// hint and mapButton can only hold a button back, never turn one on by themselves. With enable
// false all eight buttons go off whatever the other two say, which is how deactivate() uses it.
void vekApplication::enablePdaButtons(bool enable, bool hint, bool mapButton) {
    if (!devicePanel) return;
    devicePanel->enableButton(kPdaHintButton, enable && hint);
    devicePanel->enableButton(kPdaPauseButton, enable);
    devicePanel->enableButton(kPdaMenuButton, enable);
    devicePanel->enableButton(kPdaMapButton, enable && mapButton);
    devicePanel->enableButton(kPdaSkipButton, enable);
    devicePanel->enableButton(kPdaButton2, enable && objectsDone);
    devicePanel->enableButton(kPdaShuffleButton, enable);
    devicePanel->enableButton(kPdaButton4, enable);
}

void vekApplication::restorePdaButtons() {
    if (!devicePanel) return;
    // These are the same eight buttons that enablePdaButtons sets. A button added there has to be
    // added here too, or it stays disabled after the window comes back.
    for (int button : {kPdaHintButton, kPdaMenuButton, kPdaPauseButton, kPdaMapButton, kPdaSkipButton, kPdaButton2,
                       kPdaShuffleButton, kPdaButton4})
        devicePanel->restoreButton(button);
}

// Being enabled and being shown are separate: hintEnabled false with hintShown true leaves a
// visible hint button that can't be used. Skip has one flag for both. The four buttons in the two
// loops are disabled as well as hidden.
void vekApplication::setMiniGamePdaButtons(bool hintEnabled, bool hintShown, bool skip) {
    vekPda* pda = devicePanel;
    if (!pda) return;
    for (int button : {kPdaButton2, kPdaShuffleButton, kPdaButton4, kPdaMapButton}) pda->enableButton(button, false);
    pda->enableButton(kPdaHintButton, hintEnabled);
    pda->enableButton(kPdaMenuButton, true);
    pda->enableButton(kPdaPauseButton, true);
    pda->enableButton(kPdaSkipButton, skip);
    pda->showButton(kPdaMenuButton, true);
    pda->showButton(kPdaPauseButton, true);
    for (int button : {kPdaButton2, kPdaShuffleButton, kPdaButton4, kPdaMapButton}) pda->showButton(button, false);
    pda->showButton(kPdaHintButton, hintShown);
    pda->showButton(kPdaSkipButton, skip);
}

// Sets the same three buttons as the match three case of enableActivity, but leaves the clock, the
// menu and pause buttons and the view alone.
void vekApplication::enableMatchThreePdaButtons(bool enable) {
    if (!devicePanel) return;
    bool unlimited = currentProfile && currentProfile->unlimitedModeActive;
    devicePanel->enableButton(kPdaSkipButton, enable);
    devicePanel->enableButton(kPdaHintButton, enable && unlimited);
    devicePanel->enableButton(kPdaShuffleButton, enable && unlimited);
}

void vekApplication::showMiniGameLabels(int activityId, bool bonus) {
    if (!devicePanel) return;
    for (int label : {kPdaTotalItemsLabel, kPdaTotalItemsData, kPdaItemsData, kPdaItemsLeftLabel, kPdaFinalPuzzleLabel,
                      kPdaUnlimitedLevelLabel})
        devicePanel->showLabel(label, false);
    // The bonus flag counts for match three only; any other game passed with bonus true still gets
    // the level label. Exactly one of the two labels ends up shown.
    bool bonusGame = activityId == kActivityMatchThree && bonus;
    devicePanel->showLabel(kPdaLevelLabel, !bonusGame);
    devicePanel->showLabel(kPdaBonusGameLabel, bonusGame);
}

// Both counts must equal their maximum, so a count that went past it would not qualify. Without a
// profile the answer is false.
bool vekApplication::allSpecialItemsFound() const {
    const vekPlayerProfile* p = currentProfile;
    return p && p->specialitem1 == p->itemMaximum[vekPlayerProfile::kSpecialItems1] &&
           p->specialitem2 == p->itemMaximum[vekPlayerProfile::kSpecialItems2];
}

void vekApplication::showSpecialItemCounters() {
    if (!devicePanel || !currentProfile) return;
    for (int label : {kPdaSpecialItem1Label, kPdaSpecialItem1DataLabel, kPdaSpecialItem2Label})
        devicePanel->showLabel(label, true);
    // The labels are shown in any case, but the icons need all special items and both unlocks. The
    // calls below also hide icons left from a profile that had them.
    bool icons = allSpecialItemsFound() && currentProfile->isunlimitedsafunlocked && currentProfile->isunlimitedbonusunlocked;
    devicePanel->showSpecialItem1Icon(icons);
    devicePanel->showSpecialItem2Icon(icons);
}

void vekApplication::refreshObjectsDone() {
    if (!currentProfile) return;
    // objects counts what is still to be found, so 0 means done. enableActivity and
    // enablePdaButtons read the flag later, so this has to run after objects changes.
    objectsDone = currentProfile->objects < 1;
    if (!devicePanel) return;
    xuiNode* text = devicePanel->getTextPanel(kPdaEyeSpyText);
    // The text is only hidden here; a count that rises again does not bring it back.
    if (objectsDone && text) showNode(findNodeByIdAndKind(L"pdaeyespytext", xuiKindLabel, text), false);
    devicePanel->showButton(kPdaButton2, objectsDone);
    devicePanel->enableButton(kPdaButton2, objectsDone);
}

// The map counts what is left in each of the level's scenes; the counter never goes below 0.
void vekApplication::refreshObjectsLeft() {
    if (!currentLevel || !map || !currentProfile) return;
    int left = map->refreshLevelCounts(currentLevel);
    // This is the part of the target that the level's scenes do not cover. Were kObjectsPerScene
    // 10, a target of 40 with 3 scenes gives 10, and 12 left in the scenes makes 22. A target of
    // 20 gives -10, and with 7 left the sum of -3 is stored as 0. objectsDone is not updated here;
    // refreshObjectsDone does that.
    int untouched = currentLevel->objectsTarget - vekLevel::kObjectsPerScene * currentLevel->sceneCount();
    currentProfile->objects = std::max(0, untouched + left);
}

void vekApplication::resetGameProgress() {
    // The panel's clock and score are reset even when there is no profile.
    if (devicePanel) {
        if (vekClock* clock = devicePanel->getClock()) clock->setElapsed(0.0f);
        if (vekScore* keeper = devicePanel->getScoreKeeper()) keeper->setTotal(0);
    }
    if (!currentProfile) return;
    currentProfile->resetPickedItems();
    currentProfile->leveltime = 0.0f;
    currentProfile->time = 0.0f;
    currentProfile->pickedobjectslevels = 0;
    currentProfile->clues = 0;
    // Set to true, not cleared: the next visit to the map counts as the first again.
    currentProfile->isfirsttimemap = true;
}

void vekApplication::computeLevelTimeBonus() {
    vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr;
    if (!clock || !currentProfile) return;
    currentProfile->leveltime = clock->getElapsed();
    // The level time is overwritten but the total grows, so this must run once per level, and
    // before the clock is reset; a second call would add the same time again.
    currentProfile->time += clock->getElapsed();
    vekScore* keeper = devicePanel->getScoreKeeper();
    if (!keeper) return;
    // Relaxed mode still records the times above, but earns no bonus.
    if (options.relaxedMode) {
        currentProfile->levelTimeBonus = 0;
        return;
    }
    // Both times are cut to whole seconds before the subtraction: a limit of 300 and 120.7 elapsed
    // give 300 - 120 = 180, not 179.
    int secondsLeft = static_cast<int>(clock->getLimit()) - static_cast<int>(currentProfile->leveltime);
    currentProfile->levelTimeBonus = vekPoints::product(secondsLeft, keeper->constant(vekScoringTable::kLevelTimeBonus));
}

void vekApplication::finishMatchTwoGame() {
    if (vekMatchTwoGameBoard* board = matchTwoBoard()) board->hideTiles();
    onMiniGameComplete();
}

// A screen without doors has nothing to wait for: its game would otherwise never start.
bool vekApplication::areMiniGameDoorsOpen() const {
    return !miniGameDoors || miniGameDoors->getState() == vekMiniGameDoors::kOpen;
}

void vekApplication::resumeMatchThree() {
    if (!currentProfile) return;
    // The flag is read before it is cleared. In the first game this turns all eight buttons off,
    // and enableActivity, with match three current, then turns menu, pause and skip back on, and
    // hint and shuffle in unlimited mode. The map button, kPdaButton2 and kPdaButton4 stay off.
    // The two calls can't be swapped, or everything would end up off.
    enablePdaButtons(!currentProfile->isfirsttimematchthreegame, true, true);
    currentProfile->isfirsttimematchthreegame = false;
    enableActivity(true);
    if (xuiSFX* start = matchThreeGame ? matchThreeGame->getSound(vekMatchThreeGame::kSoundStart) : nullptr) start->play();
}

void vekApplication::showMatchThreeHelp(bool show, int step, int x, int y) {
    constexpr int kScreen = 800;
    constexpr int kArrowLine = 260;
    constexpr float kFade = 0.3f;
    xuiNode* game = activityView(kActivityMatchThree);
    // Step 0 uses the first box and any other step the second. Both boxes are searched by the same
    // child ids further down, so each lookup starts from the box and not from the game.
    auto* box = static_cast<xuiContainer*>(findNodeByIdAndKind(step == 0 ? L"match3_help_db1" : L"match3_help_db2", xuiKindContainer, game));
    if (!box) return;
    showNode(box, show);
    if (!show) return;
    xuiRect own = box->bounds();
    // The box is put left of x by a fixed offset and then kept on the screen. With step 0 and a
    // box 400 wide, x = 700 gives 421, which would end at 821, so it moves to 400; x = 100 gives
    // -179, so it moves to 0.
    int bx = x - (step == 0 ? 279 : 252);
    if (bx + own.w >= kScreen) bx = kScreen - own.w;
    if (bx < 0) bx = 0;
    bool below = y <= kArrowLine;
    // The point's height picks the side and the arrow. y = 200 puts the top of the box at 179 with
    // the arrow pointing up, y = 400 puts it at 85 with the arrow pointing down. y = 260 still
    // counts as the upper part.
    int by = below ? y - 21 : y - 315;
    int drop = below ? 10 : 0;
    auto* shown = static_cast<xuiImage*>(findNodeByIdAndKind(below ? L"match3_help_arrowup" : L"match3_help_arrowdown", xuiKindImage, box));
    auto* hidden = findNodeByIdAndKind(below ? L"match3_help_arrowdown" : L"match3_help_arrowup", xuiKindImage, box);
    if (shown) {
        shown->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        // Starting from transparent makes the arrow fade in at each showing, also when it was
        // fully visible before.
        shown->setAlpha(0.0f);
        shown->fadeTo(1.0f, kFade, 0.0f);
    }
    if (hidden) hidden->changeFlags(xuiFlagUpdate | xuiFlagRender, false);
    // Each showing places them from where the document put them, so that they never drift.
    auto placeBelowHome = [this, drop](xuiControl* control) {
        // emplace stores a place only the first time it meets a control and returns the stored one
        // afterwards. A label at y = 50 with a drop of 10 thus lands at 60 at each showing, not at
        // 60 and then 70.
        auto home = matchThreeHelpPlaces.emplace(control, xuiPoint{control->bounds().x, control->bounds().y}).first->second;
        control->setPosition(home.x, home.y + drop);
    };
    for (const wchar_t* id : {L"match3_help_label1", L"match3_help_label2"}) {
        auto* label = static_cast<xuiLabel*>(findNodeByIdAndKind(id, xuiKindLabel, box));
        if (!label) continue;
        label->setAlpha(0.0f);
        label->fadeTo(1.0f, kFade, 0.0f);
        placeBelowHome(label);
    }
    if (auto* button = static_cast<vekAllButton*>(findNodeByIdAndKind(L"match3_help_button", vekKindAllButton, box))) {
        button->setAlpha(0.0f);
        button->setFadeDelay(0.0f);
        button->setFade(0.0f, 1.0f, kFade);
        placeBelowHome(button);
    }
    box->setPosition(bx, by);
    repaint(box);
}

// Passes the option on to the panel, so it has to be called after options.relaxedMode changes.
// computeLevelTimeBonus reads the option directly.
void vekApplication::applyRelaxedMode() {
    if (devicePanel) devicePanel->setRelaxedMode(options.relaxedMode);
}

void vekApplication::resetHintRecharge() {
    if (hintButton) hintButton->resetRechargeTime();
}

// ---- The main menu ----

void vekApplication::refreshMainMenuButtons() {
    if (!mainMenu) return;
    // The two calls use opposite conditions, so one of the buttons is shown and the other hidden.
    // This has to run again when the player list becomes empty or gets its first entry.
    showNode(findNodeByIdAndKind(L"mmcreateplayer", vekKindAllButton, mainMenu), playerList.empty());
    showNode(findNodeByIdAndKind(L"mmselectplayer", vekKindAllButton, mainMenu), !playerList.empty());
}

void vekApplication::refreshMainMenu() {
    if (!mainMenu) return;
    if (currentProfile) {
        refreshMainMenuForProfile();
        return;
    }
    // Without a profile the menu falls back to its locked look. The faders come in pairs, one on
    // and the other off, and both halves are set so that nothing stays from the profile shown
    // before.
    mainMenu->setWelcomeText(L"");
    mainMenu->showFader(vekMainMenu::kLevelsStart, true);
    mainMenu->showFader(vekMainMenu::kLevelsPlayed, false);
    mainMenu->showFader(vekMainMenu::kUnlimitedLocked, true);
    mainMenu->showFader(vekMainMenu::kUnlimitedStart, false);
    mainMenu->showFader(vekMainMenu::kBonusLocked, true);
    mainMenu->showFader(vekMainMenu::kBonusStart, false);
    for (int lock : {vekMainMenu::kLockUnlimited, vekMainMenu::kLockBonusGame})
        if (xuiImage* picture = mainMenu->getLockPicture(lock)) picture->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    // The unlimited button and its disabled twin are swapped as a pair, so just one of them is on
    // the screen.
    showNode(mainMenu->getModeButton(vekMainMenu::kUnlimited), false);
    showNode(mainMenu->getModeButton(vekMainMenu::kDisabledUnlimited), true);
}

}  // namespace vek
