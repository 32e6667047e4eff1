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
