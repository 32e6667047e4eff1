#include "vekTileRotGameObjects.h"

#include "vekNodeKind.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"

namespace vek {

vekTileRotGameObjects::vekTileRotGameObjects() : xuiContainer(vekKindTileRotGameObjects) {}

bool vekTileRotGameObjects::isA(int kind) const {
    return answersKind(kind, vekKindTileRotGameObjects, {xuiKindContainer, xuiKindControl});
}

std::wstring vekTileRotGameObjects::problem(int pictureWidth, int pictureHeight) const {
    if (rows < 1 || rows > kMaxSide || columns < 1 || columns > kMaxSide)
        return L"its rows and columns must each be 1 to " + std::to_wstring(kMaxSide);
    const int pieceWidth = pictureWidth / columns, pieceHeight = pictureHeight / rows;
    if (pieceWidth < 1 || pieceHeight < 1) return L"its picture is too small for a piece of at least one pixel";
    if (!mask || !mask->getTexture()) return L"its mask is missing";
    if (maskX < 0 || maskY < 0 || maskX > mask->getWidth() - pieceWidth || maskY > mask->getHeight() - pieceHeight)
        return L"the mask region of a piece lies outside the mask";
    if (!xuiNodeSearchTraversal::findById(const_cast<vekTileRotGameObjects*>(this), xuiKindContainer, L"objects"))
        return L"it has no \"objects\" container for the pieces";
    return {};
}

}  // namespace vek
