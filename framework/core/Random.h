// The program's random numbers: one generator with the range 0..32767, reseeded per sequence.
#pragma once

#include <cstdint>

namespace vek {

constexpr int kRandomMax = 32767;

// Starts a new sequence; the game seeds with the millisecond clock at the start of each one.
void seedRandom(uint32_t seed);

// The next draw, 0..kRandomMax.
int randomInt();

// A draw as a float in [0, 1], both ends included (1 for kRandomMax).
float randomFloat();

// The float for a given draw, so that the mapping is testable on its own.
float randomFloatFrom(int draw);

}  // namespace vek
