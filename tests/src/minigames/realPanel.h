// A device panel with its eight buttons and a clock, and a score keeper whose constants make
// its total count awards, for tests of games that switch the panel and score on it.
#pragma once

#include "vekClock.h"
#include "vekPda.h"
#include "vekScore.h"
#include "vekScoringTable.h"
#include "xuiButton.h"

namespace vek::test {

// Added to parent, which owns it with its parts.
inline vekPda* makePanel(xuiContainer* parent) {
    auto* panel = new vekPda();
    parent->addChild(panel);
    for (int i = 0; i < kPdaButtonCount; ++i) {
        auto* button = new xuiButton();
        panel->addChild(button);
        panel->setButton(i, button);
    }
    auto* clock = new vekClock();
    panel->addChild(clock);
    panel->setClock(clock);
    return panel;
}

inline bool buttonEnabled(const vekPda* panel, int index) {
    return panel->getButton(index)->getState() != xuiButtonDisabled;
}

inline bool anyButtonEnabled(const vekPda* panel) {
    for (int i = 0; i < kPdaButtonCount; ++i)
        if (buttonEnabled(panel, i)) return true;
    return false;
}

inline bool clockPaused(const vekPda* panel) { return !panel->getClock()->hasFlags(xuiFlagUpdate); }

// Every constant 0 but the one counted, which is 1: the total is the number of its awards
// (with a penalty, the amount charged below a start of 1000).
inline void countOnly(vekScore& score, int constant) {
    for (int c = 0; c < vekScoringTable::kConstantCount; ++c) score.scoring().set(c, c == constant ? 1 : 0);
    // The running speed bonuses start from their minimum, now 0.
    score.resetBonuses(true);
    score.setTotal(constant == vekScoringTable::kHintPenalty || constant == vekScoringTable::kSkipPuzzlePenalty ? 1000 : 0);
}

}  // namespace vek::test

namespace vek::test {

// A score keeper set up so that its total tells how many awards (+1 each), hint penalties
// (-1,000 each) and skip penalties (-1,000,000 each) it took, with no speed bonuses.
constexpr int kCountingStart = 1000000000;

inline void countAwardsAndPenalties(vekScore& score) {
    using T = vekScoringTable;
    for (int c = 0; c < T::kConstantCount; ++c) score.scoring().set(c, 0);
    for (int c : {T::kStdObjectFound, T::kTileGameTileSwap, T::kTileRotationInPlace, T::kWordSearchWordFound,
                  T::kMatchTwoMatchItem, T::kJigsawPieceInPlace})
        score.scoring().set(c, 1);
    score.scoring().set(T::kHintPenalty, 1000);
    score.scoring().set(T::kSkipPuzzlePenalty, 1000000);
    score.resetBonuses(true);
    score.setTotal(kCountingStart);
}

struct ScoreCounts {
    int awards = 0, hints = 0, skips = 0;
};

inline ScoreCounts counts(const vekScore& score) {
    long long d = static_cast<long long>(score.getTotal()) - kCountingStart;
    ScoreCounts c;
    c.skips = static_cast<int>((-d + 999) / 1000000 > 0 ? (-d + 999) / 1000000 : 0);
    long long r = d + 1000000LL * c.skips;
    c.hints = static_cast<int>((-r + 999) / 1000 > 0 ? (-r + 999) / 1000 : 0);
    c.awards = static_cast<int>(r + 1000LL * c.hints);
    return c;
}

}  // namespace vek::test

#include <cwchar>
#include <vector>

#include "vekFloatingPoints.h"
#include "xuiContainer.h"
#include "xuiLabel.h"

namespace vek::test {

// The match-three awards a score keeper made, read from its pop-ups: with a run worth 1, a
// cascade step 100 and a cleared background 1, each pop-up says where it rose, how long its
// run counted (min(run - 2, 2)), its cascade and the backgrounds it cleared.
struct MatchThreeAward {
    int x, y, runWorth, cascade, cleared;
    bool operator==(const MatchThreeAward&) const = default;
};

class MatchThreeAwards {
public:
    explicit MatchThreeAwards(vekScore& score) {
        for (int c = 0; c < vekScoringTable::kConstantCount; ++c) score.scoring().set(c, 0);
        score.scoring().set(vekScoringTable::kMatchThree, 1);
        score.scoring().set(vekScoringTable::kMatchThreePerCascade, 100);
        score.scoring().set(vekScoringTable::kMatchThreeClearTile, 1);
        popups.addChild(popup);
        score.setPopupTemplate(popup);
    }

    void clear() {
        while (popups.getChildCount() > 1) delete popups.removeChildAt(1);
    }

    std::vector<MatchThreeAward> awards() {
        std::vector<MatchThreeAward> found;
        for (int i = 1; i < popups.getChildCount(); ++i) {
            auto* shown = static_cast<vekFloatingPoints*>(popups.getChild(i));
            xuiRect at = shown->line(0).bounds();
            int points = numberIn(shown->line(0).getCaption());
            int cleared = shown->getLineCount() > 1 ? numberIn(shown->line(1).getCaption()) : 0;
            found.push_back({at.x, at.y, points % 100, points / 100, cleared});
        }
        return found;
    }

private:
    static int numberIn(const std::wstring& text) {
        size_t digit = text.find_first_of(L"0123456789");
        return digit == std::wstring::npos ? 0 : static_cast<int>(std::wcstol(text.c_str() + digit, nullptr, 10));
    }

    xuiContainer popups;
    vekFloatingPoints* popup = new vekFloatingPoints();
};

}  // namespace vek::test
