// The checks the puzzles' grid settings share before a level is played.
#pragma once

#include <string>

namespace vek {

class xuiNode;

// Grids run from 1 to this many rows and columns.
constexpr int kMaxGridSide = 64;

// Why a grid of that size cannot be played; empty when it can.
std::wstring gridSizeProblem(int rows, int columns);
// Why a picture of that size cannot be cut into pieces of at least one pixel; empty when it can.
std::wstring pieceSizeProblem(int pictureWidth, int pictureHeight, int rows, int columns);
// Why the grid lacks the container of that id, which receives what the game makes.
std::wstring containerProblem(xuiNode* grid, const wchar_t* id, const wchar_t* what);

}  // namespace vek
