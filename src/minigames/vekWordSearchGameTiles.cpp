/*
 * Gives bounds-checked access to a level's pictures and decides whether the level can be played.
 * For an index outside the array the getters answer null and the setters change nothing, so
 * callers need no range test of their own. The playability check stops at the first obstacle it
 * meets, in the order grid size, first plain picture, containers.
 */
#include "vekWordSearchGameTiles.h"

#include "vekNodeKind.h"
#include "vekPuzzleGrid.h"
#include "xuiTexture.h"

namespace vek {

vekWordSearchGameTiles::vekWordSearchGameTiles() : xuiContainer(vekKindWordSearchGameTiles) {}

bool vekWordSearchGameTiles::isA(int kind) const {
    return answersKind(kind, vekKindWordSearchGameTiles, {xuiKindContainer, xuiKindControl});
}

std::wstring vekWordSearchGameTiles::problem() const {
    if (std::wstring size = gridSizeProblem(rows, columns); !size.empty()) return size;
    const xuiTexture* first = normalTextures[0];
    if (!first || first->getWidth() < 1 || first->getHeight() < 1)
        return L"its first look (\"normal01\"), which gives the cell size, is missing";
    // The cast is needed because this method is const while containerProblem takes a pointer to a
    // non-const object.
    return containerProblem(const_cast<vekWordSearchGameTiles*>(this), L"tiles", L"cells");
}

xuiTexture* vekWordSearchGameTiles::getNormalTexture(int index) const {
    return index >= 0 && index < kNormalLooks ? normalTextures[index] : nullptr;
}

void vekWordSearchGameTiles::setNormalTexture(int index, xuiTexture* texture) {
    if (index >= 0 && index < kNormalLooks) normalTextures[index] = texture;
}

xuiTexture* vekWordSearchGameTiles::getLineTexture(int which) const {
    return which >= 0 && which < kLineCount ? lineTextures[which] : nullptr;
}

void vekWordSearchGameTiles::setLineTexture(int which, xuiTexture* texture) {
    if (which >= 0 && which < kLineCount) lineTextures[which] = texture;
}

}  // namespace vek
