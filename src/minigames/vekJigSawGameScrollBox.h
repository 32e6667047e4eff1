// A tray that shows loose jigsaw pieces in one column, scrolled by two arrows; a press takes
// a piece out of it into the player's hand.
#pragma once

#include <vector>

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekJigSawGame;
class vekJigSawGamePiece;
class xuiButton;

class vekJigSawGameScrollBox : public xuiContainer {
public:
    vekJigSawGameScrollBox();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindJigSawGameScrollBox, {xuiKindControl, xuiKindContainer});
    }
    bool handleEvent(const xuiEvent* ev) override;

    void layout();
    void scrollUp();
    void scrollDown();
    // Every piece goes back where it was taken from; the rest of the tray is emptied.
    void clear();

    void setGame(vekJigSawGame* value) { game = value; }
    vekJigSawGame* getGame() const { return game; }
    void setArrows(xuiButton* up, xuiButton* down) {
        arrowUp = up;
        arrowDown = down;
    }
    vekJigSawGamePiece* getLastTaken() const { return lastTaken; }
    void forgetLastTaken() { lastTaken = nullptr; }
    int getFirstIndex() const { return firstIndex; }
    const std::vector<vekJigSawGamePiece*>& getShown() const { return shown; }
    void setScale(float value) { scale = value; }

private:
    void showPiece(vekJigSawGamePiece* piece, bool on);
    void returnToOrigin(vekJigSawGamePiece* piece);
    void setArrowEnabled(xuiButton* arrow, bool enabled);

    vekJigSawGame* game = nullptr;
    vekJigSawGamePiece* lastTaken = nullptr;
    xuiButton* arrowUp = nullptr;
    xuiButton* arrowDown = nullptr;
    std::vector<vekJigSawGamePiece*> shown;
    float scale = 1.0f;
    int visibleCount = 4;
    int firstIndex = 1;
    int shownCount = 0;
};

}  // namespace vek
