/*
 * Counts level time and shows it as hours, minutes and seconds: time left in a level, time spent
 * in unlimited mode. update adds the frame time and, when the whole second changes, requests a
 * redraw and lets checkTime look for the end or a warning. render rebuilds the label from the
 * present values, so no shown text is kept between draws.
 */
#include "vekClock.h"

#include <algorithm>
#include <cwchar>

#include "vekApplication.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "xuiSFX.h"

namespace vek {

vekClock::vekClock() : xuiControl(vekKindClock) {
    label.setAutoInvalidate(false);
    label.setHAlign(xuiAlignLeft);
    label.setVAlign(xuiVAlignMiddle);
}

bool vekClock::isA(int kind) const { return answersKind(kind, vekKindClock, {xuiKindControl}); }

void vekClock::setElapsed(float seconds) {
    elapsed = seconds;
    invalidate();
}

bool vekClock::unlimitedMode() const {
    return application && application->currentProfile && application->currentProfile->unlimitedModeActive;
}

std::wstring vekClock::formatTime(int seconds) {
    seconds = std::max(seconds, 0);
    wchar_t text[32];
    std::swprintf(text, 32, L"%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::wstring vekClock::shownText() const {
    if (unlimitedMode()) return formatTime(static_cast<int>(elapsed));
    // Both values are cut to whole seconds first, as in checkTime, so warnings match the figure
    // shown: limit 300 and elapsed 12.7 give 288, or 00:04:48.
    return formatTime(static_cast<int>(limit) - static_cast<int>(elapsed));
}

void vekClock::update(float dt) {
    // Going from 9.98 to 10.01 changes the second; going from 10.01 to 10.04 does not.
    if (static_cast<int>(elapsed) % 60 != static_cast<int>(elapsed + dt) % 60) {
        invalidate();
        checkTime(elapsed + dt);
    }
    elapsed += dt;
}

void vekClock::checkTime(float t) {
    if (!application || unlimitedMode() || relaxed) return;
    if (limit <= t) {
        application->onTimeOver();
        return;
    }
    int left = static_cast<int>(limit) - static_cast<int>(t);
    vekPlayerProfile* profile = application->currentProfile;
    bool sounds = profile && !profile->unlimitedModeActive;
    vekLeaveDialog* warning = application->dialog(kDlgTimeWarning);
    auto play = [&](int index) {
        if (!sounds || !warning) return;
        if (xuiSFX* sound = warning->getSound(index)) sound->play();
    };
    // checkTime runs once per change of the whole second, so a matching value of left fires its
    // warning once.
    switch (left) {
    case kFirstWarning: application->onTimeWarning(3); break;
    case kSecondWarning: play(vekLeaveDialog::kSpecialSound1 + 1); break;
    case kThirdWarning: play(vekLeaveDialog::kSpecialSound1); break;
    case kLastWarning: play(vekLeaveDialog::kSpecialSound1 + 3); break;
    default: break;
    }
}

void vekClock::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    xuiRect b = bounds();
    label.setBounds(b.x, b.y, b.w, b.h, false);
    label.setCaption(shownText());
    label.render(ctx);
}

}  // namespace vek
