#include "vekTileGameObjects.h"

#include "vekNodeKind.h"
#include "vekPuzzleGrid.h"

namespace vek {

vekTileGameObjects::vekTileGameObjects() : xuiContainer(vekKindTileGameObjects) {}

bool vekTileGameObjects::isA(int kind) const {
    return answersKind(kind, vekKindTileGameObjects, {xuiKindContainer, xuiKindControl});
}

std::wstring vekTileGameObjects::problem(int pictureWidth, int pictureHeight) const {
    if (std::wstring size = gridSizeProblem(rows, columns); !size.empty()) return size;
    // A lone tile could never leave its cell, so there would be nothing to swap.
    if (rows * columns < 2) return L"it needs at least two tiles";
    if (std::wstring pieces = pieceSizeProblem(pictureWidth, pictureHeight, rows, columns); !pieces.empty()) return pieces;
    return containerProblem(const_cast<vekTileGameObjects*>(this), L"objects", L"tiles");
}

}  // namespace vek
