// The settings of one tile-swap level: grid size and the offset of a tile's overlay, shadow and
// markers from its corner; its "objects" container receives the tiles, "overlays" and "shadows"
// hold one image per cell.
#pragma once

#include <string>

#include "xuiContainer.h"

namespace vek {

class vekTileGameObjects : public xuiContainer {
public:
    vekTileGameObjects();

    bool isA(int kind) const override;

    // Why a picture of that size cannot be played with these settings, empty when it can.
    std::wstring problem(int pictureWidth, int pictureHeight) const;

    int getRows() const { return rows; }
    int getColumns() const { return columns; }
    void setSize(int newRows, int newColumns) {
        rows = newRows;
        columns = newColumns;
    }
    xuiPoint getOverlayOffset() const { return {overlayOffsetX, overlayOffsetY}; }
    void setOverlayOffset(int x, int y) {
        overlayOffsetX = x;
        overlayOffsetY = y;
    }

private:
    int rows = 0, columns = 0;
    int overlayOffsetX = 0, overlayOffsetY = 0;
};

}  // namespace vek
