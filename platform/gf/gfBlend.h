// Pixel arithmetic on 32-bit ARGB: source-over blending that also keeps the destination's alpha,
// so that a picture composed into a transparent texture composites correctly later.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vek {

class gfBlend {
public:
    // Exact x / 255 rounded, for x in [0, 255 * 255].
    static constexpr uint32_t div255(uint32_t x) {
        uint32_t t = x + 128;
        return (t + (t >> 8)) >> 8;
    }

    // The colour word red << 24 | green << 16 | blue << 8 | alpha as an ARGB pixel.
    static constexpr uint32_t fromColourWord(uint32_t word) { return (word >> 8) | (word << 24); }

    // One source pixel over one destination pixel, the source alpha scaled by opacity.
    static uint32_t over(uint32_t s, uint32_t d, uint32_t opacity) {
        uint32_t a = div255((s >> 24) * opacity);
        if (a == 0) return d;
        uint32_t da = d >> 24;
        if (a == 255 || da == 0) return (s & 0x00FFFFFFu) | (a << 24);
        if (da == 255) return overOpaque(s, d, a);
        return overTranslucent(s, d, a, da);
    }

    // A row of source pixels over a row of destination pixels.
    static void overRow(const uint32_t* src, uint32_t* dst, size_t n, uint32_t opacity);

private:
    static uint32_t overOpaque(uint32_t s, uint32_t d, uint32_t a) {
        uint32_t ia = 255 - a;
        uint32_t r = div255(((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * ia);
        uint32_t g = div255(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * ia);
        uint32_t b = div255((s & 0xFF) * a + (d & 0xFF) * ia);
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    }

    // out alpha = a + da (1 - a); each colour is the alpha-weighted mean of source and destination.
    static uint32_t overTranslucent(uint32_t s, uint32_t d, uint32_t a, uint32_t da) {
        uint32_t sw = a * 255;
        uint32_t dw = da * (255 - a);
        uint32_t total = sw + dw;
        auto mix = [&](int shift) {
            uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
            return (sc * sw + dc * dw + total / 2) / total;
        };
        uint32_t outA = div255(total);
        return (outA << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
    }
};

}  // namespace vek
