/*
 * Fills or textures an axis-aligned quad, given by two opposite corners, into 32-bit pixels on the
 * CPU. The draw call turns the corners into a span of whole pixels, cuts it by the target's clip
 * and hands it to the solid or the textured path, which work row by row. Both paths rely on that
 * span being non-empty and inside the target. The column map and the scratch row are members
 * reused between draws, so one rasterizer can't serve two draws at once.
 */
#include "gfRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfBlend.h"
#include "gfTextures.h"

namespace vek {

namespace {

// First pixel whose centre is at or right of edge, with the value kept in a safe range.
bool firstPixelAt(float edge, int& pixel) {
    // NaN would pass through the clamp, and converting it or an out-of-range float to int is
    // undefined. For ordinary edges, 10.0 and 10.5 both give pixel 10, and 10.6 gives 11.
    if (std::isnan(edge)) return false;
    constexpr float kLimit = 4.0f * gfTextures::kMaxSide;
    pixel = static_cast<int>(std::ceil(std::clamp(edge, -kLimit, kLimit) - 0.5f));
    return true;
}

// Which source coordinate the centre of target pixel p samples along one axis.
float sampleAt(int p, float q0, float q1, float t0, float t1) {
    // With a quad from 10 to 20 and source coordinates 0 to 5, pixel 12 samples 2.5 * 5 / 10 =
    // 1.25, which is source column 1.
    return t0 + (p + 0.5f - q0) * (t1 - t0) / (q1 - q0);
}

int clampIndex(float coordinate, int size) {
    if (!(coordinate >= 0.0f)) return 0;  // also catches NaN
    if (coordinate >= static_cast<float>(size)) return size - 1;
    return std::min(static_cast<int>(coordinate), size - 1);
}

}  // namespace

gfPixelRect gfRasterizer::draw(gfTexture* target, const gfTexture* source, const gfGeometry& quad,
                               int features) {
    if (!gfTextures::isDrawable(target)) return {};
    const gfVertex& a = quad.corners[0];
    const gfVertex& b = quad.corners[1];
    // With the texture feature on but no usable source, the quad is drawn untextured in the first
    // corner's colour.
    const bool textured = (features & gfFeatureTexture) && gfTextures::isDrawable(source) &&
                          source->width > 0 && source->height > 0;
    const bool raw = features & gfFeatureRawWrite;
    const bool solidFill = !textured && !raw && (features & gfFeatureSolidFill);
    // A fill of width 5 at x = 10 names 14 as its far corner; the extra 1 makes the edge 15, so
    // pixels 10 to 14 are covered.
    const float farExtra = solidFill ? 1.0f : 0.0f;
    Span span{};
    if (!firstPixelAt(a.x, span.x0) || !firstPixelAt(a.y, span.y0) ||
        !firstPixelAt(b.x + farExtra, span.x1) || !firstPixelAt(b.y + farExtra, span.y1))
        return {};
    gfPixelRect clip = gfTextures::clip(target);
    // Cutting the span doesn't shift the picture, because sampling is worked out from the uncut
    // quad corners.
    span = {std::max(span.x0, clip.x0), std::max(span.y0, clip.y0), std::min(span.x1, clip.x1),
            std::min(span.y1, clip.y1)};
    // Corners given in reverse order also end here and draw nothing.
    if (span.x1 <= span.x0 || span.y1 <= span.y0) return {};

    const uint32_t word = a.colour;
    if (textured) {
        uint32_t opacity = (features & gfFeatureTextureAlpha) ? (word & 0xFF) : 255;
        drawTextured(target, source, span, quad, opacity, !raw && (features & gfFeatureBlend));
    } else {
        // A raw write stores the word itself as the pixel: the program clears with ARGB values.
        uint32_t colour = raw ? word : gfBlend::fromColourWord(word);
        drawSolid(target, span, colour, !raw && (features & (gfFeatureSolidFill | gfFeatureBlend)));
    }
    return {span.x0, span.y0, span.x1, span.y1};
}

void gfRasterizer::drawSolid(gfTexture* target, const Span& span, uint32_t colour, bool blend) {
    const size_t n = static_cast<size_t>(span.x1 - span.x0);
    // An opaque colour laid over anything is just that colour, so it is stored directly and the
    // blend is skipped.
    const bool write = !blend || (colour >> 24) == 255;
    if (!write) scratch_.assign(n, colour);
    for (int y = span.y0; y < span.y1; ++y) {
        uint32_t* dst = gfTextures::row(target, y) + span.x0;
        if (write)
            std::fill_n(dst, n, colour);
        else
            gfBlend::overRow(scratch_.data(), dst, n, 255);
    }
}

void gfRasterizer::drawTextured(gfTexture* target, const gfTexture* source, const Span& span,
                                const gfGeometry& quad, uint32_t opacity, bool blend) {
    const size_t n = static_cast<size_t>(span.x1 - span.x0);
    mapColumns(span, quad, source->width);
    // An unscaled copy yields columns such as 3, 4, 5 and can read straight from the source row. A
    // stretched one yields 3, 3, 4 and has each row gathered into the scratch buffer first.
    const bool contiguous =
        std::adjacent_find(columns_.begin(), columns_.end(),
                           [](int a, int b) { return b != a + 1; }) == columns_.end();
    if (!contiguous) scratch_.resize(n);
    for (int y = span.y0; y < span.y1; ++y) {
        const uint32_t* srcRow = gfTextures::row(source, sourceRow(y, quad, source->height));
        const uint32_t* src = srcRow + columns_.front();
        if (!contiguous) {
            for (size_t i = 0; i < n; ++i) scratch_[i] = srcRow[columns_[i]];
            src = scratch_.data();
        }
        uint32_t* dst = gfTextures::row(target, y) + span.x0;
        // Opacity takes effect only when blending; a plain copy overwrites the target's alpha as
        // well.
        if (blend)
            gfBlend::overRow(src, dst, n, opacity);
        else
            std::memmove(dst, src, n * 4);  // a texture may be drawn into itself
    }
}

void gfRasterizer::mapColumns(const Span& span, const gfGeometry& quad, int sourceWidth) {
    const gfVertex& a = quad.corners[0];
    const gfVertex& b = quad.corners[1];
    columns_.resize(static_cast<size_t>(span.x1 - span.x0));
    for (int x = span.x0; x < span.x1; ++x)
        columns_[x - span.x0] = clampIndex(sampleAt(x, a.x, b.x, a.u, b.u), sourceWidth);
}

// Worked out per row rather than stored like the columns, since each target row needs it just
// once.
int gfRasterizer::sourceRow(int y, const gfGeometry& quad, int sourceHeight) const {
    const gfVertex& a = quad.corners[0];
    const gfVertex& b = quad.corners[1];
    return clampIndex(sampleAt(y, a.y, b.y, a.v, b.v), sourceHeight);
}

}  // namespace vek
