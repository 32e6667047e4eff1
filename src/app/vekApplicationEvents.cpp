// The dialogs that events of play open: the clock's warnings and the time running out, the hint
// tutorial, the notices about collectibles, random clicking and the scene's how-to-play.
#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekLeaveDialog.h"
#include "vekPlayerProfile.h"
#include "xuiSFX.h"

namespace vek {

namespace {

// In seconds; startDialogTransition turns it into 200 milliseconds.
constexpr float kOpenTime = 0.2f;

// No profile counts as not unlimited, so a caller that needs a profile has to test for it
// separately, as onTimeWarning does.
bool unlimitedMode(const vekPlayerProfile* profile) { return profile && profile->unlimitedModeActive; }

}  // namespace

void vekApplication::onTimeOver() {
    if (unlimitedMode(currentProfile)) return;
    stopTimeWarningSound();
    closePlayerNotices();
    // dialogHook draws no step of the transition while this wait is above zero, so clearing it
    // lets the dialog appear without a delay left by an earlier one.
    preFadeWait = 0.0f;
    bool finale = activity == kActivityFinalJigSaw || activity == kActivityFinalSilhouette || activity == kActivityFinalPuzzle;
    // The three finale activities share one dialog for a loss. Veil kind 2 darkens with the
    // transition: halfway its alpha is 64, at the end 128.
    openDialog(finale ? kDlgFinalPuzzleLost : kDlgGameLost, 2, kOpenTime);
    enableActivity(false);
}

void vekApplication::onTimeWarning(int stage) {
    if (!currentProfile || unlimitedMode(currentProfile)) return;
    if (stage == 3) {
        closePlayerNotices();
        enableActivity(false);
        preFadeWait = 0.0f;
        // Zero seconds means openDialog starts no transition and the dialog stands there at once.
        openDialog(kDlgTimeWarning, 1, 0.0f);
        return;
    }
    // The sound's offset is the stage less one: stage 2 plays the second special sound and stage 4
    // the fourth. Other stages get the first.
    int index = stage == 2 ? vekLeaveDialog::kSpecialSound1 + 1 : (stage == 4 ? vekLeaveDialog::kSpecialSound1 + 3 : vekLeaveDialog::kSpecialSound1);
    vekLeaveDialog* warning = dialog(kDlgTimeWarning);
    if (xuiSFX* sound = warning ? warning->getSound(index) : nullptr) sound->play();
}

void vekApplication::showEyeSpyHintTutorial() {
    if (!dialog(kDlgEyeSpyHint) || dialogState != 0 || !currentProfile) return;
    // A reference into the profile, so clearing it below is remembered. Each mode has its own
    // flag, and the tests above come first so that a refused tutorial does not use it up.
    bool& firstTime = unlimitedMode(currentProfile) ? currentProfile->isfirsttimehintunlimited : currentProfile->isfirsttimehintsaf;
    if (!firstTime) return;
    firstTime = false;
    closePlayerNotices();
    enableActivity(false);
    openDialog(kDlgEyeSpyHint, 1, kOpenTime);
}

void vekApplication::showFindHiddenSpecialItemsDialog() {
    if (!currentProfile || !dialog(kDlgFindHiddenSpecialItems) || !eyeSpyArea || eyeSpyArea->listedSetsComplete()) return;
    closePlayerNotices();
    enableActivity(false);
    openDialog(kDlgFindHiddenSpecialItems, 1, kOpenTime);
}

void vekApplication::showHiddenItemFoundDialog() {
    if (!dialog(kDlgHiddenItemFound) || activity != kActivityEyeSpy || !currentProfile) return;
    if (!currentProfile->isfirsttimefoundhiddenitem || unlimitedMode(currentProfile)) return;
    currentProfile->isfirsttimefoundhiddenitem = false;
    closePlayerNotices();
    enableActivity(false);
    openDialog(kDlgHiddenItemFound, 1, kOpenTime);
}

void vekApplication::showAllHiddenItemsFoundDialog() {
    vekLeaveDialog* notice = dialog(kDlgAllHiddenItemsFound);
    if (!notice || activity != kActivityEyeSpy || unlimitedMode(currentProfile)) return;
    closePlayerNotices();
    // Opened on its own timer and not through openDialog, so play stays enabled and dialogState
    // does not change.
    notice->openTimed();
}

void vekApplication::showEyeSpyHowToPlay() {
    if (!currentProfile || !currentProfile->isfirsttimeeyespy || unlimitedMode(currentProfile)) {
        // Nothing will be shown, so play has to be enabled here; otherwise it waits for the
        // dialog.
        enableActivity(true);
        return;
    }
    currentProfile->isfirsttimeeyespy = false;
    enableActivity(false);
    preFadeWait = 0.0f;
    openDialog(kDlgHowToPlayISpy, 1, kOpenTime);
}

// Returns false only when this call opened the warning. It is shown once per profile.
bool vekApplication::showRandomClickingWarning() {
    if (!currentProfile) return true;
    bool shown = currentProfile->isshownmissedpenalty;
    if (shown) return true;
    currentProfile->isshownmissedpenalty = true;
    enableNode(activityView(activity), false);
    openDialog(kDlgRandomClicking, 1, kOpenTime);
    return false;
}

}  // namespace vek
