#include "vekLeaveDialog.h"

#include "vekApplication.h"
#include "vekHoverButtons.h"
#include "vekNodeKind.h"
#include "xuiFrame.h"
#include "xuiPlaySound.h"
#include "xuiSFX.h"

namespace vek {

vekLeaveDialog::vekLeaveDialog() : xuiDialog(vekKindLeaveDialog) {}

bool vekLeaveDialog::isA(int kind) const {
    return answersKind(kind, vekKindLeaveDialog, {xuiKindContainerVariant, xuiKindControl});
}

void vekLeaveDialog::open() {
    vekApplication::showNode(frame, true);
    vekApplication::enableNode(underlay, false);
    vekApplication::showNode(overlay, true);
    hoverButtonsUnderMouse(overlay);
    playSound(sounds[kOpenSound]);
    state = kOpen;
}

void vekLeaveDialog::close() {
    vekApplication::showNode(frame, false);
    // Only a covered node still drawn is woken. A dialog that several screens open (the in-game
    // menu, its options, its leave question) names one screen's view; on another screen that
    // view is hidden, and waking it would run a screen the player is not on under the one
    // shown. The screen shown gets its input back from whoever closes the dialog.
    if (underlay && underlay->hasFlags(xuiFlagRender)) {
        vekApplication::showNode(underlay, true);
        if (overlay) hoverButtonsUnderMouse(underlay);
    }
    vekApplication::showNode(overlay, false);
    playSound(sounds[kCloseSound]);
    changeFlags(xuiFlagUpdate, false);
    timerRunning = false;
    state = kClosed;
}

void vekLeaveDialog::openTimed() {
    elapsed = 0.0f;
    timerRunning = true;
    open();
    // Needed for the timer, which advances only in update.
    changeFlags(xuiFlagUpdate, true);
}

void vekLeaveDialog::showAsNotice() {
    open();
    changeFlags(xuiFlagUpdate, true);
}

void vekLeaveDialog::update(float dt) {
    xuiDialog::update(dt);
    if (!timerRunning) return;
    // Time adds up per update, so closing happens on the first one at or past the limit; a limit
    // of 0 closes on the next update.
    elapsed += dt;
    if (elapsed >= autoCloseTime) {
        timerRunning = false;
        close();
    }
}

xuiSFX* vekLeaveDialog::getSound(int index) const {
    // An index outside the array gives null instead of reading past it.
    return index >= 0 && index < kSoundCount ? sounds[index] : nullptr;
}

void vekLeaveDialog::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

}  // namespace vek
