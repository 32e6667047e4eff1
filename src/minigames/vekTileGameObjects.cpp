#include "vekTileGameObjects.h"

#include "vekNodeKind.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

vekTileGameObjects::vekTileGameObjects() : xuiContainer(vekKindTileGameObjects) {}

bool vekTileGameObjects::isA(int kind) const {
    return answersKind(kind, vekKindTileGameObjects, {xuiKindContainer, xuiKindControl});
}

std::wstring vekTileGameObjects::problem(int pictureWidth, int pictureHeight) const {
    if (rows < 1 || rows > kMaxSide || columns < 1 || columns > kMaxSide)
        return L"its rows and columns must each be 1 to " + std::to_wstring(kMaxSide);
    // A lone tile could never leave its cell, so there would be nothing to swap.
    if (rows * columns < 2) return L"it needs at least two tiles";
    if (pictureWidth / columns < 1 || pictureHeight / rows < 1)
        return L"its picture is too small for a tile of at least one pixel";
    if (!xuiNodeSearchTraversal::findById(const_cast<vekTileGameObjects*>(this), xuiKindContainer, L"objects"))
        return L"it has no \"objects\" container for the tiles";
    return {};
}

}  // namespace vek
