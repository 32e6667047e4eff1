/*
 * Turns a finished level into a summary that appears in two steps. fillResults comes first: it
 * works out the numbers, adds them to the profile's score and writes them into labels found by id,
 * which it leaves invisible. startReveal then fades in the first group and sets the state that
 * update watches. update brings in the second group once the dialog is open and the first group
 * has finished fading, then goes idle.
 */
#include "vekWinContainer.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekClock.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "vekText.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace vek {

namespace {

// Labels that get no caption from fillResults, so it has to hide them by name; the value labels
// are hidden by setCaption as they are filled.
constexpr const wchar_t* kConcealedLabels[] = {L"cluescorelabel",  L"cluetimelabel",   L"keysfoundlabel",
                                                L"locksfoundlabel", L"speedbonuslabel", L"levelscorelabel",
                                                L"perfectwinlabel", L"deadlinelabel",   L"totalscorelabel",
                                                L"itemsfoundlabel"};
constexpr const wchar_t* kFirstGroup[] = {L"totallevelscore", L"leveltime",       L"keysfound",      L"locksfound",
                                          L"perfectwin",      L"speedbonus",      L"levelscore",     L"cluescorelabel",
                                          L"cluetimelabel",   L"keysfoundlabel",  L"locksfoundlabel", L"speedbonuslabel",
                                          L"levelscorelabel", L"perfectwinlabel"};
constexpr const wchar_t* kSecondGroup[] = {L"deadline",      L"totalscore",      L"itemsfound",
                                           L"deadlinelabel", L"totalscorelabel", L"itemsfoundlabel"};

}  // namespace

vekWinContainer::vekWinContainer() : xuiContainer(vekKindWinContainer) {}

bool vekWinContainer::isA(int kind) const {
    return answersKind(kind, vekKindWinContainer, {xuiKindContainer, xuiKindControl});
}

void vekWinContainer::setUnderline(int index, xuiImage* image) {
    if (index >= 0 && index < 2) underlines[index] = image;
}

void vekWinContainer::setText(int which, const std::wstring& text) {
    if (which >= 0 && which < kTextCount) texts[which] = text;
}

const std::wstring& vekWinContainer::getText(int which) const {
    // Static so that the reference handed out for an index out of range stays valid after the
    // call.
    static const std::wstring none;
    return which >= 0 && which < kTextCount ? texts[which] : none;
}

void vekWinContainer::setCaption(const wchar_t* id, const std::wstring& text) {
    auto* label = static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(this, xuiKindLabel, id));
    if (!label) return;
    label->setCaption(text);
    // A filled label starts invisible and without updates, so its value does not show before
    // reveal fades it in.
    label->setAlpha(0.0f);
    label->changeFlags(xuiFlagUpdate, false);
}

void vekWinContainer::conceal(const wchar_t* id, int kind) {
    xuiNode* node = xuiNodeSearchTraversal::findById(this, kind, id);
    if (!node) return;
    if (kind == xuiKindLabel) static_cast<xuiLabel*>(node)->setAlpha(0.0f);
    else static_cast<xuiImage*>(node)->setAlpha(0.0f);
    node->changeFlags(xuiFlagUpdate, false);
}

void vekWinContainer::reveal(const wchar_t* id, int kind) {
    xuiNode* node = xuiNodeSearchTraversal::findById(this, kind, id);
    if (!node) return;
    // Gives back the update flag that conceal or setCaption took away, then starts from alpha 0 so
    // that the fade runs its full length even if the node was visible.
    node->changeFlags(xuiFlagUpdate, true);
    if (kind == xuiKindLabel) {
        auto* label = static_cast<xuiLabel*>(node);
        label->setAlpha(0.0f);
        label->fadeTo(1.0f, kRevealSeconds, 0.0f);
    } else {
        auto* image = static_cast<xuiImage*>(node);
        image->setAlpha(0.0f);
        image->fadeTo(1.0f, kRevealSeconds, 0.0f);
    }
}

