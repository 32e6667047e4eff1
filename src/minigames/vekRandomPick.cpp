/*
 * Scales a random float to an index.
 */
#include "vekRandomPick.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace vek {

int indexForDraw(float draw, int count) {
    if (count <= 0) return 0;
    // With count 3, a draw of 0.5 gives 1; 1.0 gives 3, clamped to 2.
    int index = static_cast<int>(std::floor(draw * static_cast<float>(count)));
    return std::clamp(index, 0, count - 1);
}

int randomIndex(int count) { return indexForDraw(randomFloat(), count); }

}  // namespace vek
