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
    } else if (kind == "chevron") {
        chevron(p, recipe.size() > 1 ? recipe[1] : "", colour(recipe, 2), colour(recipe, 3));
    } else if (kind == "frame9") {
        framePiece(p, colour(recipe, 1), colour(recipe, 2), number(recipe, 3),
                   {number(recipe, 4), number(recipe, 5), number(recipe, 6), number(recipe, 7)});
    } else if (kind == "card") {
        card(p, colour(recipe, 1), colour(recipe, 2), colour(recipe, 3), colour(recipe, 4), number(recipe, 5),
             {number(recipe, 6), number(recipe, 7), number(recipe, 8), number(recipe, 9)});
    } else if (kind == "glow") {
        glow(p, colour(recipe, 1));
    } else if (kind == "ring") {
        ring(p, colour(recipe, 1), colour(recipe, 2), number(recipe, 3));
    } else if (kind == "cells") {
        cells(p, number(recipe, 1), colour(recipe, 2));
    } else if (kind == "grid") {
        grid(p, number(recipe, 1), colour(recipe, 2));
    } else if (kind == "jigsaw") {
        jigsaw(p, recipe.size() > 1 ? recipe[1] : "", number(recipe, 2), number(recipe, 3),
               {number(recipe, 4), number(recipe, 5), number(recipe, 6), number(recipe, 7)});
    } else if (kind == "gridcells") {
        gridCells(p, number(recipe, 1), number(recipe, 2));
    } else if (kind == "colourcells") {
        colourCells(p, number(recipe, 1), number(recipe, 2), number(recipe, 3),
                    std::vector<std::string>(recipe.begin() + std::min<size_t>(4, recipe.size()), recipe.end()));
    } else if (kind == "stroke") {
        stroke(p, recipe.size() > 1 ? recipe[1] : "", colour(recipe, 2), number(recipe, 3));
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

// A grid of cells, each of its own colour with a white mark at the top of the cell, so that
// which cell a part of the picture shows, and which way up it stands, can be read off.
void PictureMaker::gridCells(Picture& p, int columns, int rows) {
    if (columns <= 0 || rows <= 0 || columns > p.width || rows > p.height) throw std::runtime_error("bad cell grid");
    const int cellW = p.width / columns, cellH = p.height / rows;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            int column = std::min(x / cellW, columns - 1), row = std::min(y / cellH, rows - 1);
            float hue = static_cast<float>(row * columns + column) / static_cast<float>(columns * rows);
            auto channel = [&](float shift) {
                float v = std::fabs(std::fmod(hue * 6.0f + shift, 6.0f) - 3.0f) - 1.0f;
                return static_cast<uint32_t>(std::lround(40 + 180 * std::clamp(v, 0.0f, 1.0f)));
            };
            uint32_t c = 0xFF000000u | channel(0.0f) << 16 | channel(4.0f) << 8 | channel(2.0f);
            // The mark: a triangle pointing up in the top third of the cell.
            float cx = x - column * cellW + 0.5f - cellW / 2.0f, cy = y - row * cellH + 0.5f;
            float top = cellH * 0.12f, base = cellH * 0.34f;
            if (cy >= top && cy <= base && std::fabs(cx) <= (cy - top) / (base - top) * cellW * 0.18f) c = 0xFFFFFFFFu;
            p.at(x, y) = c;
        }
}

void PictureMaker::colourCells(Picture& p, int columns, int rows, int mark, const std::vector<std::string>& colours) {
    if (columns <= 0 || rows <= 0 || columns > p.width || rows > p.height || mark < 0)
        throw std::runtime_error("bad cell grid");
    if (colours.size() != static_cast<size_t>(columns * rows)) throw std::runtime_error("one colour per cell");
    const int cellW = p.width / columns, cellH = p.height / rows;
    // The mark keeps clear of the cell's edge by a quarter of its own size.
    const int inset = mark / 4;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            int column = std::min(x / cellW, columns - 1), row = std::min(y / cellH, rows - 1);
            int cx = x - column * cellW, cy = y - row * cellH;
            bool marked = cx >= inset && cx < inset + mark && cy >= inset && cy < inset + mark;
            p.at(x, y) = marked ? 0xFFFFFFFFu : parseColour(colours[row * columns + column]);
        }
}

