/*
 * Fronts the parts of the in-game panel: callers switch buttons, counters, text panels, slide bars
 * and the clock through it. The parts arrive as plain pointers through setters, and each may be
 * missing, so the methods test for null and skip what is absent. Captions work as templates:
 * keepLabelFormats has to run before refreshLabel or showPlayerInfo, which fill numbers into the
 * kept text. One text panel at a time is current, held by the use node. openText only starts a
 * slide; update notices its end and fades the labels in.
 */
#include "vekPda.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekClock.h"
#include "vekImage.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "vekText.h"
#include "xuiButton.h"
#include "xuiEvent.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiUse.h"

namespace vek {

namespace {

constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
// Events are left out on purpose: setDrawn does not change whether a node receives input.
constexpr int kDrawnFlags = xuiFlagUpdate | xuiFlagRender;

// Bounds-checked read for arrays of pointers: an index out of range and an empty place both give
// null, so callers need one test for both.
template <typename Array>
auto at(const Array& array, int index) -> typename Array::value_type {
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : nullptr;
}

// Repaints on both sides of the flag change, so one request is made in the old state and one in
// the new, whether the node appears or disappears.
void setDrawn(xuiNode* node, bool on) {
    if (!node) return;
    vekApplication::repaint(node);
    node->changeFlags(kDrawnFlags, on);
    vekApplication::repaint(node);
}

}  // namespace

vekPda::vekPda() : xuiContainer(vekKindPda) {}

bool vekPda::isA(int kind) const { return answersKind(kind, vekKindPda, {xuiKindContainer, xuiKindControl}); }

// The kind of event is not looked at, so mouse moves over the panel are claimed as well as
// presses. Without an application nothing is claimed.
bool vekPda::handleEvent(const xuiEvent* ev) {
    bool covered = application && (application->activity == kActivityNone || application->activity == kActivityMainMenu);
    return ev && covered && bounds().containsPoint(ev->x, ev->y);
}

// ---- Parts ----

void vekPda::setButton(int index, xuiButton* button) {
    if (index >= 0 && index < kPdaButtonCount) buttons[index] = button;
}

// Also the range check for the methods below: a non-null answer proves that the index may be used
// on previouslyEnabled too.
xuiButton* vekPda::getButton(int index) const { return at(buttons, index); }

bool vekPda::wasEnabled(int index) const {
    return index >= 0 && index < kPdaButtonCount && previouslyEnabled[index];
}

void vekPda::setLabel(int index, xuiLabel* label) {
    if (index >= 0 && index < kPdaLabelCount) labels[index] = label;
}

xuiLabel* vekPda::getLabel(int index) const { return at(labels, index); }

const std::wstring& vekPda::keptFormat(int index) const {
    // Static because a reference is returned; the empty text has to outlive the call.
    static const std::wstring none;
    return index >= 0 && index < kPdaLabelCount ? keptFormats[index] : none;
}

void vekPda::setTextPanel(int index, xuiNode* panel) {
    if (index >= 0 && index < kPdaTextCount) textPanels[index] = panel;
}

xuiNode* vekPda::getTextPanel(int index) const { return at(textPanels, index); }

void vekPda::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

void vekPda::setSlideBar(int index, vekImage* bar) {
    if (index >= 0 && index < 2) slideBars[index] = bar;
}

vekImage* vekPda::getSlideBar(int index) const { return at(slideBars, index); }

void vekPda::setSlideHeight(int which, int y) {
    if (which >= 0 && which < 4) slideHeights[which] = y;
}

int vekPda::getSlideHeight(int which) const { return which >= 0 && which < 4 ? slideHeights[which] : 0; }

xuiNode* vekPda::findChild(const std::wstring& id, int kind) { return xuiNodeSearchTraversal::findById(this, kind, id); }

// ---- Buttons ----

void vekPda::enableButton(int index, bool enable) {
    xuiButton* button = getButton(index);
    if (!button) return;
    // Must be read before setState overwrites it. Only one step is remembered: disabling a normal
    // button twice records true, then false, and a restore then leaves it disabled. Hover and
    // pressed states count as enabled and come back as normal.
    previouslyEnabled[index] = button->getState() != xuiButtonDisabled;
    button->setState(enable ? xuiButtonNormal : xuiButtonDisabled);
    button->invalidate();
}

void vekPda::restoreButton(int index) {
    // enableButton records the state anew, so a second restore undoes the first. A button never
    // passed to enableButton has false recorded and would be disabled here.
    if (getButton(index)) enableButton(index, previouslyEnabled[index]);
}

void vekPda::showButton(int index, bool show) { vekApplication::showNode(getButton(index), show); }

bool vekPda::showsButtonAt(int x, int y) {
    if (!hasFlags(xuiFlagRender)) return false;
    return std::any_of(buttons.begin(), buttons.end(), [x, y](xuiButton* button) {
        return button && button->hasFlags(xuiFlagRender) && button->absoluteBounds().containsPoint(x, y);
    });
}

// Hands over each button's position as it is now, so a panel or button that moves needs another
// call. The width comes from the hover texture; a button without one is skipped and its place is
// not set.
void vekPda::placePenaltyPopups() {
    if (!scoreKeeper) return;
    static constexpr int kPlaced[][2] = {{kPdaHintButton, vekScore::kHintPlace},
                                         {kPdaShuffleButton, vekScore::kShufflePlace},
                                         {kPdaSkipButton, vekScore::kSkipPlace}};
    for (const auto& [index, place] : kPlaced) {
        xuiButton* button = getButton(index);
        xuiTexture* hover = button ? button->getStateTexture(xuiButtonHover) : nullptr;
        if (!hover) continue;
        xuiRect onScreen = button->absoluteBounds();
        scoreKeeper->setPenaltyPlace(place, {onScreen.x, onScreen.y, hover->getWidth()});
    }
}

// ---- Labels ----

void vekPda::showLabel(int index, bool show) { setDrawn(getLabel(index), show); }

void vekPda::keepLabelFormats() {
    // Calling this again after a refresh would keep the filled-in captions as formats, and later
    // numbers would no longer be substituted. Missing labels keep an empty format.
    for (int i = 0; i < kPdaLabelCount; ++i) keptFormats[i] = labels[i] ? labels[i]->getCaption() : std::wstring();
}

void vekPda::setLabelCaption(int index, const std::wstring& text) {
    if (xuiLabel* label = getLabel(index)) label->setCaption(text);
}

void vekPda::refreshLabel(int index) {
    if (!profile) return;
    // kPdaAllLabels equals kPdaLabelCount, 20, one past the last index, so the loop over 0 to 19
    // cannot come back into this branch.
    if (index == kPdaAllLabels) {
        for (int i = 0; i < kPdaLabelCount; ++i) refreshLabel(i);
        return;
    }
    const vekPlayerProfile& p = *profile;
    switch (index) {
    case kPdaLevelLabel: setLabelCaption(index, substituteNumber(keptFormats[index], p.level)); break;
    case kPdaUnlimitedLevelLabel:
        // On the map the place's caption replaces the label's own; anywhere else the kept text is
        // put back.
        setLabelCaption(index, application && application->activity == kActivityMap ? p.locationCaption : keptFormats[index]);
        break;
    case kPdaSpecialItem1DataLabel:
        setLabelCaption(index, substituteNumbers(keptFormats[index], {p.specialitem1, p.itemMaximum[0]}));
        break;
    case kPdaSpecialItem2DataLabel:
        setLabelCaption(index, substituteNumbers(keptFormats[index], {p.specialitem2, p.itemMaximum[1]}));
        break;
    // The two data labels show the bare number; their kept formats are not used.
    case kPdaItemsData: setLabelCaption(index, std::to_wstring(p.objects)); break;
    case kPdaTotalItemsData: setLabelCaption(index, std::to_wstring(p.pickedobjectsunlimited)); break;
    case kPdaRoundsLeftLabel:
    case kPdaUnnamedLabel13: setLabelCaption(index, substituteNumber(keptFormats[index], p.objects)); break;
    case kPdaBonusGameLabel:
        setLabelCaption(index, substituteNumbers(keptFormats[index], {p.bonusgamelevel, p.maxbonusgamelevel}));
        break;
    // The remaining labels carry no profile data and keep the caption they have.
    default: break;
    }
}

void vekPda::showItemCounters(bool show, bool onMap, bool unlimited) {
    showLabel(kPdaSceneItemsLabel, show && unlimited);
    showLabel(kPdaItemsLeftLabel, show && !unlimited);
    // In a story scene show alone decides. In unlimited play it is ignored: the number is drawn
    // off the map even with show false, and hidden on the map even with show true.
    showLabel(kPdaItemsData, (show || unlimited) && !(unlimited && onMap));
    showLabel(kPdaRoundsLeftLabel, false);
    showLabel(kPdaUnnamedLabel13, false);
}

void vekPda::showTotalCounters(bool show) {
    showLabel(kPdaTotalItemsLabel, show);
    showLabel(kPdaTotalItemsData, show);
    // Drawn whatever show says; only the totals depend on it.
    for (int label : {kPdaSpecialItem1Label, kPdaSpecialItem1DataLabel, kPdaSpecialItem2Label, kPdaSpecialItem2DataLabel})
        showLabel(label, true);
    showLabel(kPdaRoundsLeftLabel, false);
    showLabel(kPdaUnnamedLabel13, false);
}

void vekPda::setCounters(bool show, bool onMap, bool unlimited) {
    showItemCounters(show, onMap, unlimited);
    // Totals appear exactly where showItemCounters hides the item number, in unlimited play on the
    // map, so the two are not drawn together.
    showTotalCounters(unlimited && onMap);
}

void vekPda::showIcon(const wchar_t* id, bool show) { setDrawn(findChild(id, xuiKindImage), show); }

void vekPda::showSpecialItem1Icon(bool show) { showIcon(L"specialitem1found", show); }

void vekPda::showSpecialItem2Icon(bool show) { showIcon(L"specialitem2found", show); }

void vekPda::playSound(int index) {
    if (xuiSFX* sound = at(sounds, index)) sound->play();
}

void vekPda::showPlayerInfo(int extraScore) {
    xuiNode* panel = getTextPanel(kPdaMapText);
    if (!panel || !profile) return;
    auto label = [panel](const wchar_t* id) {
        // The search asks for the label kind, which is what makes the cast valid.
        return static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(panel, xuiKindLabel, id));
    };
    if (xuiLabel* name = label(L"playerinfo_playername")) name->setCaption(profile->username);
    // The label is found inside the map panel by id, but its format is the one kept for
    // kPdaTotalScoreLabel. The extra score goes only into the caption.
    if (xuiLabel* score = label(L"playerinfo_playerscore"))
        score->setCaption(substituteText(keptFormats[kPdaTotalScoreLabel], vekApplication::formatNumber(vekPoints::sum(profile->score, extraScore))));
}

