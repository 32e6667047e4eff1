// The box of the pixels of one colour in a display-library texture: where a test finds what was
// drawn in a colour of its own.
#pragma once

#include <algorithm>
#include <cstdint>

#include "texturePixels.h"
#include "xuiRect.h"

namespace vek::test {

// Empty when no pixel has the colour; the alpha byte is not compared.
inline xuiRect boxOfColour(gfTexture* texture, uint32_t argb) {
    int left = texture->width, right = -1, top = texture->height, bottom = -1;
    for (int y = 0; y < texture->height; ++y)
        for (int x = 0; x < texture->width; ++x)
            if (((pixelAt(texture, x, y) ^ argb) & 0xFFFFFFu) == 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace vek::test
