// Stand-in for the score keeper while the real one is built elsewhere: the awards and penalties
// the mini-games call, counted so that tests can read them.
#pragma once

#include "xuiControl.h"

namespace vek {

class vekScore : public xuiControl {
public:
    vekScore();

    bool isA(int kind) const override;

    void awardStdObjectFound(int x, int y);
    void awardWordFound(int x, int y);
    void awardTileRotated(int x, int y);
    void awardTileSwapped(int x, int y);
    void applyHintPenalty();
    void applySkipPenalty();
    bool registerMiss(int x, int y);
    void resetBonuses(bool clearSearch);

    int stdFound = 0, wordsFound = 0, tilesRotated = 0, tilesSwapped = 0;
    int hintPenalties = 0, skipPenalties = 0, misses = 0, bonusResets = 0;
    int lastX = 0, lastY = 0;

private:
    void at(int x, int y);
};

}  // namespace vek