// A line through the middle of the picture: "h" across, "v" down, "d" from top left to bottom
// right, "r" from bottom left to top right.
void PictureMaker::stroke(Picture& p, const std::string& direction, uint32_t colour, int thickness) {
    if (thickness <= 0) throw std::runtime_error("bad stroke thickness");
    float w = static_cast<float>(p.width), h = static_cast<float>(p.height), half = thickness / 2.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f, d;
            if (direction == "h")
                d = std::fabs(cy - h / 2.0f);
            else if (direction == "v")
                d = std::fabs(cx - w / 2.0f);
            else if (direction == "d" || direction == "r") {
                float ny = direction == "d" ? cy : h - cy;
                d = std::fabs(cx * h - ny * w) / std::hypot(w, h);
            } else
                throw std::runtime_error("unknown stroke direction " + direction);
            p.at(x, y) = withAlpha(colour, coverage(d - half));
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

// A disc with a round hole of the given radius through which the scene shows.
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
    static const std::vector<std::array<float, 2>> kOutline = {{0, 0},   {0, 17},  {4, 13}, {7, 20},
                                                               {10, 19}, {7, 12}, {12, 12}};
    polygon(p, kOutline, 12.0f, 21.0f, fill, border);
}

void PictureMaker::chevron(Picture& p, const std::string& direction, uint32_t fill, uint32_t border) {
    // A triangle on a 10 x 10 design grid, pointing up or down.
    static const std::vector<std::array<float, 2>> kUp = {{5, 1.5f}, {9, 8.5f}, {1, 8.5f}};
    static const std::vector<std::array<float, 2>> kDown = {{1, 1.5f}, {9, 1.5f}, {5, 8.5f}};
    if (direction != "up" && direction != "down") throw std::runtime_error("chevron points up or down");
    polygon(p, direction == "up" ? kUp : kDown, 10.0f, 10.0f, fill, border);
}

void PictureMaker::polygon(Picture& p, const std::vector<std::array<float, 2>>& outline, float gridW, float gridH,
                           uint32_t fill, uint32_t border) {
    size_t points = outline.size();
    float sx = (p.width - 1) / gridW, sy = (p.height - 1) / gridH;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f, nearest = 1e9f;
            bool inside = false;
            for (size_t i = 0, j = points - 1; i < points; j = i++) {
                float ax = outline[j][0] * sx + 0.5f, ay = outline[j][1] * sy + 0.5f;
                float bx = outline[i][0] * sx + 0.5f, by = outline[i][1] * sy + 0.5f;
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

// A disc with a round hole through it, clear in the middle.
void PictureMaker::ring(Picture& p, uint32_t fill, uint32_t border, int holePercent) {
    if (holePercent <= 0 || holePercent >= 100) throw std::runtime_error("the hole must be 1 to 99 percent");
    disc(p, fill, border);
    float hole = std::min(p.width, p.height) / 2.0f * static_cast<float>(holePercent) / 100.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float d = std::hypot(x + 0.5f - p.width / 2.0f, y + 0.5f - p.height / 2.0f);
            float clear = coverage(d - hole), away = coverage(d - hole - kBorderWidth);
            float opacity = static_cast<float>(p.at(x, y) >> 24) / 255.0f * (1.0f - clear);
            p.at(x, y) = withAlpha(mix(p.at(x, y), border, away) | 0xFF000000u, opacity);
        }
}

// Flat cells of a colour each, with a mark in every cell's corner: a picture whose pieces are
// easy to tell apart.
void PictureMaker::cells(Picture& p, int cell, uint32_t mark) {
    if (cell <= 0) throw std::runtime_error("bad cell size");
    int columns = (p.width + cell - 1) / cell;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            int cx = x / cell, cy = y / cell, index = cy * columns + cx;
            float hue = static_cast<float>(index * 7 % 12) / 12.0f;
            auto wave = [hue](float shift) {
                float v = 0.5f + 0.5f * std::cos(6.2831853f * (hue + shift));
                return static_cast<uint32_t>(60.0f + 150.0f * v);
            };
            uint32_t c = 0xFF000000u | wave(0.0f) << 16 | wave(0.33f) << 8 | wave(0.67f);
            int ix = x % cell, iy = y % cell;
            bool corner = (ix < 14 && iy < 4) || (ix < 4 && iy < 14);
            p.at(x, y) = corner ? mark : c;
        }
}

