// Draws the sample content's pictures from one-line recipes: backgrounds, panels, knobs, check
// boxes, rings, animation strips and a pointer, all made here so that the content is our own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vek::tools {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row

    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

class PictureMaker {
public:
    // "<kind> <args...>" for a picture of w x h; throws std::runtime_error on a bad recipe.
    static Picture make(int w, int h, const std::vector<std::string>& recipe);

    // "#RRGGBB" or "#RRGGBBAA" as 0xAARRGGBB.
    static uint32_t parseColour(const std::string& text);

private:
    static void gradient(Picture& p, uint32_t top, uint32_t bottom);
    static void panel(Picture& p, uint32_t fill, uint32_t border, int radius);
    static void track(Picture& p, uint32_t fill, uint32_t border, int thickness);
    static void disc(Picture& p, uint32_t fill, uint32_t border);
    static void checkBox(Picture& p, uint32_t fill, uint32_t border, const std::string& tick);
    static void frames(Picture& p, int count, uint32_t dot, uint32_t back);
    static void arrow(Picture& p, uint32_t fill, uint32_t border);
    static void chevron(Picture& p, const std::string& direction, uint32_t fill, uint32_t border);
    // A filled outline with a border, given on a design grid that is scaled to the picture.
    static void polygon(Picture& p, const std::vector<std::array<float, 2>>& outline, float gridW, float gridH,
                        uint32_t fill, uint32_t border);
    static void framePiece(Picture& p, uint32_t fill, uint32_t border, int radius, std::array<int, 4> cut);
    static void glow(Picture& p, uint32_t colour);
    static void card(Picture& p, uint32_t top, uint32_t bottom, uint32_t fill, uint32_t border, int radius,
                     std::array<int, 4> box);
    static void ring(Picture& p, uint32_t fill, uint32_t border, int holePercent);
    static void cells(Picture& p, int cell, uint32_t mark);
    static void grid(Picture& p, int cell, uint32_t line);
    // One jigsaw piece of a square of side `side` with room `margin` around it for its tabs;
    // edges: 0 straight, 1 a tab out, -1 a hole for the neighbour's tab (top, right, bottom, left).
    static void jigsaw(Picture& p, const std::string& look, int side, int margin, std::array<int, 4> edges);
    // A colour and an upright mark per cell of a grid of columns x rows.
    static void gridCells(Picture& p, int columns, int rows);
    // Cells of the listed flat colours, row by row, each with a white square of MARK pixels in
    // its top-left corner, so that a cell is known by its colour and its turn by its mark.
    static void colourCells(Picture& p, int columns, int rows, int mark, const std::vector<std::string>& colours);
    static void stroke(Picture& p, const std::string& direction, uint32_t colour, int thickness);
    static void pulse(Picture& p, int count, uint32_t fill, uint32_t border);
    static void sweep(Picture& p, int count, int cells, const std::string& direction, uint32_t colour);
};

}  // namespace vek::tools
