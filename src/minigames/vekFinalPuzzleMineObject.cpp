/*
 * Turns a cell's state into the picture it shows and decides whether a press or the cursor counts
 * for it. The state picks a look, the look picks one of three textures, and the bounds take on
 * that texture's size. Nothing here checks whether a change of state is legal, so the caller must
 * keep the rules of the walk.
 */
#include "vekFinalPuzzleMineObject.h"

#include <algorithm>

#include "xuiTexture.h"

namespace vek {

vekFinalPuzzleMineObject::vekFinalPuzzleMineObject() : vekFinalPuzzleObject(vekKindFinalPuzzleMineObject) {}

void vekFinalPuzzleMineObject::setCellTexture(int which, xuiTexture* texture) {
    if (which >= kCellRed && which <= kCellWhite) cellTextures[which - kCellRed] = texture;
}

xuiTexture* vekFinalPuzzleMineObject::getCellTexture(int which) const {
    return which >= kCellRed && which <= kCellWhite ? cellTextures[which - kCellRed] : nullptr;
}

void vekFinalPuzzleMineObject::setCellLook(int which) {
    xuiTexture* texture = getCellTexture(which);
    // A missing texture falls back to kCellNoLook, and the bounds keep their last size.
    cellLook = texture ? which : kCellNoLook;
    setTexture(texture);
    if (texture) {
        setFrameSize(texture->getWidth(), texture->getHeight());
        setBounds(x, y, texture->getWidth(), texture->getHeight(), true);
    }
    invalidate();
}

void vekFinalPuzzleMineObject::setCellState(int value) {
    cellState = value;
    switch (value) {
    case kCellMine: setCellLook(kCellRed); break;
    case kCellTrail: setCellLook(kCellGreen); break;
    case kCellFrontier: setCellLook(kCellWhite); break;
    default: setCellLook(kCellNoLook); break;
    }
}

bool vekFinalPuzzleMineObject::hitsCell(int px, int py) const {
    xuiRect r{x, y, w, h};
    if (!r.containsPoint(px, py)) return false;
    // The red picture gives the shape whatever the cell shows now. With the cell at x 100, a press
    // at 130 reads pixel column 30.
    xuiTexture* red = getCellTexture(kCellRed);
    return !red || red->getPixelAlpha(px - r.x, py - r.y) > 0;
}

bool vekFinalPuzzleMineObject::isNeighbour(const vekFinalPuzzleMineObject* cell) const {
    return std::find(neighbours.begin(), neighbours.end(), cell) != neighbours.end();
}

bool vekFinalPuzzleMineObject::applyCursor(xuiCursor* cursor) {
    return mayBeSteppedOn() && vekFinalPuzzleObject::applyCursor(cursor);
}

}  // namespace vek