// ---- Text panels and slide bars ----

void vekPda::showTextLabels(xuiNode* panel, float alpha, bool shown, bool fadeIn) {
    if (!panel || !panel->isA(xuiKindContainer)) return;
    // Direct children only; labels nested deeper in the panel are not touched.
    for (xuiNode* child : static_cast<xuiContainer*>(panel)->getChildren()) {
        if (!child->isA(xuiKindLabel)) continue;
        auto* label = static_cast<xuiLabel*>(child);
        // Set before the label is drawn, so it does not appear at an old strength and a fade
        // starts from this value.
        label->setAlpha(alpha);
        setDrawn(label, shown);
        if (fadeIn) label->fadeTo(1.0f, kLabelFadeSeconds, 0.0f);
    }
}

void vekPda::showText(int index) {
    // Comes before the checks, so an index without a panel still takes the previous one off the
    // screen.
    if (textUse) setDrawn(textUse->getUsed(), false);
    xuiNode* panel = getTextPanel(index);
    if (!panel || !textUse || !panel->isA(xuiKindControl)) return;
    textUse->setUsed(static_cast<xuiControl*>(panel));
    setDrawn(panel, true);
    // During a slide the labels stay transparent, and update fades them in once the bar has
    // arrived.
    showTextLabels(panel, slideState != kIdle ? 0.0f : 1.0f, true, false);
}

