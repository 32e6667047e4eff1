/*
 * Checks the random number functions: the mapping of a draw to a float, the range of many draws,
 * and the effect of the seed. The generator keeps its state between calls, so the tests that draw
 * seed it first and do not depend on the order in which they run.
 */
#include <gtest/gtest.h>

#include <set>

#include "Random.h"

namespace vek {
namespace {

TEST(Random, FloatCoversZeroToOneInclusive) {
    EXPECT_EQ(randomFloatFrom(0), 0.0f);
    EXPECT_NEAR(randomFloatFrom(kRandomMax), 1.0f, 1e-6f);
    EXPECT_NEAR(randomFloatFrom(16384), 0.5f, 1e-4f);
}

TEST(Random, DrawsStayInTheProgramsRange) {
    seedRandom(12345);
    int lowest = kRandomMax, highest = 0;
    // Both end values must turn up at least once, hence the many draws; the fixed seed makes the
    // outcome the same on every run.
    for (int i = 0; i < 200000; ++i) {
        int draw = randomInt();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, kRandomMax);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
        float f = randomFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, kRandomMax);
}

TEST(Random, ReseedingRepeatsOrChangesTheSequence) {
    auto sequence = [](uint32_t seed) {
        seedRandom(seed);
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(randomInt());
        return draws;
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
    // Asks only that eight draws finish after seeding with 0, not what they are.
    EXPECT_EQ(sequence(0).size(), 8u);
}

}  // namespace
}  // namespace vek
