// Stand-in of the score keeper: only the operations the mini-games call, counting the calls.
#pragma once

#include "vekNodeKind.h"
#include "xuiControl.h"

namespace vek {

class vekScore : public xuiControl {
public:
    vekScore() : xuiControl(vekKindScore) {}
    bool isA(int kind) const override { return answersKind(kind, vekKindScore, {xuiKindControl}); }

    void awardStdObjectFound(int x, int y) { record(stdObjectsFound, x, y); }
    void awardMatchTwoPair(int x, int y) { record(matchTwoPairs, x, y); }
    void awardJigsawPiece(int x, int y) { record(jigsawPieces, x, y); }
    void applyHintPenalty() { ++hintPenalties; }
    void applySkipPenalty() { ++skipPenalties; }

    int stdObjectsFound = 0, matchTwoPairs = 0, jigsawPieces = 0, hintPenalties = 0, skipPenalties = 0;
    int lastX = 0, lastY = 0;

private:
    void record(int& counter, int x, int y) {
        ++counter;
        lastX = x;
        lastY = y;
    }
};

}  // namespace vek
