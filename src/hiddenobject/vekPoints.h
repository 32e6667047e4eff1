// Arithmetic on points and counts that come from files: the saves, the high scores, the
// scoring table and the level files give any value up to the largest count they are read as,
// so a plain sum or product of two of them may overflow. Each result here is made in 64 bits
// and held to plus or minus that count; a sum of two held values, or of a held value and a
// constant, then always fits.
#pragma once

#include <algorithm>

namespace vek {

class vekPoints {
public:
    // The largest count a save file is read as, and the largest sum the game keeps.
    static constexpr long long kLimit = 1LL << 30;

    static int held(long long value) { return static_cast<int>(std::clamp(value, -kLimit, kLimit)); }
    static int sum(long long a, long long b) { return held(a + b); }
    static int sum(long long a, long long b, long long c) { return held(a + b + c); }
    static int difference(long long a, long long b) { return held(a - b); }
    // Of two int values the product fits 64 bits.
    static int product(long long a, long long b) { return held(a * b); }
};

}  // namespace vek
