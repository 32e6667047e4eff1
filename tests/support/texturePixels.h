// The 32-bit ARGB pixels of a display-library texture, for tests that paint pictures by hand or
// read what was drawn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfApi.h"

namespace vek::test {

inline uint32_t& pixelAt(gfTexture* texture, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texture->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * texture->pitch)[x];
}

}  // namespace vek::test