bool vekWinContainer::fillResults(bool relaxed) {
    vekScore* keeper = panel ? panel->getScoreKeeper() : nullptr;
    // Tested before anything is written, so an answer of false leaves the profile, the results and
    // the labels as they were.
    if (!profile || !map || !keeper) return false;
    vekPlayerProfile& p = *profile;
    results.speedBonus = std::max(p.levelTimeBonus, 0);
    results.perfectWin = keeper->searchBonusReached() ? std::max(keeper->constant(vekScoringTable::kISpySearchBonus), 0) : 0;
    // Both times are taken now because leveltime is zeroed below. The casts drop the fraction:
    // 75.9 seconds count as 75.
    int levelSecs = static_cast<int>(p.leveltime), timeSecs = static_cast<int>(p.time);
    // The perfect-win bonus is taken out here and added back in the total, so it appears on its
    // own line without counting twice. With 500 level points, 200 mini-game points, a bonus of 100
    // and a speed bonus of 50, the level score is 600 and the total 750.
    results.levelScore = std::max(vekPoints::sum(p.levelscore, p.minigamescore, -results.perfectWin), 0);
    results.totalLevelScore = std::max(vekPoints::sum(results.levelScore, results.perfectWin, results.speedBonus), 0);
    p.score = std::max(vekPoints::sum(p.score, results.totalLevelScore), 0);
    results.score = p.score;
    p.levelscore = 0;
    p.leveltime = 0.0f;

    int clues = p.clueCount();
    // With 24 clues the number is put into the kCluesCollected text; from 25 on the
    // kLastClueCollected text is shown as it stands.
    setCaption(L"cluescollected", clues < kLastClue ? substituteNumber(texts[kCluesCollected], clues) : texts[kLastClueCollected]);
    setCaption(L"levelscore", vekApplication::formatNumber(results.levelScore));
    setCaption(L"speedbonus", vekApplication::formatNumber(results.speedBonus));
    setCaption(L"totallevelscore", vekApplication::formatNumber(results.totalLevelScore));
    setCaption(L"totalscore", vekApplication::formatNumber(results.score));
    setCaption(L"perfectwin", results.perfectWin > 0 ? vekApplication::formatNumber(results.perfectWin) : texts[kMaybe]);
    setCaption(L"locksfound", std::to_wstring(p.levelspecialitem1));
    setCaption(L"keysfound", std::to_wstring(p.levelspecialitem2));
    setCaption(L"leveltime", vekClock::formatTime(levelSecs));
    vekClock* clock = panel->getClock();
    xuiLabel* relaxedLabel = panel->getLabel(kPdaRelaxedLabel);
    // A relaxed game shows the caption of the panel's own label in place of a time. Otherwise it
    // is the time left: a deadline of 300 with 120 seconds played gives 180, and a missing clock
    // gives 0.
    if (relaxed)
        setCaption(L"deadline", relaxedLabel ? relaxedLabel->getCaption() : std::wstring());
    else
        setCaption(L"deadline", vekClock::formatTime(clock ? static_cast<int>(clock->getDeadline() - static_cast<float>(timeSecs)) : 0));
    setCaption(L"itemsfound", substituteNumber(texts[kItemsFound], clues));

    conceal(L"divider", xuiKindImage);
    for (const wchar_t* id : kConcealedLabels) conceal(id, xuiKindLabel);
    return true;
}

void vekWinContainer::startReveal(vekLeaveDialog* shownIn) {
    reveal(L"divider", xuiKindImage);
    for (const wchar_t* id : kFirstGroup) reveal(id, xuiKindLabel);
    if (sound) sound->play();
    dialog = shownIn;
    state = kRevealing;
}

void vekWinContainer::update(float) {
    if (state != kRevealing || !dialog || !dialog->isOpen()) return;
    // This label stands for the whole first group, whose fades start together and last equally
    // long. If it is missing, the second group follows as soon as the dialog is open.
    auto* gate = static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(this, xuiKindLabel, L"levelscorelabel"));
    if (gate && gate->getAlpha() < 1.0f) return;
    for (const wchar_t* id : kSecondGroup) reveal(id, xuiKindLabel);
    if (sound) sound->play();
    state = kIdle;
}

}  // namespace vek
