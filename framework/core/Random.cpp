/*
 * Draws integers and floats from one shared engine, which runs from seed 1 until reseeded.
 */
#include "Random.h"

#include <random>

namespace vek {

namespace {
std::minstd_rand& generator() {
    static std::minstd_rand engine(1);
    return engine;
}
}  // namespace

void seedRandom(uint32_t seed) { generator().seed(seed == 0 ? 1 : seed); }

int randomInt() {
    std::uniform_int_distribution<int> range(0, kRandomMax);
    return range(generator());
}

// The factor is about 1/32767, so 16384 gives roughly 0.5.
float randomFloatFrom(int draw) { return static_cast<float>(draw) * 3.0518509e-5f; }

float randomFloat() { return randomFloatFrom(randomInt()); }

}  // namespace vek
