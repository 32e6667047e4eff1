// The jigsaw's board: the offsets of the cut, and the containers of loose and placed pieces.
#pragma once

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekJigSawGamePuzzle : public xuiContainer {
public:
    vekJigSawGamePuzzle() : xuiContainer(vekKindJigSawGamePuzzle) {}
    bool isA(int kind) const override {
        return answersKind(kind, vekKindJigSawGamePuzzle, {xuiKindControl, xuiKindContainer});
    }

    // Where the copy starts inside the mask and the new piece.
    int maskxoff = 0, maskyoff = 0;
    // Added to a piece's place in the picture to give its place on the board.
    int xoff = 0, yoff = 0;
    // Subtracted from a piece's place to give where its pixels come from in the picture.
    int originxoff = 0, originyoff = 0;
};

}  // namespace vek
