// An integer point in pixels.
#pragma once

#include <cstdint>

namespace vek {

struct xuiPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const xuiPoint&) const = default;
};

}  // namespace vek
