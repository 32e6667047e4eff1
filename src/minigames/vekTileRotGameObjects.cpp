/*
 * Tests a tile-rotation level's settings in a fixed order and stops at the first obstacle: the
 * grid size comes before the lines that divide by rows and columns, the mask's presence before its
 * size is read.
 */
#include "vekTileRotGameObjects.h"

#include "vekNodeKind.h"
#include "vekPuzzleGrid.h"
#include "xuiTexture.h"

namespace vek {

vekTileRotGameObjects::vekTileRotGameObjects() : xuiContainer(vekKindTileRotGameObjects) {}

bool vekTileRotGameObjects::isA(int kind) const {
    return answersKind(kind, vekKindTileRotGameObjects, {xuiKindContainer, xuiKindControl});
}

std::wstring vekTileRotGameObjects::problem(int pictureWidth, int pictureHeight) const {
    if (std::wstring size = gridSizeProblem(rows, columns); !size.empty()) return size;
    if (std::wstring pieces = pieceSizeProblem(pictureWidth, pictureHeight, rows, columns); !pieces.empty()) return pieces;
    const int pieceWidth = pictureWidth / columns, pieceHeight = pictureHeight / rows;
    if (!mask || !mask->getTexture()) return L"its mask is missing";
    // With 800 pixels over 8 columns a piece is 100 wide, so a mask 128 wide accepts a maskX of 0
    // to 28.
    if (maskX < 0 || maskY < 0 || maskX > mask->getWidth() - pieceWidth || maskY > mask->getHeight() - pieceHeight)
        return L"the mask region of a piece lies outside the mask";
    return containerProblem(const_cast<vekTileRotGameObjects*>(this), L"objects", L"pieces");
}

}  // namespace vek
