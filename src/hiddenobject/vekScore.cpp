/*
 * Keeps a level's running total and turns each game event into points, a pop-up and sometimes a
 * sound. An award reads its amounts from the scoring table, adds them through vekPoints so the
 * total stays in range, then hands its lines to showPopup, which also marks the score for
 * redrawing. Timed awards go through speedRuleA, whose bonus grows, or speedRuleB, whose bonus is
 * fixed; both compare the clock with the last award in the same time slot. Penalties and missed
 * clicks take points away but stop at zero. Points are passed in screen coordinates.
 */
#include "vekScore.h"

#include <algorithm>

#include "gf.h"
#include "vekApplication.h"
#include "vekFloatingPoints.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekText.h"
#include "xuiSFX.h"

namespace vek {

namespace {

using T = vekScoringTable;

// Pop-up lines that give no size take 200 by 20 from Popup's own defaults, so a change here does
// not reach them.
constexpr int kLineWidth = 200;
constexpr int kHiddenItemLineWidth = 400;
constexpr int kShortLine = 20;
constexpr int kTallLine = 25;

uint32_t libraryTicks() { return gfSDLGetTicks(); }

}  // namespace

vekScore::vekScore() : xuiControl(vekKindScore) {
    // render() rewrites the label's bounds and caption on each pass, so the label leaves
    // invalidation to this control, whose setters call invalidate() themselves.
    label.setAutoInvalidate(false);
    label.setHAlign(xuiAlignLeft);
    label.setVAlign(xuiVAlignTop);
}

bool vekScore::isA(int kind) const { return answersKind(kind, vekKindScore, {xuiKindControl}); }

std::vector<std::wstring> vekScore::loadScoring(const std::wstring& path) { return table.load(path); }

uint32_t vekScore::now() const { return clock ? clock() : libraryTicks(); }

// Without an application or a current profile the mode counts as off.
bool vekScore::unlimitedMode() const {
    return application && application->currentProfile && application->currentProfile->unlimitedModeActive;
}

std::wstring vekScore::plus(int value) { return L"+ " + vekApplication::formatNumber(value); }

void vekScore::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < 2) sounds[index] = sound;
}

void vekScore::playSound(int index) {
    if (index >= 0 && index < 2 && sounds[index]) sounds[index]->play();
}

void vekScore::setLabelFont(xuiFont* font) {
    label.setFont(font);
    invalidate();
}

void vekScore::setLabelAlignment(int hAlign, int vAlign) {
    label.setHAlign(hAlign);
    label.setVAlign(vAlign);
    invalidate();
}

// A negative value is kept here; only penalties stop at zero. Code that writes total directly must
// see to the redraw itself, mostly by way of showPopup.
void vekScore::setTotal(int value) {
    total = vekPoints::held(value);
    invalidate();
}

void vekScore::addPoints(int points) { setTotal(vekPoints::sum(total, points)); }

void vekScore::setSearchLimit(int limit) {
    searchLimit = limit;
    searchCounter = 0;
}

// The bonuses are copies of the table's minimums, so a table loaded later has no effect on them
// until this runs again. lastTick is left alone: an award soon after a reset can still count as
// quick.
void vekScore::resetBonuses(bool clearSearch) {
    stdBonus = table.get(T::kStdSpeedBonusMin);
    iSpyBonus = table.get(T::kISpySpeedBonusMin);
    if (clearSearch) searchCounter = 0;
}

void vekScore::setPenaltyPlace(int which, Place place) {
    if (which >= 0 && which < 3) penaltyPlaces[which] = place;
}

vekScore::Place vekScore::getPenaltyPlace(int which) const {
    return which >= 0 && which < 3 ? penaltyPlaces[which] : Place{};
}

// ---- Pop-ups ----

void vekScore::showPopup(const std::vector<Popup>& popupLines, float seconds) {
    // Comes before the template check so that a changed total is redrawn even when there is no
    // pop-up to show.
    invalidate();
    if (!popupTemplate) return;
    // The pop-up lives in its template's parent; the awards come in screen coordinates.
    xuiPoint offset = popupTemplate->containerOffset();
    for (size_t i = 0; i < popupLines.size() && i < static_cast<size_t>(vekFloatingPoints::kLineCount); ++i) {
        const Popup& line = popupLines[i];
        popupTemplate->setLine(static_cast<int>(i), line.x - offset.x, line.y - offset.y, line.w, line.h);
        popupTemplate->setLineText(static_cast<int>(i), line.text);
    }
    popupTemplate->spawn(seconds, static_cast<int>(popupLines.size()));
}

// ---- The speed rules ----

