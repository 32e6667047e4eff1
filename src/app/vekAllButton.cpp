/*
 * Drives a command button whose clicks switch views and whose alpha can fade over time. Fade
 * settings live in inherited fields, and a positive duration marks a running fade. A click first
 * switches the linked views, then sends the command, so the handler finds them already changed.
 */
#include "vekAllButton.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekHoverButtons.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"
#include "xuiCursor.h"

namespace vek {

vekAllButton::vekAllButton() : xuiButton(vekKindAllButton) {}

bool vekAllButton::isA(int kind) const { return answersKind(kind, vekKindAllButton, {xuiKindButton, xuiKindControl}); }

void vekAllButton::update(float dt) {
    // A zero duration means no fade, which also keeps stepFade from dividing by zero.
    if (fadeDuration > 0.0f) stepFade(dt);
    xuiButton::update(dt);
}

void vekAllButton::stepFade(float dt) {
    fadeDelay -= dt;
    if (fadeDelay > 0.0f) return;
    // Later frames then pass the delay test at once. The crossing frame counts whole: delay 0.01
    // with dt 0.03 gives 0.03 elapsed.
    fadeDelay = 0.0f;
    fadeElapsed += dt;
    float t = std::min(fadeElapsed / fadeDuration, 1.0f);
    float a = std::clamp(fadeStartAlpha + (fadeEndAlpha - fadeStartAlpha) * t, 0.0f, 1.0f);
    if (fadeElapsed >= fadeDuration) {
        a = fadeEndAlpha;
        fadeDuration = 0.0f;
    }
    invalidate();
    setTextAlpha(a);
    setAlpha(a);
    invalidate();
}

bool vekAllButton::applyCursor(xuiCursor* cursor) {
    if (state == xuiButtonDisabled) return false;
    if (cursor) cursor->setShape(L"hand");
    return true;
}

void vekAllButton::onClick() {
    if (underlay) {
        // Options and instructions keep their menu drawn behind the dialog they open.
        bool keepDrawn = commandId == L"optionsBtn" || commandId == L"instructionsBtn";
        // The underlay stops updating and taking events even when it stays drawn.
        int bits = xuiFlagUpdate | xuiFlagEvents | (keepDrawn ? 0 : xuiFlagRender);
        vekApplication::repaint(underlay);
        underlay->changeFlags(bits, false);
        vekApplication::repaint(underlay);
    }
    if (overlay) {
        vekApplication::showNode(overlay, true);
        hoverButtonsUnderMouse(overlay);
    }
    vekApplication::showNode(overlay2, true);
    if (target && !commandId.empty()) target->onCommand(commandId);
}

void vekAllButton::centerInParent() {
    xuiNode* parent = getParent();
    if (!parent || !parent->isA(xuiKindControl)) return;
    xuiRect area = static_cast<xuiControl*>(parent)->bounds();
    // Parent width 800 and button width 100 give x = 350, relative to the parent.
    setPosition(area.w / 2 - w / 2, y);
}

}  // namespace vek
