/*
 * Turns bad puzzle settings into text for a report, with an empty string meaning no problem.
 */
#include "vekPuzzleGrid.h"

#include "xuiNodeKind.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

std::wstring gridSizeProblem(int rows, int columns) {
    if (rows < 1 || rows > kMaxGridSide || columns < 1 || columns > kMaxGridSide)
        return L"its rows and columns must each be 1 to " + std::to_wstring(kMaxGridSide);
    return {};
}

std::wstring pieceSizeProblem(int pictureWidth, int pictureHeight, int rows, int columns) {
    // Rows and columns must not be zero, so gridSizeProblem has to pass first. The division is
    // whole: 63 pixels over 64 columns gives 0 and is refused.
    if (pictureWidth / columns < 1 || pictureHeight / rows < 1)
        return L"its picture is too small for pieces of at least one pixel";
    return {};
}

std::wstring containerProblem(xuiNode* grid, const wchar_t* id, const wchar_t* what) {
    if (xuiNodeSearchTraversal::findById(grid, xuiKindContainer, id)) return {};
    return std::wstring(L"it has no \"") + id + L"\" container for the " + what;
}

}  // namespace vek
