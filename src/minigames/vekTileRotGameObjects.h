// The settings of one tile-rotation level: grid size, the mask that shapes every piece and the
// corner of its region, whether the pieces are plain squares; its "objects" container receives
// the pieces, "overlays" and "shadows" hold one image per piece.
#pragma once

#include <string>

#include "xuiContainer.h"

namespace vek {

class xuiTexture;

class vekTileRotGameObjects : public xuiContainer {
public:
    vekTileRotGameObjects();

    bool isA(int kind) const override;

    // Why a picture of that size cannot be played with these settings, empty when it can.
    std::wstring problem(int pictureWidth, int pictureHeight) const;

    int getRows() const { return rows; }
    int getColumns() const { return columns; }
    void setSize(int newRows, int newColumns) {
        rows = newRows;
        columns = newColumns;
    }
    int getMaskX() const { return maskX; }
    int getMaskY() const { return maskY; }
    void setMaskCorner(int x, int y) {
        maskX = x;
        maskY = y;
    }
    bool isSquare() const { return square; }
    void setSquare(bool value) { square = value; }
    xuiTexture* getMask() const { return mask; }
    void setMask(xuiTexture* value) { mask = value; }

private:
    int rows = 0, columns = 0;
    int maskX = 0, maskY = 0;
    bool square = false;
    xuiTexture* mask = nullptr;
};

}  // namespace vek
