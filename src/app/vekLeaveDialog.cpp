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
    underlayDrawn = underlay && underlay->hasFlags(xuiFlagRender);
    vekApplication::enableNode(underlay, false);
    vekApplication::showNode(overlay, true);
    hoverButtonsUnderMouse(overlay, true);
    playSound(sounds[kOpenSound]);
    state = kOpen;
}

void vekLeaveDialog::close() {
    vekApplication::showNode(frame, false);
    // A dialog opens over any game (the in-game menu over every one of them) while its covered
    // node is one view: a view that was not shown when it opened stays hidden.
    if (underlayDrawn) {
        vekApplication::showNode(underlay, true);
        if (overlay) hoverButtonsUnderMouse(underlay, true);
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
    changeFlags(xuiFlagUpdate, true);
}

void vekLeaveDialog::showAsNotice() {
    open();
    changeFlags(xuiFlagUpdate, true);
}

void vekLeaveDialog::update(float dt) {
    xuiDialog::update(dt);
    if (!timerRunning) return;
    elapsed += dt;
    if (elapsed >= autoCloseTime) {
        timerRunning = false;
        close();
    }
}

xuiSFX* vekLeaveDialog::getSound(int index) const {
    return index >= 0 && index < kSoundCount ? sounds[index] : nullptr;
}

void vekLeaveDialog::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

}  // namespace vek
