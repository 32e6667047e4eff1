// One cell of the final room's minefield map: safe or a mine, hidden until the walker stands
// next to it, then shown white (may be stepped on), green (on the trail) or red (a mine found).
#pragma once

#include <array>
#include <vector>

#include "vekFinalPuzzleObject.h"

namespace vek {

enum vekFinalPuzzleMineCellState : int {
    kCellUnread = 0,
    kCellHidden = 1,
    kCellMine = 2,
    kCellTrail = 3,
    kCellFrontier = 4
};

class vekFinalPuzzleMineObject : public vekFinalPuzzleObject {
public:
    enum CellLook { kCellRed = 1, kCellGreen = 2, kCellWhite = 3, kCellNoLook = 5 };

    vekFinalPuzzleMineObject();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalPuzzleMineObject, {xuiKindControl, xuiKindImage});
    }
    bool applyCursor(xuiCursor* cursor) override;

    // Shows the texture of the look (1 red, 2 green, 3 white), or nothing for any other.
    void setCellLook(int cellLook);
    int getCellLook() const { return cellLook; }
    // The state with the look it shows: hidden shows nothing, a mine red, the trail green and
    // the frontier white.
    void setCellState(int value);
    int getCellState() const { return cellState; }
    // A press on it: within its bounds and, when it has a red picture, on a solid pixel of it.
    bool hitsCell(int px, int py) const;
    bool mayBeSteppedOn() const { return cellState != kCellHidden && cellState != kCellMine && cellState != kCellTrail; }

    void setCellTexture(int cellLook, xuiTexture* texture);
    xuiTexture* getCellTexture(int cellLook) const;
    void link(vekFinalPuzzleMineObject* neighbour) { neighbours.push_back(neighbour); }
    const std::vector<vekFinalPuzzleMineObject*>& getNeighbours() const { return neighbours; }
    bool isNeighbour(const vekFinalPuzzleMineObject* cell) const;
    bool isOnPath() const { return onPath; }
    void setOnPath(bool on) { onPath = on; }
    bool isPath() const { return path; }
    void setPath(bool on) { path = on; }

private:
    std::vector<vekFinalPuzzleMineObject*> neighbours;
    bool onPath = false, path = false;
    int cellLook = kCellNoLook;
    int cellState = kCellUnread;
    std::array<xuiTexture*, 3> cellTextures{};
};

}  // namespace vek
