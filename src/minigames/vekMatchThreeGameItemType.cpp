/*
 * Keeps the settings that the items of one kind are made from, and works out a kind's key from its
 * node id.
 */
#include "vekMatchThreeGameItemType.h"

#include <string>

#include "vekNodeKind.h"

namespace vek {

vekMatchThreeGameItemType::vekMatchThreeGameItemType() : xuiControl(vekKindMatchThreeGameItemType) {}

bool vekMatchThreeGameItemType::isA(int kind) const {
    return answersKind(kind, vekKindMatchThreeGameItemType, {xuiKindControl});
}

void vekMatchThreeGameItemType::assignKeyFromId() {
    for (int i = 0; i < kKeyCount; ++i)
        if (id == L"item" + std::to_wstring(i)) key = i + 1;
}

// The pointers are kept as given, without copying, and the pictures they replace are not freed.
void vekMatchThreeGameItemType::setTextures(xuiTexture* still, xuiTexture* animated, xuiTexture* bomb) {
    staticTexture = still;
    animatedTexture = animated;
    bombTexture = bomb;
}

void vekMatchThreeGameItemType::setFrame(int width, int height, float seconds) {
    frameWidth = width;
    frameHeight = height;
    frameDuration = seconds;
}

}  // namespace vek