// The award, the speed-bonus text and the bonus, with the bonus sound.
void vekScore::showSpeedBonus(int x, int y, int base, int bonus, int thirdLineHeight) {
    showPopup({{x, y, plus(base)},
               {x + 10, y + 25, speedBonusText, kLineWidth, kTallLine},
               {x + 20, y + 50, L"++ " + vekApplication::formatNumber(bonus), kLineWidth, thirdLineHeight}},
              kPopupSeconds);
    playSound(kBonusSound);
}

// bonus is a reference to the caller's running bonus, which lives on between awards. With the
// default table after a reset, finds in quick succession add 100+50, then 100+100, then 100+150,
// until the bonus stays at 500; a slow find adds 100 and drops it back to 50.
void vekScore::speedRuleA(int x, int y, int base, int& bonus, int incr, int max, int min, int slot,
                          bool hiddenObject, int thirdLineHeight) {
    uint32_t tick = now();
    total = vekPoints::sum(total, base);
    // Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFF00 to 0x100
    // is 512 ms.
    bool quick = tick - lastTick[slot] <= kSpeedWindowMs;
    // Unlimited hints rule out the speed bonus for hidden objects, and so does a missing
    // application.
    if (hiddenObject) quick = quick && application && !application->options.unlimitedHints;
    if (quick) {
        total = vekPoints::sum(total, bonus);
        // Shown before the bonus grows, so the pop-up names the amount just paid and not the next
        // one.
        showSpeedBonus(x, y, base, bonus, thirdLineHeight);
        bonus = std::min(vekPoints::sum(bonus, incr), max);
    } else {
        showPopup({{x, y, plus(base)}}, kPopupSeconds);
        bonus = min;
    }
    // Slow awards are stamped too, so the window runs from the previous award, whichever kind it
    // was.
    lastTick[slot] = tick;
}

// The bonus never grows here. Awards that share a slot share its clock: a tile swap and a jigsaw
// piece both use kPieceSlot, and a matched pair uses the slot of the finds.
void vekScore::speedRuleB(int x, int y, int base, int speedBonus, int slot, int thirdLineHeight) {
    uint32_t tick = now();
    total = vekPoints::sum(total, base);
    if (tick - lastTick[slot] <= kSpeedWindowMs) {
        total = vekPoints::sum(total, speedBonus);
        showSpeedBonus(x, y, base, speedBonus, thirdLineHeight);
    } else {
        showPopup({{x, y, plus(base)}}, kPopupSeconds);
    }
    lastTick[slot] = tick;
}

void vekScore::awardObjectPicked(int x, int y) {
    speedRuleA(x, y, table.get(T::kISpyObjectPicked), iSpyBonus, table.get(T::kISpySpeedBonusIncr),
               table.get(T::kISpySpeedBonusMax), table.get(T::kISpySpeedBonusMin), kFindSlot, true, kShortLine);
    // A find empties the miss window, so misses on either side of it are not counted together.
    missCount = 0;
}

void vekScore::awardStdObjectFound(int x, int y) {
    speedRuleA(x, y, table.get(T::kStdObjectFound), stdBonus, table.get(T::kStdSpeedBonusIncr),
               table.get(T::kStdSpeedBonusMax), table.get(T::kStdSpeedBonusMin), kFindSlot, false, kTallLine);
}

void vekScore::awardWordFound(int x, int y) {
    speedRuleB(x, y, table.get(T::kWordSearchWordFound), table.get(T::kWordSearchSpeedBonus), kWordSlot, kShortLine);
}

void vekScore::awardTileRotated(int x, int y) {
    speedRuleB(x, y, table.get(T::kTileRotationInPlace), table.get(T::kTileRotationSpeedBonus), kRotationSlot,
               kShortLine);
}

void vekScore::awardTileSwapped(int x, int y) {
    speedRuleB(x, y, table.get(T::kTileGameTileSwap), table.get(T::kTileGameSpeedBonus), kPieceSlot, kShortLine);
}

void vekScore::awardMatchTwoPair(int x, int y) {
    speedRuleB(x, y, table.get(T::kMatchTwoMatchItem), table.get(T::kMatchTwoSpeedBonus), kFindSlot, kShortLine);
}

void vekScore::awardJigsawPiece(int x, int y) {
    speedRuleB(x, y, table.get(T::kJigsawPieceInPlace), table.get(T::kJigsawSpeedBonus), kPieceSlot, kTallLine);
}

// ---- Fixed awards ----

void vekScore::awardMatchThree(int x, int y, int runLength, int clearedTiles, int cascade) {
    // A run of 3 counts once, 4 or more twice, and under 3 not at all. By default a run of 4 at
    // cascade 1 gives 30*2 + 20*1 = 80, and 3 cleared tiles add 15 on a second line.
    int points = vekPoints::sum(vekPoints::product(table.get(T::kMatchThree), std::clamp(runLength - 2, 0, 2)),
                                 vekPoints::product(table.get(T::kMatchThreePerCascade), cascade));
    total = vekPoints::sum(total, points);
    std::vector<Popup> popupLines{{x, y, plus(points)}};
    if (clearedTiles > 0) {
        int cleared = vekPoints::product(clearedTiles, table.get(T::kMatchThreeClearTile));
        total = vekPoints::sum(total, cleared);
        popupLines.push_back({x + 10, y + 25, L"++ " + vekApplication::formatNumber(cleared), kLineWidth, kTallLine});
    }
    showPopup(popupLines, kMatchThreeSeconds);
}

