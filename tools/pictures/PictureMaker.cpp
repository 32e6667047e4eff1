#include "PictureMaker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vek::tools {

namespace {

constexpr int kBorderWidth = 2;

uint32_t mix(uint32_t a, uint32_t b, float t) {
    auto channel = [&](int shift) {
        float from = static_cast<float>((a >> shift) & 0xFF), to = static_cast<float>((b >> shift) & 0xFF);
        return static_cast<uint32_t>(std::lround(from + (to - from) * t)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// Coverage of a pixel by a shape given as a signed distance (negative inside), for soft edges.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

uint32_t withAlpha(uint32_t colour, float alpha) {
    auto a = static_cast<uint32_t>(std::lround(static_cast<float>(colour >> 24) * alpha));
    return (a << 24) | (colour & 0xFFFFFF);
}

// Distance from (x, y) to a rounded rectangle inset by `inset` from the picture's edges.
float roundedBoxDistance(const Picture& p, float x, float y, float inset, float radius) {
    float halfW = p.width / 2.0f - inset, halfH = p.height / 2.0f - inset;
    float dx = std::fabs(x - p.width / 2.0f) - (halfW - radius);
    float dy = std::fabs(y - p.height / 2.0f) - (halfH - radius);
    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
}

int number(const std::vector<std::string>& recipe, size_t index) {
    if (index >= recipe.size()) throw std::runtime_error("missing number in recipe");
    return std::stoi(recipe[index]);
}

uint32_t colour(const std::vector<std::string>& recipe, size_t index) {
    if (index >= recipe.size()) throw std::runtime_error("missing colour in recipe");
    return PictureMaker::parseColour(recipe[index]);
}

}  // namespace

uint32_t PictureMaker::parseColour(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) throw std::runtime_error("bad colour " + text);
    if (text[0] != '#') throw std::runtime_error("bad colour " + text);
    uint32_t value = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    return text.size() == 7 ? 0xFF000000u | value : (value >> 8) | ((value & 0xFF) << 24);
}

Picture PictureMaker::make(int w, int h, const std::vector<std::string>& recipe) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) throw std::runtime_error("bad picture size");
    if (recipe.empty()) throw std::runtime_error("empty recipe");
    Picture p(w, h);
    const std::string& kind = recipe[0];
    if (kind == "gradient") {
        gradient(p, colour(recipe, 1), colour(recipe, 2));
    } else if (kind == "panel") {
        panel(p, colour(recipe, 1), colour(recipe, 2), number(recipe, 3));
    } else if (kind == "track") {
        track(p, colour(recipe, 1), colour(recipe, 2), number(recipe, 3));
    } else if (kind == "disc") {
        disc(p, colour(recipe, 1), colour(recipe, 2));
    } else if (kind == "box") {
        checkBox(p, colour(recipe, 1), colour(recipe, 2), recipe.size() > 3 ? recipe[3] : "-");
    } else if (kind == "frames") {
        frames(p, number(recipe, 1), colour(recipe, 2), colour(recipe, 3));
    } else if (kind == "arrow") {
        arrow(p, colour(recipe, 1), colour(recipe, 2));
    } else if (kind == "frame9") {
        framePiece(p, colour(recipe, 1), colour(recipe, 2), number(recipe, 3),
                   {number(recipe, 4), number(recipe, 5), number(recipe, 6), number(recipe, 7)});
    } else if (kind == "card") {
        card(p, colour(recipe, 1), colour(recipe, 2), colour(recipe, 3), colour(recipe, 4), number(recipe, 5),
             {number(recipe, 6), number(recipe, 7), number(recipe, 8), number(recipe, 9)});
    } else if (kind == "glow") {
        glow(p, colour(recipe, 1));
    } else if (kind == "pulse") {
        pulse(p, number(recipe, 1), colour(recipe, 2), colour(recipe, 3));
    } else if (kind == "sweep") {
        sweep(p, number(recipe, 1), number(recipe, 2), recipe.size() > 3 ? recipe[3] : "", colour(recipe, 4));
    } else {
        throw std::runtime_error("unknown picture kind " + kind);
    }
    return p;
}

