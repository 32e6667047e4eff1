/*
 * Records match-three awards in call order and adds up no points.
 */
#include "vekScore.h"

namespace vek {

void vekScore::awardMatchThree(int x, int y, int runLength, int clearedTiles, int cascade) {
    awards.push_back({x, y, runLength, clearedTiles, cascade});
}

}  // namespace vek
