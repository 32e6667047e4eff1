// Stand-in for the score keeper: only the operations the match-three game and its application
// part call, counting the calls so that tests can read them.
#pragma once

#include <vector>

#include "vekNodeKind.h"
#include "xuiControl.h"

namespace vek {

class vekScore : public xuiControl {
public:
    struct Award {
        int x, y, runLength, clearedTiles, cascade;
    };

    vekScore() : xuiControl(vekKindScore) {}
    bool isA(int kind) const override { return answersKind(kind, vekKindScore, {xuiKindControl}); }

    void awardMatchThree(int x, int y, int runLength, int clearedTiles, int cascade);
    void applyShufflePenalty() { ++shufflePenalties; }
    void applySkipPenalty() { ++skipPenalties; }

    std::vector<Award> awards;
    int shufflePenalties = 0;
    int skipPenalties = 0;
};

}  // namespace vek