// One piece of a framed panel: the part at (x, y) of a flat rounded panel of the given whole
// size, so that the nine pieces of a dialog's frame are cut from one picture.
void PictureMaker::framePiece(Picture& p, uint32_t fill, uint32_t border, int radius, std::array<int, 4> cut) {
    auto [wholeW, wholeH, left, top] = cut;
    if (left < 0 || top < 0 || left + p.width > wholeW || top + p.height > wholeH)
        throw std::runtime_error("the piece must lie inside the whole frame");
    // The frame draws its pieces 5 px left of, 6 px above and 5 px right of its rectangle, where
    // nothing is shown: the panel itself starts inside that margin. Flat, without the panel's
    // shade, so that edge pieces tile without bands.
    constexpr int kMarginX = 5, kMarginTop = 6;
    Picture panelOnly(wholeW - 2 * kMarginX, wholeH - kMarginTop);
    for (int y = 0; y < panelOnly.height; ++y)
        for (int x = 0; x < panelOnly.width; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f;
            float outer = coverage(roundedBoxDistance(panelOnly, cx, cy, 0, static_cast<float>(radius)));
            float inner = coverage(roundedBoxDistance(panelOnly, cx, cy, kBorderWidth, std::max(0.0f, radius - 2.0f)));
            panelOnly.at(x, y) = withAlpha(mix(border, fill, inner), outer);
        }
    Picture whole(wholeW, wholeH);
    for (int y = 0; y < panelOnly.height; ++y)
        std::copy_n(&panelOnly.at(0, y), panelOnly.width, &whole.at(kMarginX, kMarginTop + y));
    for (int y = 0; y < p.height; ++y) std::copy_n(&whole.at(left, top + y), p.width, &p.at(0, y));
}

// A gradient with a panel laid over it at (x, y, w, h): a whole title picture in one.
void PictureMaker::card(Picture& p, uint32_t top, uint32_t bottom, uint32_t fill, uint32_t border, int radius,
                        std::array<int, 4> box) {
    gradient(p, top, bottom);
    auto [bx, by, bw, bh] = box;
    if (bw <= 0 || bh <= 0 || bx < 0 || by < 0 || bx + bw > p.width || by + bh > p.height)
        throw std::runtime_error("the panel must lie inside the card");
    Picture inner(bw, bh);
    panel(inner, fill, border, radius);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            uint32_t over = inner.at(x, y);
            p.at(bx + x, by + y) = mix(p.at(bx + x, by + y), over | 0xFF000000u, static_cast<float>(over >> 24) / 255.0f);
        }
}

// A soft round light: the colour at the centre fading to nothing at the picture's edge.
void PictureMaker::glow(Picture& p, uint32_t colour) {
    float rx = p.width / 2.0f, ry = p.height / 2.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float d = std::hypot((x + 0.5f - rx) / rx, (y + 0.5f - ry) / ry);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            p.at(x, y) = withAlpha(colour, a * a);
        }
}

void PictureMaker::gradient(Picture& p, uint32_t top, uint32_t bottom) {
    for (int y = 0; y < p.height; ++y) {
        float t = p.height > 1 ? static_cast<float>(y) / static_cast<float>(p.height - 1) : 0.0f;
        std::fill_n(&p.at(0, y), p.width, mix(top, bottom, t));
    }
}

void PictureMaker::panel(Picture& p, uint32_t fill, uint32_t border, int radius) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f;
            float outer = coverage(roundedBoxDistance(p, cx, cy, 0, static_cast<float>(radius)));
            float inner = coverage(roundedBoxDistance(p, cx, cy, kBorderWidth,
                                                      std::max(0.0f, radius - 2.0f)));
            // A soft vertical shade makes the panel read as raised.
            float down = static_cast<float>(y) / static_cast<float>(p.height);
            uint32_t shaded = mix(mix(fill, 0xFFFFFFFFu, 0.18f), fill, down);
            uint32_t c = mix(border, shaded, inner);
            p.at(x, y) = withAlpha(c, outer);
        }
}

// A rounded bar of the given thickness across the middle of a transparent picture.
void PictureMaker::track(Picture& p, uint32_t fill, uint32_t border, int thickness) {
    if (thickness <= 0 || thickness > p.height) throw std::runtime_error("bad track thickness");
    Picture bar(p.width, thickness);
    panel(bar, fill, border, thickness / 2);
    int top = (p.height - thickness) / 2;
    for (int y = 0; y < thickness; ++y) std::copy_n(&bar.at(0, y), p.width, &p.at(0, top + y));
}

void PictureMaker::disc(Picture& p, uint32_t fill, uint32_t border) {
    float r = std::min(p.width, p.height) / 2.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float d = std::hypot(x + 0.5f - p.width / 2.0f, y + 0.5f - p.height / 2.0f);
            uint32_t c = mix(border, fill, coverage(d - (r - kBorderWidth)));
            p.at(x, y) = withAlpha(c, coverage(d - r));
        }
}

void PictureMaker::checkBox(Picture& p, uint32_t fill, uint32_t border, const std::string& tick) {
    panel(p, fill, border, 4);
    if (tick == "-") return;
    uint32_t mark = parseColour(tick);
    // Two strokes of a tick, as distances to their segments.
    auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
        float vx = bx - ax, vy = by - ay;
        float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
    };
    float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f;
            float d = std::min(segment(cx, cy, 0.22f * w, 0.52f * h, 0.42f * w, 0.74f * h),
                               segment(cx, cy, 0.42f * w, 0.74f * h, 0.80f * w, 0.26f * h));
            float a = coverage(d - w * 0.07f);
            if (a > 0) p.at(x, y) = mix(p.at(x, y), mark, a);
        }
}

