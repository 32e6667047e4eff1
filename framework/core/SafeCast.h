// Conversions from floating point to int that are defined for every value: NaN gives the
// fallback and values beyond the range are held at its ends. Numbers read from documents may
// be anything, and a plain cast of one out of range is undefined.
#pragma once

#include <climits>
#include <cmath>

namespace vek {

// Truncates toward zero like a cast, within [lowest, highest].
inline int clampedInt(double value, int lowest = INT_MIN, int highest = INT_MAX, int fallback = 0) {
    if (std::isnan(value)) return fallback;
    if (value <= lowest) return lowest;
    if (value >= highest) return highest;
    return static_cast<int>(value);
}

}  // namespace vek