void vekPda::openText(int index) {
    showText(index);
    // Undoes the label part of showText, so the panel comes up without its texts while the bar
    // moves.
    showTextLabels(getTextPanel(index), 0.0f, false, false);
    if (vekImage* bar = slideBars[0]) bar->startMove({bar->bounds().x, slideHeights[kUpMap]}, kMapSlideSeconds);
    slideState = kSlidingToMap;
    currentSlideBar = 0;
}

void vekPda::slideUp(float seconds) {
    vekApplication::showNode(slideBars[0], true);
    vekApplication::showNode(slideBars[1], false);
    vekImage* bar = slideBars[0];
    // Heights are y values growing downward, so up means smaller. With kUp1 at 400, a bar at 520
    // moves and one at 400 or 380 stays.
    if (bar && slideHeights[kUp1] < bar->bounds().y) bar->startMove({bar->bounds().x, slideHeights[kUp1]}, seconds);
}

void vekPda::slideDown(float seconds, int index) {
    vekImage* bar = getSlideBar(index);
    if (bar && bar->bounds().y < slideHeights[kDown]) bar->startMove({bar->bounds().x, slideHeights[kDown]}, seconds);
}

bool vekPda::isSlidDown() const {
    vekImage* bar = slideBars[0];
    // A bar still moving does not count, even at the right height. Only the first bar is asked,
    // whichever one slideDown was given.
    return bar && bar->getMode() != vekImage::kMove && bar->bounds().y >= slideHeights[kDown];
}

