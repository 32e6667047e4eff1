/*
 * Shows and hides the menu's pictures, faders and welcome line on request, and runs the sweep as a
 * small state machine driven by update(): wait, glide, wait again. The nodes are handed in through
 * setters; slot indexes out of range are ignored there and read back as null.
 */
#include "vekMainMenu.h"

#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekImageFader.h"
#include "vekNodeKind.h"
#include "vekText.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace vek {

namespace {

constexpr size_t kWelcomeMaxChars = 256;
// The fade-in begins at 304 - 51 = 253, which is kSweepStartX, and the fade-out length is 511 -
// 465 = 46; these numbers have to change together.
constexpr float kFadeInEnd = 304.0f, kFadeInLength = 51.0f;
constexpr float kFadeOutStart = 465.0f, kSweepEnd = 511.0f, kFadeOutLength = 46.0f;

}  // namespace

vekMainMenu::vekMainMenu() : xuiContainer(vekKindMainMenu) {}

bool vekMainMenu::isA(int kind) const { return answersKind(kind, vekKindMainMenu, {xuiKindContainer, xuiKindControl}); }

void vekMainMenu::setPicture(int index, xuiImage* image) {
    if (index >= 0 && index < kPictureCount) pictures[index] = image;
}
xuiImage* vekMainMenu::getPicture(int index) const { return index >= 0 && index < kPictureCount ? pictures[index] : nullptr; }
void vekMainMenu::setLockPicture(int index, xuiImage* image) {
    if (index >= 0 && index < kLockCount) locks[index] = image;
}
xuiImage* vekMainMenu::getLockPicture(int index) const { return index >= 0 && index < kLockCount ? locks[index] : nullptr; }
void vekMainMenu::setModeButton(int index, vekAllButton* button) {
    if (index >= 0 && index < kModeButtonCount) modeButtons[index] = button;
}
vekAllButton* vekMainMenu::getModeButton(int index) const {
    return index >= 0 && index < kModeButtonCount ? modeButtons[index] : nullptr;
}
void vekMainMenu::setFader(int slot, vekImageFader* fader) {
    if (slot >= 0 && slot < kFaderCount) faders[slot] = fader;
}
vekImageFader* vekMainMenu::getFader(int slot) const { return slot >= 0 && slot < kFaderCount ? faders[slot] : nullptr; }

void vekMainMenu::setWelcomeText(const std::wstring& name) {
    if (!nameLabel) return;
    std::wstring text = substituteText(welcomeFormat, name);
    // Cut after the name is put in, so a long name costs the end of the whole line.
    if (text.size() > kWelcomeMaxChars) text.resize(kWelcomeMaxChars);
    nameLabel->setCaption(text);
    vekApplication::showDrawn(nameLabel, true);
}

void vekMainMenu::showFader(int slot, bool show) {
    vekImageFader* fader = getFader(slot);
    if (!fader) return;
    vekApplication::showNode(fader, show);
    if (!show) vekApplication::showNode(fader->getLabel(), false);
}

void vekMainMenu::showGenderPicture(int gender) {
    // The loop stops at kFemale, so the certified picture is left alone; a gender outside 0 to 2
    // hides all three.
    for (int i = kGeneric; i <= kFemale; ++i) vekApplication::showDrawn(pictures[i], i == gender);
}

void vekMainMenu::resetSweep() {
    // Holds for one wait only: update() puts the 30 second period back when it runs out.
    waitPeriod = kFirstSweepDelay;
    sweepState = kSweepWaiting;
    sweepTimer = 0.0f;
    vekApplication::showDrawn(sweepPicture, false);
}

void vekMainMenu::stopSweep() { vekApplication::showDrawn(sweepPicture, false); }

void vekMainMenu::update(float dt) {
    xuiContainer::update(dt);
    switch (sweepState) {
    case kSweepInitial:
        // The sweep waits here until the picture reports play type 0; without a picture only
        // resetSweep() leads out of this state.
        if (sweepPicture && sweepPicture->getPlayType() == 0) {
            vekApplication::showDrawn(sweepPicture, false);
            waitPeriod = kSweepPeriod;
            sweepState = kSweepWaiting;
            sweepTimer = 0.0f;
        }
        break;
    case kSweepWaiting:
        sweepTimer += dt;
        if (sweepTimer >= waitPeriod) {
            sweepState = kSweeping;
            waitPeriod = kSweepPeriod;
            sweepX = kSweepStartX;
        }
        break;
    case kSweeping:
        stepSweep();
        break;
    default:
        break;
    }
}

void vekMainMenu::stepSweep() {
    // The step is per update and ignores dt, so the speed follows the update rate. From 253 it
    // takes 74 steps to pass 511, ending at 512.
    sweepX += kSweepStep;
    float alpha = 1.0f;
    // Halfway along each ramp, at 278.5 and at 488, the formulas give 0.5; between 304 and 465
    // alpha stays 1.
    if (sweepX <= kFadeInEnd) alpha = 1.0f - (kFadeInEnd - sweepX) / kFadeInLength;
    if (sweepX >= kFadeOutStart) alpha = (kSweepEnd - sweepX) / kFadeOutLength;
    if (sweepX >= kSweepEnd) {
        sweepState = kSweepWaiting;
        sweepTimer = 0.0f;
    }
    if (!sweepPicture) return;
    vekApplication::showDrawn(sweepPicture, true);
    sweepPicture->setAlpha(alpha);
    xuiRect at = sweepPicture->bounds();
    sweepPicture->setPosition(static_cast<int>(sweepX), at.y);
    sweepPicture->invalidate();
}

}  // namespace vek
