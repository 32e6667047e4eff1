// The map screen's part of the level flow: what follows its fades, the mission's opening and
// the begin-level message, the map's how-to-play, and the player hanging at the map.
#include "vekApplication.h"
#include "vekClock.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekMap.h"
#include "vekMission.h"
#include "vekMissionDialog.h"
#include "vekMissions.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekWinContainer.h"
#include "xuiFrame.h"
#include "xuiButton.h"
#include "xuiLabel.h"

namespace vek {

namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr float kQuickRevealSeconds = 0.1f;
constexpr float kMissionDialogSeconds = 0.5f;
constexpr float kMissionCloseSeconds = 0.25f;
constexpr float kBeginLevelSeconds = 0.5f;
constexpr float kHowToPlaySeconds = 0.1f;
constexpr float kHowToPlayWait = 0.5f;
// The clock's limit when the mission list has no mission of the player's number.
constexpr float kMissionFallbackSeconds = 900.0f;

bool unlimitedMode(const vekPlayerProfile* p) { return p && p->unlimitedModeActive; }

}  // namespace

// ---- The map's fades ----

void vekApplication::onMapScreenFadedIn() {
    vekPlayerProfile* p = currentProfile;
    if (!p) return;
    if (p->unlimitedModeActive) {
        bool finished = p->isunlimitedsaffinish || p->isunlimitedbonusfinish;
        if (map) map->revealLevel(previousScreen == kScreenMainMenu, 1, finished ? kQuickRevealSeconds : kRevealSeconds);
        return;
    }
    if (p->isfirsttimemap && p->level == 1) {
        if (auto* name = static_cast<xuiLabel*>(findNodeByIdAndKind(L"missionplayername", xuiKindLabel, mainDocument)))
            name->setCaption(p->username);
        enableActivity(false);
        preFadeWait = 0.0f;
        openDialog(kDlgStartMission, 0, kMissionDialogSeconds);
        return;
    }
    if (p->isnewmissionlevel && p->level > 1) {
        p->isnewmissionlevel = false;
        showBeginLevelDialog();
        return;
    }
    if (map && currentLevel) map->revealLevel(false, currentLevel->mapbg, kRevealSeconds);
}

// The scene is loaded once the map has faded out; a scene that does not load leaves the player
// on the map, where the fade-out's picture is drawn over again.
void vekApplication::onMapFadedOutForScene() {
    if (!loadEyeSpyScene(sceneName)) {
        setMusicTheme(kThemeMainMenu);
        rootDocument.invalidateAll();
        return;
    }
    setActivity(kActivityEyeSpy);
    fadeInScreen(kScreenEyeSpy, 0.5f, false);
}

void vekApplication::playTitleSound() {
    if (map) map->playSound(vekMap::kTitleSound);
}

void vekApplication::onMapFadedIn() {
    if (!currentProfile) return;
    if (currentProfile->gamesplayed == 0) {
        showMapHowToPlay();
    } else {
        enableActivity(true);
        if (map && currentLevel) map->revealLevel(true, currentLevel->mapbg, kRevealSeconds);
    }
    currentProfile->isfirsttimemap = false;
}

void vekApplication::revealMapIcons() {
    if (map && currentLevel) map->revealLevel(true, currentLevel->mapbg, kRevealSeconds);
}

void vekApplication::showMapHowToPlay() {
    enableActivity(false);
    preFadeWait = kHowToPlayWait;
    openDialog(kDlgHowToPlayGame, 1, kHowToPlaySeconds);
}

void vekApplication::showBeginLevelDialog() {
    enableActivity(false);
    if (!dialog(kDlgBeginLevel)) return;
    bool another = levels && levels->hasNextLevel();
    auto* label = static_cast<xuiLabel*>(findInDialog(kDlgBeginLevel, L"beginlevellabel", xuiKindLabel));
    showNode(label, another);
    xuiLabel* levelLabel = devicePanel ? devicePanel->getLabel(kPdaLevelLabel) : nullptr;
    if (another && label && levelLabel) label->setCaption(levelLabel->getCaption());
    showNode(findInDialog(kDlgBeginLevel, L"beginfinallevellabel", xuiKindLabel), !another);
    preFadeWait = 0.0f;
    openDialog(kDlgBeginLevel, 1, kBeginLevelSeconds);
}

// ---- The mission dialogs ----

void vekApplication::bindMissionDialog(xuiNode* node) {
    if (node && node->isA(vekKindMissionDialog)) static_cast<vekMissionDialog*>(node)->setApplication(this);
}

void vekApplication::onMissionDialogClicked() {
    if (activity == kActivityMap && isDialogOpen(kDlgStartMission)) {
        closeDialog(kDlgStartMission, kMissionCloseSeconds, &vekApplication::onMapFadedIn);
        return;
    }
    if (activity != kActivityFinalPuzzle || !isDialogOpen(kDlgEndMission)) return;
    if (auto* button = static_cast<xuiButton*>(findInDialog(kDlgEndMission, L"endmissionbutton", xuiKindButton))) {
        button->setAlpha(1.0f);
        showNode(button, true);
    }
    closeDialog(kDlgEndMission, 0.0f);
    enableActivity(true);
    setScreen(kScreenMainMenu, true);
}

void vekApplication::confirmMissionSummary() {
    enableActivity(true);
    if (vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr) {
        int number = currentProfile ? currentProfile->mission - 1 : -1;
        xuiNode* found = missions && number >= 0 && number < missions->getChildCount() ? missions->getChild(number) : nullptr;
        if (!found || !found->isA(vekKindMission))
            clock->setLimit(kMissionFallbackSeconds);
        else if (vekLevel* level = static_cast<vekMission*>(found)->currentLevel())
            clock->setLimit(static_cast<float>(level->time));
        clock->setElapsed(0.0f);
    }
    showNode(dialogFade.veil, true);
    if (currentProfile) currentProfile->level = 1;
    startFinale(false);
}

// ---- The player at the map ----

void vekApplication::attachProfileToMap() {
    // The profile stays its save document's: the map only links it and lends it the rank names.
    if (map) map->setProfile(currentProfile);
}

void vekApplication::detachProfileFromMap() {
    if (map) map->setProfile(nullptr);
}

}  // namespace vek