void vekPda::update(float) {
    vekImage* bar = getSlideBar(currentSlideBar);
    // Needs the exact height, which the bar has when its move ends on the target openText gave it.
    // Going back to idle makes the fade start once per slide.
    if (slideState == kSlidingToMap && bar && bar->bounds().y == slideHeights[kUpMap]) {
        // Asks the use node rather than remembering an index, so a panel switched in during the
        // slide is the one that fades in.
        showTextLabels(textUse ? textUse->getUsed() : nullptr, 0.0f, true, true);
        slideState = kIdle;
    }
    if (bar) bar->invalidate();
}

// ---- The clock ----

void vekPda::setRelaxedMode(bool value) {
    // Stored even without a clock, so that reapplyRelaxedMode can bring a clock set later into
    // line.
    relaxed = value;
    if (clock) {
        clock->setRelaxed(value);
        clock->invalidate();
        clock->changeFlags(xuiFlagRender, !value);
        clock->invalidate();
    }
    showLabel(kPdaTimeLabel, !value);
    showLabel(kPdaRelaxedLabel, value);
}

void vekPda::reapplyRelaxedMode() {
    if (clock) setRelaxedMode(relaxed);
}

void vekPda::pauseClock(bool pause) {
    if (!clock) return;
    if (pause) {
        // The render flag is left alone, so a paused clock stays visible with its time standing
        // still.
        if (clock->hasFlags(xuiFlagUpdate | xuiFlagEvents)) clock->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
        return;
    }
    clock->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    // In relaxed mode the clock was hidden by setRelaxedMode, and resuming must not bring it back.
    if (!relaxed) clock->changeFlags(xuiFlagRender, true);
    clock->invalidate();
}

}  // namespace vek
