// The silhouette stage's item box: the objects still to place, parked in one row of scaled
// pictures that scrolls with its arrows when the row is wider than the box.
#pragma once

#include <vector>

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekFinalPuzzle;
class vekFinalPuzzleObject;
class xuiButton;

class vekFinalPuzzleScrollItemBox : public xuiContainer {
public:
    enum BoxState { kIdle = 0, kTaken = 2 };
    static constexpr int kRowGap = 8;

    vekFinalPuzzleScrollItemBox();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalPuzzleScrollItemBox, {xuiKindControl, xuiKindContainer});
    }
    bool handleEvent(const xuiEvent* ev) override;

    // Parks the object, taken from where it stood, which it goes back to when the box is emptied.
    void add(vekFinalPuzzleObject* object);
    void remove(vekFinalPuzzleObject* object);
    // Back into the box at the place it was taken from, after a missed drop.
    void putBack(vekFinalPuzzleObject* object, int index);
    void shuffleAndReset();
    void empty();
    // A press on an object of the row takes it into the hand.
    bool pick(int x, int y);
    // The row shows as many objects from the first index on as fit the box's width.
    void layoutRow();
    void scroll(int delta);

    bool contains(const vekFinalPuzzleObject* object) const;
    void setOwner(vekFinalPuzzle* value) { owner = value; }
    vekFinalPuzzle* getOwner() const { return owner; }
    void setArrows(xuiButton* up, xuiButton* down) {
        arrowUp = up;
        arrowDown = down;
    }
    xuiButton* getArrowUp() const { return arrowUp; }
    xuiButton* getArrowDown() const { return arrowDown; }
    void setObjectScale(float value) { objectScale = value; }
    float getObjectScale() const { return objectScale; }
    const std::vector<vekFinalPuzzleObject*>& getRow() const { return row; }
    int getFirstIndex() const { return firstIndex; }
    int getRowHeight() const { return rowHeight; }
    int getBoxState() const { return boxState; }
    void setBoxState(int value) { boxState = value; }

private:
    void hideRow();
    bool pressOn(xuiButton* arrow, int x, int y);

    vekFinalPuzzle* owner = nullptr;
    xuiButton* arrowUp = nullptr;
    xuiButton* arrowDown = nullptr;
    std::vector<vekFinalPuzzleObject*> row;
    int rowCount = 0, firstIndex = 0, rowHeight = 0;
    float objectScale = 1.0f;
    int boxState = kIdle;
};

}  // namespace vek
