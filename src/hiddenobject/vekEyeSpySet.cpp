/*
 * Runs one find-list entry as a state machine driven by update. startFadeIn or startAppear brings
 * the name up, after which an untaken entry rests in kWaiting. When its last item is collected,
 * onItemCollected starts the dimming, then the strike line is wiped in and the playlist is told.
 * With a successor the line and the name fade out together and the playlist refills the slot;
 * without one the dimmed entry stays. Items, strike line, area and playlist are linked by pointer
 * and not deleted here.
 */
#include "vekEyeSpySet.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekImage.h"
#include "vekNodeKind.h"
#include "xuiLabel.h"
#include "xuiRenderContext.h"

namespace vek {

vekEyeSpySet::vekEyeSpySet() : vekEyeSpySet(vekKindEyeSpySet) {}

vekEyeSpySet::vekEyeSpySet(int kind) : xuiControl(kind) {}

bool vekEyeSpySet::isA(int kind) const { return answersKind(kind, vekKindEyeSpySet, {xuiKindControl}); }

void vekEyeSpySet::addItem(vekEyeSpyImage* item) {
    if (!item) return;
    items.push_back(item);
    item->setEntry(this);
}

vekEyeSpyImage* vekEyeSpySet::itemAt(int index) const {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr;
}

int vekEyeSpySet::indexOfItem(const vekEyeSpyImage* item) const {
    auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

bool vekEyeSpySet::checkComplete() {
    // The empty test matters because all_of is true for an empty list, which would make an entry
    // without items complete.
    complete = !items.empty() && std::all_of(items.begin(), items.end(), [](vekEyeSpyImage* i) { return i->isPicked(); });
    return complete;
}

bool vekEyeSpySet::allCollected() const {
    return !items.empty() && std::all_of(items.begin(), items.end(), [](vekEyeSpyImage* i) { return i->isCollected(); });
}

std::wstring vekEyeSpySet::currentItemId() const {
    vekEyeSpyImage* item = itemAt(nameIndex);
    if (!item) item = itemAt(0);
    return item ? item->getId() : std::wstring();
}

std::wstring vekEyeSpySet::currentName() const {
    if (names.empty()) return {};
    int uncollected = static_cast<int>(std::count_if(items.begin(), items.end(), [](vekEyeSpyImage* i) { return !i->isCollected(); }));
    // The index is the number of items already collected, held at the last item. With 5 items and
    // 5 names, 5 uncollected gives name 0, 2 gives name 3, and 0 counts as 1 and gives name 4.
    // Without items it is -1 and the clamp makes it 0.
    int index = static_cast<int>(items.size()) - std::max(uncollected, 1);
    // A list of names shorter than the items shows its last name for the rest.
    index = std::clamp(index, 0, static_cast<int>(names.size()) - 1);
    return names[index];
}

void vekEyeSpySet::showImages(bool skipCollected) {
    for (vekEyeSpyImage* item : items) {
        if (skipCollected && item->isCollected()) continue;
        item->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        item->invalidate();
    }
}

// The render flag is left alone, so an item that was drawn stays in the picture.
void vekEyeSpySet::freezeImages() {
    for (vekEyeSpyImage* item : items) item->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
}

void vekEyeSpySet::setAlpha(float value) {
    if (value != alpha) invalidate();
    alpha = value;
}

void vekEyeSpySet::startFadeIn(float delaySeconds, float seconds) {
    state = kWaiting;
    setAlpha(0.0f);
    duration = seconds;
    elapsed = 0.0f;
    delay = delaySeconds;
}

void vekEyeSpySet::startAppear(float seconds) {
    state = kRefilling;
    setAlpha(0.0f);
    duration = seconds;
    elapsed = 0.0f;
    delay = 0.0f;
    // The line may come from the entry that held the slot before, so it is hidden until this one
    // is struck through.
    if (strikeLine) {
        strikeLine->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        strikeLine->setAlpha(0.0f);
    }
}

void vekEyeSpySet::showStrikeLine() {
    if (!strikeLine) return;
    vekApplication::showNode(strikeLine, true);
    strikeLine->setAlpha(1.0f);
    strikeLine->startWipe(0.0f, 1.0f, kWipeSeconds);
}

bool vekEyeSpySet::strikeLineIdle() const {
    return !strikeLine || (strikeLine->getMode() != vekImage::kWipe && strikeLine->getFadeDuration() <= 0.0f);
}

bool vekEyeSpySet::isSettled() const {
    // A taken entry also waits for its line. The update that brings it to half alpha starts the
    // wipe as well, so a restored scene does not begin play before the wipe has ended.
    if (!taken) return alpha >= 1.0f;
    return alpha >= kTakenAlpha && strikeLineIdle();
}

void vekEyeSpySet::onItemCollected() {
    if (!allCollected()) return;
    state = kCompleting;
    elapsed = 0.0f;
    duration = kCompleteSeconds;
    setAlpha(1.0f);
}

bool vekEyeSpySet::stepAppear(float dt, bool delayed) {
    elapsed += dt;
    if (delayed && elapsed < delay) return false;
    float target = taken ? kTakenAlpha : 1.0f;
    // With a delay of 0.3 and a duration of 0.2, an elapsed time of 0.4 gives t = 0.5, so alpha is
    // 0.5, or 0.25 for a taken entry. A duration of 0 goes straight to the target.
    float shown = delayed ? elapsed - delay : elapsed;
    float t = duration > 0.0f ? std::min(shown / duration, 1.0f) : 1.0f;
    setAlpha(t * target);
    return alpha >= target;
}

void vekEyeSpySet::update(float dt) {
    switch (state) {
    case kWaiting:
        // Entries appear only while the list fills at the start of the scene.
        if (!area || area->getState() != vekEyeSpyArea::kAppearing || alpha >= 1.0f) return;
        if (stepAppear(dt, true) && taken) {
            state = kDone;
            showStrikeLine();
        }
        return;
    case kRefilling:
        if (stepAppear(dt, false)) {
            state = taken ? kDone : kWaiting;
            if (taken) showStrikeLine();
        }
        return;
    case kCompleting: return updateCompleting(dt);
    case kStriking: return updateStriking();
    case kDone: return updateDone();
    case kLineFading: return updateLineFading();
    case kLeaving: return updateLeaving();
    default: return;
    }
}

void vekEyeSpySet::updateCompleting(float dt) {
    if (!area || area->getState() != vekEyeSpyArea::kPlaying) return;
    elapsed += dt;
    float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    // Alpha falls from 1 to 0.5 over the duration: at 0.06 of 0.12 seconds it is 0.75. At t = 1 it
    // equals kTakenAlpha, which lets the next test pass.
    setAlpha(std::clamp(1.0f - 0.5f * t, kTakenAlpha, 1.0f));
    if (alpha > kTakenAlpha) return;
    showStrikeLine();
    state = kStriking;
}

// An entry without a strike line goes on at once rather than wait for a wipe that never ends.
void vekEyeSpySet::updateStriking() {
    if (!strikeLineIdle()) return;
    state = kDone;
    // Set before onSetDone, because the playlist's end test reads it.
    taken = true;
    if (playlist) playlist->onSetDone(this);
}

void vekEyeSpySet::updateDone() {
    setAlpha(kTakenAlpha);
    if (successor) {
        state = kLineFading;
        return;
    }
    // The dimmed entry stays drawn.
    changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
}

void vekEyeSpySet::updateLineFading() {
    if (strikeLine) strikeLine->fadeTo(0.0f, kLineFadeSeconds, 0.0f);
    state = kLeaving;
}

void vekEyeSpySet::updateLeaving() {
    float lineAlpha = strikeLine ? strikeLine->getAlpha() : 0.0f;
    // Half the line's alpha carries on from the dimmed 0.5 without a jump: a line at 1 gives 0.5,
    // at 0.4 gives 0.2. Without a line the entry leaves at once.
    setAlpha(lineAlpha / 2.0f);
    if (alpha > 0.0f) return;
    vekApplication::showNode(this, false);
    if (playlist) playlist->replaceInSlot(this);
}

void vekEyeSpySet::render(xuiRenderContext* ctx) {
    if (!ctx || !area) return;
    std::wstring text = currentName();
    if (text.empty()) return;
    xuiFont* first = area->getFont(0);
    xuiFont* chosen = first;
    if (first) {
        xuiFont* previous = ctx->getFont();
        ctx->setFont(first);
        // Measuring needs the font set on the shared context, so the previous one is put back
        // afterwards.
        if (ctx->getTextWidth(text) > kFirstFontWidth) chosen = area->getFont(1);
        ctx->setFont(previous);
    }
    if (!chosen) return;
    xuiLabel label;
    label.setAutoInvalidate(false);
    label.setBounds(x, y, w, h, false);
    label.setCaption(text);
    label.setFont(chosen);
    label.setHAlign(xuiAlignCentre);
    label.setVAlign(xuiVAlignMiddle);
    label.setAlpha(alpha);
    label.render(ctx);
}

}  // namespace vek