void PictureMaker::frames(Picture& p, int count, uint32_t dot, uint32_t back) {
    if (count <= 0 || p.width % count != 0) throw std::runtime_error("frames must divide the width");
    int frameWidth = p.width / count;
    float radius = std::min(frameWidth, p.height) * 0.36f;
    for (int f = 0; f < count; ++f) {
        float angle = 6.2831853f * static_cast<float>(f) / static_cast<float>(count);
        float dx = frameWidth / 2.0f + radius * std::cos(angle), dy = p.height / 2.0f + radius * std::sin(angle);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < frameWidth; ++x) {
                float ring = std::fabs(std::hypot(x + 0.5f - frameWidth / 2.0f, y + 0.5f - p.height / 2.0f) - radius);
                float d = std::hypot(x + 0.5f - dx, y + 0.5f - dy);
                uint32_t c = withAlpha(back, coverage(ring - 1.5f));
                float a = coverage(d - radius * 0.3f);
                if (a > 0) c = mix(c, dot, a);
                p.at(f * frameWidth + x, y) = c;
            }
    }
}

void PictureMaker::arrow(Picture& p, uint32_t fill, uint32_t border) {
    // The classic pointer, tip at (0, 0), drawn on a 12 x 21 design grid scaled to the picture.
    static const float kOutline[][2] = {{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}};
    constexpr int kPoints = sizeof kOutline / sizeof kOutline[0];
    float sx = (p.width - 1) / 12.0f, sy = (p.height - 1) / 21.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f, nearest = 1e9f;
            bool inside = false;
            for (int i = 0, j = kPoints - 1; i < kPoints; j = i++) {
                float ax = kOutline[j][0] * sx + 0.5f, ay = kOutline[j][1] * sy + 0.5f;
                float bx = kOutline[i][0] * sx + 0.5f, by = kOutline[i][1] * sy + 0.5f;
                if ((ay > cy) != (by > cy) && cx < ax + (cy - ay) * (bx - ax) / (by - ay)) inside = !inside;
                float vx = bx - ax, vy = by - ay;
                float t = std::clamp(((cx - ax) * vx + (cy - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                nearest = std::min(nearest, std::hypot(cx - (ax + t * vx), cy - (ay + t * vy)));
            }
            float d = inside ? -nearest : nearest;
            uint32_t c = mix(border, fill, coverage(d + kBorderWidth * 0.75f));
            p.at(x, y) = withAlpha(c, coverage(d - 0.5f));
        }
}

// A strip of discs that swell and shrink back: the moving look of a match-three item.
void PictureMaker::pulse(Picture& p, int count, uint32_t fill, uint32_t border) {
    if (count <= 0 || p.width % count != 0) throw std::runtime_error("frames must divide the width");
    int frameWidth = p.width / count;
    for (int f = 0; f < count; ++f) {
        float swell = 0.8f + 0.2f * std::sin(3.1415927f * static_cast<float>(f) / static_cast<float>(count));
        float r = std::min(frameWidth, p.height) / 2.0f * swell;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < frameWidth; ++x) {
                float d = std::hypot(x + 0.5f - frameWidth / 2.0f, y + 0.5f - p.height / 2.0f);
                uint32_t c = mix(border, fill, coverage(d - (r - kBorderWidth)));
                p.at(f * frameWidth + x, y) = withAlpha(c, coverage(d - r));
            }
    }
}

// A strip of frames of a beam leaving a power-up along a line of cells. The power-up's cell is
// at the line's near end (left for "right", right for "left", top for "down", bottom for "up");
// the beam reaches the k-th cell beyond it at frame count - cells + (k - 1), and only the power-up
// flashes before that.
void PictureMaker::sweep(Picture& p, int count, int cells, const std::string& direction, uint32_t colour) {
    bool across = direction == "left" || direction == "right";
    if (!across && direction != "up" && direction != "down") throw std::runtime_error("bad sweep direction " + direction);
    if (count <= 0 || cells <= 0 || count < cells || p.width % count != 0) throw std::runtime_error("bad sweep frames");
    int frameWidth = p.width / count;
    int length = across ? frameWidth : p.height, thickness = across ? p.height : frameWidth;
    if (length % cells != 0) throw std::runtime_error("the cells must divide the sweep's length");
    int cell = length / cells;
    bool fromFar = direction == "left" || direction == "up";
    for (int f = 0; f < count; ++f) {
        int lit = std::clamp(f - (count - cells) + 2, 1, cells);
        for (int along = 0; along < length; ++along) {
            int fromStart = fromFar ? length - 1 - along : along;
            if (fromStart >= lit * cell) continue;
            for (int side = 0; side < thickness; ++side) {
                float off = std::fabs(side + 0.5f - thickness / 2.0f) / (thickness / 2.0f);
                uint32_t c = withAlpha(colour, std::clamp(1.0f - off * off, 0.0f, 1.0f));
                int x = f * frameWidth + (across ? along : side), y = across ? side : along;
                p.at(x, y) = c;
            }
        }
    }
}

}  // namespace vek::tools
