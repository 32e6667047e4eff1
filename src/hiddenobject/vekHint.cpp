/*
 * A click passes the request to the scene's area or to the application and then starts a recharge
 * that locks the button. While charging is set, events and the hand cursor are refused, update
 * counts elapsed up to rechargeTime, and render draws the meter in place of the button. Each
 * completed recharge lengthens the next one up to a maximum, until the time is reset. With
 * unlimited hints a click starts no recharge at all.
 */
#include "vekHint.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekNodeKind.h"
#include "xuiCursor.h"
#include "xuiImage.h"
#include "xuiRenderContext.h"
#include "xuiSFX.h"
#include "xuiTextAnchor.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kMeterTextAlpha = 128;

}  // namespace

vekHint::vekHint() : xuiButton(vekKindHint) {}

bool vekHint::isA(int kind) const { return answersKind(kind, vekKindHint, {xuiKindButton, xuiKindControl}); }

void vekHint::setTarget(int which, xuiNode* game) {
    // An index outside the table is ignored here and answered with null by getTarget.
    if (which >= 0 && which < kTargetCount) targets[which] = game;
}

xuiNode* vekHint::getTarget(int which) const { return which >= 0 && which < kTargetCount ? targets[which] : nullptr; }

bool vekHint::unlimitedHints() const { return application && application->options.unlimitedHints; }

void vekHint::onClick() {
    // The scene's own area shows its hint; a mini-game being played shows its own.
    if (application && application->activity == kActivityEyeSpy) {
        if (area) area->showHint();
    } else if (application) {
        application->showActivityHint();
    }
    // Without an application no hint is asked for, so no recharge is started either.
    if (application && !unlimitedHints()) {
        charging = true;
        elapsed = 0.0f;
    }
    vekApplication::showNode(divider, true);
    invalidate();
}

// Changes only the length of a recharge; elapsed and charging stay as they are, so a running one
// is measured against the new length.
void vekHint::resetRechargeTime() { rechargeTime = unlimitedHints() ? kUnlimitedRechargeSeconds : kRechargeSeconds; }

void vekHint::reset() {
    elapsed = 0.0f;
    charging = false;
    resetRechargeTime();
    setState(xuiButtonNormal);
}

bool vekHint::applyCursor(xuiCursor* cursor) {
    if (charging || state == xuiButtonDisabled) return false;
    if (cursor) cursor->setShape(L"hand");
    return true;
}

bool vekHint::handleEvent(const xuiEvent* ev) { return charging ? false : xuiButton::handleEvent(ev); }

void vekHint::update(float dt) {
    xuiButton::update(dt);
    if (divider) divider->setAlpha(0.0f);
    // A disabled button does not recharge: elapsed stands still and goes on from the same value
    // once the button is enabled again.
    if (charging && state != xuiButtonDisabled) {
        elapsed += dt;
        if (elapsed >= rechargeTime) {
            if (meterSound) meterSound->play();
            // Successive recharges last 20, 30, 45, 67.5 and then 90 seconds, since 67.5 * 1.5 =
            // 101.25 is cut to the maximum.
            if (application && !unlimitedHints()) rechargeTime = std::min(rechargeTime * kRechargeGrowth, kMaxRechargeSeconds);
            charging = false;
            setState(xuiButtonNormal);
        }
    }
    invalidate();
}

void vekHint::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    if (charging && state != xuiButtonDisabled) {
        renderMeter(ctx);
        return;
    }
    xuiRect b = bounds();
    // The normal look goes down first, so what the base class draws for the disabled state lies on
    // top of it.
    if (state == xuiButtonDisabled && stateTextures[xuiButtonNormal])
        ctx->drawTexture({0, 0, b.w, b.h}, stateTextures[xuiButtonNormal], b.x, b.y);
    xuiButton::render(ctx);
}

// The disabled look as the meter's background, the normal look filling it from the left.
void vekHint::renderMeter(xuiRenderContext* ctx) {
    xuiRect b = bounds();
    if (xuiTexture* back = stateTextures[xuiButtonDisabled]) ctx->drawTexture({0, 0, b.w, b.h}, back, b.x, b.y);
    // A recharge time of zero or less counts as full, which avoids the division. After 5 of 20
    // seconds filled is 0.25, so a button 80 wide shows the left 20 columns of its normal look.
    float filled = rechargeTime > 0.0f ? std::min(elapsed / rechargeTime, 1.0f) : 1.0f;
    int width = static_cast<int>(static_cast<float>(b.w) * filled);
    if (xuiTexture* front = stateTextures[xuiButtonNormal]; front && width > 0)
        ctx->drawTexture({0, 0, width, b.h}, front, b.x, b.y);
    // The caption takes the disabled state's font, or the default one if that is unset, but the
    // normal state's offset.
    xuiFont* font = stateFonts[xuiButtonDisabled] ? stateFonts[xuiButtonDisabled] : defaultFont;
    xuiPoint offset = stateOffsets[xuiButtonNormal];
    ctx->setFont(font);
    ctx->setAlignment(xuiAlignCentre);
    ctx->setTextAnchor(xuiAnchorMiddle);
    ctx->setTextAlpha(static_cast<int>(textAlpha * kMeterTextAlpha));
    ctx->drawText(caption, b.x + b.w / 2 - 1 + captionOffset.x + offset.x, b.y + b.h / 2 - 1 + captionOffset.y + offset.y);
    if (clickPending) clickDeliverable = true;
}

}  // namespace vek
