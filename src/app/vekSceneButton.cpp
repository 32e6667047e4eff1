/*
 * Starts a location when clicked and shows a number on its count labels. A click is not acted on
 * at once: update delivers it when clickDeliverable is set, and onClick then hands the scene name
 * to the application. The image accessors, showParts and showLabels have no effect in this class.
 */
#include "vekSceneButton.h"

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiLabel.h"

namespace vek {

namespace {

bool validGroup(int group) { return group >= 0 && group < vekSceneButton::kLabelGroups; }

}  // namespace

vekSceneButton::vekSceneButton() : xuiButton(vekKindSceneButton) {}

bool vekSceneButton::isA(int kind) const {
    return answersKind(kind, vekKindSceneButton, {xuiKindButton, xuiKindControl});
}

void vekSceneButton::deliverClick() {
    if (!clickDeliverable) return;
    // Both flags are cleared before the call, so a click is delivered once even if onClick leads
    // back here.
    clickPending = clickDeliverable = false;
    onClick();
}

void vekSceneButton::update(float) { deliverClick(); }

void vekSceneButton::render(xuiRenderContext* ctx) { xuiButton::render(ctx); }

void vekSceneButton::onClick() {
    if (application) application->playLocation(sceneName);
}

bool vekSceneButton::isNamed(const std::wstring& text) const { return sceneName == text; }

// The number is stored even if the flags test ends the call early; the labels then keep their old
// text until a later call.
void vekSceneButton::setCount(int n) {
    count = n;
    if (!hasFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents)) return;
    for (xuiLabel* label : countLabels) {
        if (!label) continue;
        label->setCaption(std::to_wstring(n));
        label->invalidate();
    }
}

void vekSceneButton::showParts(bool) {}

void vekSceneButton::showLabels(bool, bool) {}

// Only locks: passing false leaves the state as it is.
void vekSceneButton::setLocked(bool locked) {
    if (locked) setState(xuiButtonDisabled);
}

void vekSceneButton::setAlpha(float value) { xuiButton::setAlpha(value); }

void vekSceneButton::startFade(float duration, float delay) {
    // Alpha is set to 0 first because the fade below takes its starting value from alpha.
    setAlpha(0.0f);
    fadeDelay = delay;
    setFade(alpha, 1.0f, duration);
}

xuiImage* vekSceneButton::image(int) const { return nullptr; }

void vekSceneButton::setImage(int, xuiImage*) {}

void vekSceneButton::setCountLabel(int group, xuiLabel* label) {
    if (validGroup(group)) countLabels[group] = label;
}

xuiLabel* vekSceneButton::getCountLabel(int group) const { return validGroup(group) ? countLabels[group] : nullptr; }

void vekSceneButton::setCaptionLabel(int group, xuiLabel* label) {
    if (validGroup(group)) captionLabels[group] = label;
}

xuiLabel* vekSceneButton::getCaptionLabel(int group) const { return validGroup(group) ? captionLabels[group] : nullptr; }

}  // namespace vek