// Lines one pixel wide every cell, on a clear picture.
void PictureMaker::grid(Picture& p, int cell, uint32_t line) {
    if (cell <= 0) throw std::runtime_error("bad cell size");
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.at(x, y) = (x % cell == 0 || y % cell == 0 || x == p.width - 1 || y == p.height - 1) ? line : 0;
}

// "mask" white on black, the piece's cut; "emboss" light and dark rims over a clear picture;
// "shadow" and "lifted" the piece's shape in translucent black, pushed down and right.
void PictureMaker::jigsaw(Picture& p, const std::string& look, int side, int margin, std::array<int, 4> edges) {
    if (side <= 0 || margin <= 0 || p.width != side + 2 * margin || p.height != side + 2 * margin)
        throw std::runtime_error("a jigsaw picture is its side plus two margins wide and high");
    float s = static_cast<float>(side), m = static_cast<float>(margin);
    float radius = m * 0.75f, reach = radius * 0.55f;
    // The centre of the tab on each edge, just outside the square.
    const float centres[4][2] = {{m + s / 2, m - reach}, {m + s + reach, m + s / 2}, {m + s / 2, m + s + reach},
                                 {m - reach, m + s / 2}};
    auto inside = [&](float x, float y) {
        bool in = x >= m && x < m + s && y >= m && y < m + s;
        for (int e = 0; e < 4; ++e) {
            if (edges[e] > 0 && std::hypot(x - centres[e][0], y - centres[e][1]) < radius) in = true;
            // A hole is the neighbour's tab reaching in: its centre mirrored across the edge.
            float hx = e == 1 ? m + s - reach : e == 3 ? m + reach : centres[e][0];
            float hy = e == 0 ? m + reach : e == 2 ? m + s - reach : centres[e][1];
            if (edges[e] < 0 && std::hypot(x - hx, y - hy) < radius) in = false;
        }
        return in;
    };
    auto covered = [&](float x, float y) {
        int n = 0;
        for (float dy : {0.25f, 0.75f})
            for (float dx : {0.25f, 0.75f}) n += inside(x + dx, y + dy) ? 1 : 0;
        return static_cast<float>(n) / 4.0f;
    };
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            uint32_t& out = p.at(x, y);
            if (look == "mask") {
                auto v = static_cast<uint32_t>(std::lround(covered(fx, fy) * 255.0f));
                out = 0xFF000000u | v << 16 | v << 8 | v;
            } else if (look == "emboss") {
                float here = covered(fx, fy);
                float lit = here * (1.0f - covered(fx - 3, fy - 3)), dark = here * (1.0f - covered(fx + 3, fy + 3));
                out = lit > 0 ? withAlpha(0xFFFFFFFFu, 0.55f * lit) : dark > 0 ? withAlpha(0xFF000000u, 0.5f * dark) : 0;
            } else if (look == "shadow" || look == "lifted") {
                float shift = look == "shadow" ? 4.0f : 9.0f;
                out = withAlpha(0xFF000000u, (look == "shadow" ? 0.35f : 0.3f) * covered(fx - shift, fy - shift));
            } else {
                throw std::runtime_error("a jigsaw picture is a mask, emboss, shadow or lifted");
            }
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
