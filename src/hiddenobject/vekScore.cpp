#include "vekScore.h"

#include "vekNodeKind.h"

namespace vek {

vekScore::vekScore() : xuiControl(vekKindScore) {}

bool vekScore::isA(int kind) const { return answersKind(kind, vekKindScore, {xuiKindControl}); }

void vekScore::at(int x, int y) {
    lastX = x;
    lastY = y;
}

void vekScore::awardStdObjectFound(int x, int y) {
    ++stdFound;
    at(x, y);
}

void vekScore::awardWordFound(int x, int y) {
    ++wordsFound;
    at(x, y);
}

void vekScore::awardTileRotated(int x, int y) {
    ++tilesRotated;
    at(x, y);
}

void vekScore::awardTileSwapped(int x, int y) {
    ++tilesSwapped;
    at(x, y);
}

void vekScore::applyHintPenalty() { ++hintPenalties; }
void vekScore::applySkipPenalty() { ++skipPenalties; }

bool vekScore::registerMiss(int x, int y) {
    ++misses;
    at(x, y);
    return false;
}

void vekScore::resetBonuses(bool) { ++bonusResets; }

}  // namespace vek
