#include "gfBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vek {

namespace {

#if defined(__SSE2__)
// x / 255 rounded in every 16-bit lane, for lanes up to 255 * 255.
inline __m128i div255x8(__m128i x) {
    __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16-bit lanes, over an opaque destination.
inline __m128i overOpaqueHalf(__m128i s, __m128i d, __m128i opacity, bool scaled) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    if (scaled) a = div255x8(_mm_mullo_epi16(a, opacity));
    __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

// Four pixels over four opaque destination pixels.
inline __m128i overOpaque4(__m128i s, __m128i d, __m128i opacity, bool scaled) {
    __m128i zero = _mm_setzero_si128();
    __m128i lo = overOpaqueHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), opacity,
                                scaled);
    __m128i hi = overOpaqueHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), opacity,
                                scaled);
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}
#endif

// Works in blocks of four: opaque blocks are stored as they are, transparent ones skipped,
// blocks over an opaque destination blended in vector lanes, the rest pixel by pixel.
void blendBlocks(const uint32_t* src, uint32_t* dst, size_t n, uint32_t opacity) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i opacity16 = _mm_set1_epi16(static_cast<short>(opacity));
    const bool scaled = opacity != 255;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i sa = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, _mm_setzero_si128())) == 0xFFFF) continue;
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        if (!scaled && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        __m128i d = _mm_loadu_si128(out);
        __m128i da = _mm_and_si128(d, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(da, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(out, overOpaque4(s, d, opacity16, scaled));
            continue;
        }
        for (size_t k = i; k < i + 4; ++k) dst[k] = gfBlend::over(src[k], dst[k], opacity);
    }
#endif
    for (; i < n; ++i) dst[i] = gfBlend::over(src[i], dst[i], opacity);
}

}  // namespace

// Opaque stretches are the bulk of most pictures: without an opacity to apply, every 16 pixels
// whose alphas are all 255 are copied in one pass as they are read, like memcpy would.
void gfBlend::overRow(const uint32_t* src, uint32_t* dst, size_t n, uint32_t opacity) {
    if (opacity == 0) return;
    size_t i = 0;
#if defined(__SSE2__)
    if (opacity == 255) {
        const __m128i ones = _mm_set1_epi32(-1);
        for (; i + 16 <= n; i += 16) {
            const auto* p = reinterpret_cast<const __m128i*>(src + i);
            __m128i a = _mm_loadu_si128(p), b = _mm_loadu_si128(p + 1);
            __m128i c = _mm_loadu_si128(p + 2), d = _mm_loadu_si128(p + 3);
            __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
            // The alpha bytes are the top byte of every lane.
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(all, ones)) & 0x8888) == 0x8888) {
                auto* out = reinterpret_cast<__m128i*>(dst + i);
                _mm_storeu_si128(out, a);
                _mm_storeu_si128(out + 1, b);
                _mm_storeu_si128(out + 2, c);
                _mm_storeu_si128(out + 3, d);
            } else {
                blendBlocks(src + i, dst + i, 16, opacity);
            }
        }
    }
#endif
    blendBlocks(src + i, dst + i, n - i, opacity);
}

}  // namespace vek
