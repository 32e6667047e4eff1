// Named dialogs: opening and closing over a picture of everything behind them, with a veil,
// and the helpers that open particular dialogs.
#include <algorithm>

#include "vekApplication.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "xuiContainer.h"
#include "xuiFrame.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiSFX.h"

namespace vek {

namespace {

constexpr int kHalfVeil = 128;
constexpr int kDarkVeil = 191;

// "specialsfx4", the last warning, at ten seconds left.
constexpr int kLastSpecialSound = 5;

int toByte(float value) { return std::clamp(static_cast<int>(value), 0, 255); }

// The veil's alpha while the transition is at a, by veil kind; 0 or less draws nothing.
int veilAlphaAt(int veilKind, float a, const xuiFrame* veil) {
    switch (veilKind) {
    case 2: return static_cast<int>(a * kHalfVeil);
    case 3: return static_cast<int>(a * kDarkVeil);
    case 4: return kHalfVeil;
    case 5: return kDarkVeil;
    case 8: return veil ? static_cast<int>(a * static_cast<float>(veil->getAlpha())) : 0;
    case 9: return veil ? veil->getAlpha() : 0;
    default: return 0;
    }
}

void applyVeilEnd(int veilKind, float end, bool opened, xuiFrame* veil) {
    if (!veil) return;
    switch (veilKind) {
    case 2: veil->setAlpha(static_cast<int>(end * kHalfVeil)); break;
    case 3: veil->setAlpha(static_cast<int>(end * kDarkVeil)); break;
    case 4: veil->setAlpha(kHalfVeil); break;
    case 5: veil->setAlpha(kDarkVeil); break;
    case 8:
    case 9: vekApplication::showNode(veil, opened); break;
    default: break;
    }
}

}  // namespace

vekLeaveDialog* vekApplication::findDialog(const std::wstring& id) {
    auto* found = static_cast<vekLeaveDialog*>(findNodeByIdAndKind(id, vekKindLeaveDialog, mainDocument));
    if (!found || !found->isCentered()) return found;
    xuiNode* content = found->getContent();
    if (!content || !content->isA(xuiKindControl)) return found;
    auto* control = static_cast<xuiControl*>(content);
    xuiRect own = control->bounds();
    int w = found->getDialogWidth(), h = found->getDialogHeight();
    control->setPosition(w / 2 - own.w / 2 - w + kScreenWidth, h / 2 - own.h / 2);
    return found;
}

bool vekApplication::isDialogOpen(int id) const {
    vekLeaveDialog* found = dialog(id);
    return found && found->isOpen();
}

xuiNode* vekApplication::findInDialog(int id, const std::wstring& nodeId, int kind) const {
    vekLeaveDialog* found = dialog(id);
    return found ? findNodeByIdAndKind(nodeId, kind, found->getContent()) : nullptr;
}

// ---- Opening and closing ----

void vekApplication::openDialog(vekLeaveDialog* target, int veilKind, float seconds, vekCompletion completion) {
    if (!target) return;
    target->open();
    if (target->getContent() && seconds > 0.0f) {
        dialogFade.veilKind = veilKind;
        dialogFade.veil = target->getFrame();
        if (dialogFade.veil && veilKind >= 2 && veilKind <= 5) dialogFade.veil->setAlpha(0);
        if (dialogFade.veil && veilKind == 8) dialogFade.veil->changeFlags(xuiFlagRender, false);
        startDialogTransition(target, 0.0f, 1.0f, vekFadeEvent::kFadeIn, seconds, completion);
    }
    dialogState = 1;
}

void vekApplication::closeDialog(vekLeaveDialog* target, float seconds, vekCompletion completion) {
    if (!target) return;
    target->close();
    if (target->getContent() && seconds > 0.0f) {
        startDialogTransition(target, 1.0f, 0.0f, vekFadeEvent::kFadeOut, seconds, completion);
        dialogState = 3;
        return;
    }
    dialogState = 0;
    // A transition of this dialog still running ends with it, so that it cannot finish later
    // and report the dialog open again.
    if (renderHook == dialogHook && dialogFade.view == target->getContent()) {
        transitionRunning = false;
        renderHook = nullptr;
        rootDocument.invalidateAll();
    }
    dialogFade.restoreView();
}

void vekApplication::startDialogTransition(vekLeaveDialog* target, float start, float end, int fadeKind,
                                           float seconds, vekCompletion completion) {
    dialogFade.begin(start, end, seconds * 1000.0f, fadeKind, completion);
    dialogFade.captureView(target->getContent());
    // The picture of everything behind the dialog, which no longer holds its content.
    xuiRenderContext context(&dialogFade.second);
    dialogFade.second.setAlpha(255);
    renderScene(context, true);
    renderHook = dialogHook;
    renderHookData = &dialogFade;
    hookOwner = this;
    transitionRunning = true;
}

bool vekApplication::dialogHook(xuiRenderContext* ctx, vekApplication* app, vekEvent*, float dt) {
    if (app->preFadeWait > 0.0f) {
        app->preFadeWait -= dt;
        return true;
    }
    app->preFadeWait = 0.0f;
    vekFadeDialogEvent& fade = app->dialogFade;
    fade.elapsed += dt;
    float a = fade.alphaAt(fade.elapsed);
    ctx->setClip(kScreenRect);
    ctx->drawTexture(kScreenRect, &fade.second, 0, 0);
    int veilAlpha = veilAlphaAt(fade.veilKind, a, fade.veil);
    if (fade.veil && veilAlpha > 0) {
        ctx->setColor(fade.veil->getRed(), fade.veil->getGreen(), fade.veil->getBlue());
        ctx->setAlpha(toByte(static_cast<float>(veilAlpha)));
        ctx->fillRect(kScreenRect);
    }
    fade.picture.setAlpha(toByte(a * 255.0f));
    ctx->drawTexture(kScreenRect, &fade.picture, 0, 0);
    if (fade.reached(a)) app->finishDialogTransition();
    return false;
}

void vekApplication::finishDialogTransition() {
    dialogFade.restoreView();
    bool opened = dialogFade.kind == vekFadeEvent::kFadeIn;
    applyVeilEnd(dialogFade.veilKind, dialogFade.endAlpha, opened, dialogFade.veil);
    transitionRunning = false;
    renderHook = nullptr;
    rootDocument.invalidateAll();
    dialogState = opened ? 2 : 0;
    if (vekCompletion completion = dialogFade.completion) (this->*completion)();
}

// ---- Helpers that open particular dialogs ----

void vekApplication::showMineMapCompleteDialog() {
    enableActivity(false);
    openDialog(kDlgFinalMineMapComplete, 2, 0.2f);
}

void vekApplication::showFinalJigSawHowToPlay() {
    enableActivity(false);
    openDialog(kDlgHowToPlayFinalJigSaw, 1, 0.2f);
}

void vekApplication::showFinalPuzzleHowToPlay(int stage) {
    if (stage == 0) {
        enableActivity(false);
        openDialog(kDlgHowToPlayFinalPuzzle3, 1, 0.1f);
    } else if (stage == 1) {
        enableActivity(false);
        fadeOutMusic();
        setMusicTheme(musicTheme == kThemeEyeSpy1 ? kThemeEyeSpy2 : kThemeEyeSpy1);
        openDialog(kDlgHowToPlayFinalPuzzle2, 1, 0.2f);
    }
}

bool vekApplication::isFinalPuzzleDialogOpen(int n) const {
    return n == 1 && isDialogOpen(kDlgFinalPuzzleCompleteStage2);
}

void vekApplication::stopTimeWarningSound() {
    vekLeaveDialog* warning = dialog(kDlgTimeWarning);
    if (xuiSFX* sound = warning ? warning->getSound(kLastSpecialSound) : nullptr) sound->stop();
}

void vekApplication::showNoMoreMovesDialog() {
    // A view switched off under a dialog that never opens would stay frozen.
    if (!dialog(kDlgMatchThreeGameNoMoreMoves)) return;
    enableActivity(false);
    openDialog(kDlgMatchThreeGameNoMoreMoves, 1, 0.2f);
}

// Offered once a visit. A level that cannot be played ends on its own, so it shows no dialog
// and keeps the flag for one that can. A view switched off under a dialog that is not there
// would stay frozen: without it play goes on as after its OK.
bool vekApplication::offerHowToPlay(int dialogId, bool* firstTime, bool playable) {
    if (howToPlayOffered) return false;
    howToPlayOffered = true;
    if (firstTime && *firstTime && playable) {
        *firstTime = false;
        if (dialog(dialogId)) {
            enableActivity(false);
            openDialog(dialogId, 1, kHowToPlayOpenSeconds);
            return true;
        }
    }
    enableActivity(true);
    return false;
}

void vekApplication::closeHowToPlay(int dialogId, bool enablesHint) {
    enableActivity(true);
    closeDialog(dialogId, kHowToPlayCloseSeconds);
    if (!devicePanel) return;
    devicePanel->pauseClock(false);
    if (enablesHint) devicePanel->enableButton(kPdaHintButton, true);
}

}  // namespace vek
