#include "gfTransformer.h"

#include <algorithm>
#include <cmath>

#include "gfTextures.h"

namespace vek {

namespace {

// Sizes within this of a whole number are taken as that number, so that a quarter turn of
// 30 x 20 gives exactly 20 x 30.
constexpr double kSizeTolerance = 1e-4;

struct Mapping {
    double cosA, sinA, scaleX, scaleY;
    double sourceCentreX, sourceCentreY, targetCentreX, targetCentreY;

    // The source point that the target point (x, y) shows.
    void toSource(double x, double y, double& sx, double& sy) const {
        double dx = x - targetCentreX, dy = y - targetCentreY;
        // Inverse of: scale, then turn counter-clockwise on a screen whose y axis points down.
        double rx = cosA * dx - sinA * dy;
        double ry = sinA * dx + cosA * dy;
        sx = rx / scaleX + sourceCentreX;
        sy = ry / scaleY + sourceCentreY;
    }
};

uint32_t nearest(const gfTexture* s, double x, double y) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    if (ix < 0 || iy < 0 || ix >= s->width || iy >= s->height) return 0;
    return gfTextures::row(s, iy)[ix];
}

// Bilinear filtering weighted by alpha, so transparent neighbours lend no colour. Outside the
// picture is transparent, so a turned picture's edges fade; a picture only scaled has no outside
// within its copy, and its edge pixels stand in for the neighbours past the edge, so that an
// opaque picture stays opaque to its rim however far it is stretched.
uint32_t bilinear(const gfTexture* s, double x, double y, bool clampToEdges) {
    x -= 0.5;
    y -= 0.5;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    double fx = x - x0, fy = y - y0;
    double sum[4] = {0, 0, 0, 0};  // alpha-weighted blue, green, red, and alpha
    for (int k = 0; k < 4; ++k) {
        int px = x0 + (k & 1), py = y0 + (k >> 1);
        if (clampToEdges) {
            px = std::clamp(px, 0, s->width - 1);
            py = std::clamp(py, 0, s->height - 1);
        }
        if (px < 0 || py < 0 || px >= s->width || py >= s->height) continue;
        double w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        uint32_t p = gfTextures::row(s, py)[px];
        double a = (p >> 24) * w;
        sum[0] += (p & 0xFF) * a;
        sum[1] += ((p >> 8) & 0xFF) * a;
        sum[2] += ((p >> 16) & 0xFF) * a;
        sum[3] += a;
    }
    if (sum[3] < 0.5) return 0;
    auto channel = [&](int i) {
        return static_cast<uint32_t>(std::clamp(sum[i] / sum[3] + 0.5, 0.0, 255.0));
    };
    uint32_t alpha = static_cast<uint32_t>(std::clamp(sum[3] + 0.5, 0.0, 255.0));
    return (alpha << 24) | (channel(2) << 16) | (channel(1) << 8) | channel(0);
}

// The whole quarter turns an angle makes, 0 to 3, or -1 when it is not a whole one.
int quarterTurns(double degrees) {
    double quarters = degrees / 90.0, whole = std::round(quarters);
    if (std::abs(quarters - whole) > 1e-9 || std::abs(whole) > 1e9) return -1;
    return static_cast<int>(std::fmod(std::fmod(whole, 4.0) + 4.0, 4.0));
}

// A whole quarter turn moves every pixel to a pixel: the copy is exact and needs no sampling.
// Smoothing only clears the colour of pixels that are fully transparent, as the filter does.
gfTexture* turnByQuarters(const gfTexture* source, int quarters, bool smooth) {
    const int w = source->width, h = source->height;
    const bool across = quarters % 2 == 1;
    gfTexture* target = gfTextures::create(across ? h : w, across ? w : h);
    if (!target) return nullptr;
    target->alpha = source->alpha;
    for (int y = 0; y < target->height; ++y) {
        uint32_t* out = gfTextures::row(target, y);
        for (int x = 0; x < target->width; ++x) {
            int sx = x, sy = y;
            if (quarters == 1) sx = w - 1 - y, sy = x;
            if (quarters == 2) sx = w - 1 - x, sy = h - 1 - y;
            if (quarters == 3) sx = y, sy = h - 1 - x;
            uint32_t p = gfTextures::row(source, sy)[sx];
            out[x] = smooth && (p >> 24) == 0 ? 0 : p;
        }
    }
    return target;
}

int boundingSide(double extent) {
    double rounded = std::round(extent);
    if (std::abs(extent - rounded) < kSizeTolerance) extent = rounded;
    return std::max(1, static_cast<int>(std::ceil(extent)));
}

}  // namespace

gfTexture* gfTransformer::transform(const gfTexture* source, float angleDegrees, float scaleX,
                                    float scaleY, bool smooth) {
    if (!gfTextures::isDrawable(source) || source->width <= 0 || source->height <= 0)
        return nullptr;
    if (!std::isfinite(angleDegrees) || !std::isfinite(scaleX) || !std::isfinite(scaleY) ||
        scaleX <= 0 || scaleY <= 0)
        return nullptr;
    int quarters = scaleX == 1.0f && scaleY == 1.0f ? quarterTurns(angleDegrees) : -1;
    if (quarters >= 0) return turnByQuarters(source, quarters, smooth);
    double radians = angleDegrees * M_PI / 180.0;
    Mapping m{std::cos(radians), std::sin(radians), scaleX, scaleY, 0, 0, 0, 0};
    double w = source->width * m.scaleX, h = source->height * m.scaleY;
    double boxW = std::abs(w * m.cosA) + std::abs(h * m.sinA);
    double boxH = std::abs(w * m.sinA) + std::abs(h * m.cosA);
    if (boxW > gfTextures::kMaxSide || boxH > gfTextures::kMaxSide) return nullptr;
    if (!gfTextures::pictureFits(boundingSide(boxW), boundingSide(boxH))) return nullptr;
    gfTexture* target = gfTextures::create(boundingSide(boxW), boundingSide(boxH));
    if (!target) return nullptr;
    target->alpha = source->alpha;
    m.sourceCentreX = source->width / 2.0;
    m.sourceCentreY = source->height / 2.0;
    m.targetCentreX = target->width / 2.0;
    m.targetCentreY = target->height / 2.0;
    const bool scaledOnly = m.sinA == 0.0 && m.cosA == 1.0;
    for (int y = 0; y < target->height; ++y) {
        uint32_t* out = gfTextures::row(target, y);
        for (int x = 0; x < target->width; ++x) {
            double sx, sy;
            m.toSource(x + 0.5, y + 0.5, sx, sy);
            out[x] = smooth ? bilinear(source, sx, sy, scaledOnly) : nearest(source, sx, sy);
        }
    }
    return target;
}

}  // namespace vek