void vekScore::awardSpecialItem1(int x, int y) {
    total = vekPoints::sum(total, table.get(T::kSpecialItem1Found));
    showPopup({{x, y, plus(table.get(T::kSpecialItem1Found))}}, kPopupSeconds);
}

void vekScore::awardSpecialItem2(int x, int y) {
    total = vekPoints::sum(total, table.get(T::kSpecialItem2Found));
    showPopup({{x, y, plus(table.get(T::kSpecialItem2Found))}}, kPopupSeconds);
}

void vekScore::awardHiddenItem(int x, int y, int foundCount, int totalCount) {
    // The last item earns the all-found award in place of the single one, 3000 and not 3300 by
    // default. It shows no pop-up, hence its own invalidate().
    if (foundCount >= totalCount) {
        total = vekPoints::sum(total, table.get(T::kHiddenItemAllFound));
        invalidate();
        return;
    }
    total = vekPoints::sum(total, table.get(T::kHiddenItemFound));
    showPopup({{x, y, plus(table.get(T::kHiddenItemFound))},
               {x + 10, y + 25, substituteNumber(hiddenItemText, foundCount), kHiddenItemLineWidth, kTallLine}},
              kPopupSeconds);
}

// ---- Penalties ----

void vekScore::applyPenalty(int value, int place) {
    // The total stops at zero while the pop-up still names the full penalty: 100 points less 150
    // leaves 0 and shows "- 150". place indexes the array unchecked, so callers must pass a
    // PenaltyPlace.
    total = std::max(vekPoints::difference(total, value), 0);
    const Place& at = penaltyPlaces[place];
    showPopup({{at.x, at.y, L"- " + vekApplication::formatNumber(value), at.width, kShortLine}}, kPopupSeconds);
}

void vekScore::applyHintPenalty() { applyPenalty(table.get(T::kHintPenalty), kHintPlace); }

void vekScore::applyShufflePenalty() { applyPenalty(table.get(T::kMatchThreeShufflePenalty), kShufflePlace); }

void vekScore::applySkipPenalty() { applyPenalty(table.get(T::kSkipPuzzlePenalty), kSkipPlace); }

// ---- The search bonus and random clicks ----

void vekScore::countCompletedSet(bool hintUsed) {
    if (unlimitedMode()) return;
    ++searchCounter;
    if (hintUsed) {
        // A hint breaks the streak, and the set it was used in does not count toward the next one.
        searchCounter = 0;
    } else if (searchCounter >= searchLimit) {
        // Holding the counter at the limit keeps searchBonusReached() true and lets each further
        // set without a hint pay again: with a limit of 10, sets 10 and 11 both earn the bonus.
        searchCounter = searchLimit;
        total = vekPoints::sum(total, table.get(T::kISpySearchBonus));
        if (application) application->showPerfectSearchBonus();
    }
    invalidate();
}

bool vekScore::registerMiss(int x, int y) {
    uint32_t tick = now();
    // The first five misses only fill the window, so a penalty takes at least a sixth.
    if (missCount < kMissesWatched) {
        missTicks[missCount++] = tick;
        return false;
    }
    // Drops the oldest miss and puts the new one last, keeping the ticks in time order. Misses
    // every 400 ms from 0 reach the sixth at 2000; the window then starts at 400, and a span of
    // 1600 ms is within the limit.
    std::rotate(missTicks.begin(), missTicks.begin() + 1, missTicks.end());
    missTicks.back() = tick;
    if (missTicks.back() - missTicks.front() > kRandomClickWindowMs) return false;
    // Asked only once the misses are close enough. A false answer charges nothing and keeps the
    // window, so the next miss is tested again; with no application the penalty is charged without
    // asking.
    if (application && !application->showRandomClickingWarning()) return false;
    missCount = 0;
    missTicks.fill(0);
    total = std::max(vekPoints::difference(total, table.get(T::kISpyObjectRandomClickPenalty)), 0);
    playSound(kPenaltySound);
    showPopup({{x, y, L"- " + vekApplication::formatNumber(table.get(T::kISpyObjectRandomClickPenalty))}}, kPopupSeconds);
    return true;
}

// ---- Drawing ----

void vekScore::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    xuiRect b = bounds();
    label.setBounds(b.x, b.y, b.w, b.h, false);
    label.setCaption(vekApplication::formatNumber(total));
    label.render(ctx);
}

}  // namespace vek
