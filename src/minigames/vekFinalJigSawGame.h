// The finale's jigsaw: its own picture on a fixed board, missed pieces stay where they fall,
// only placed pieces show a faint emboss, and the last piece reveals where the mine lies
// before the finale goes on to the final room.
#pragma once

#include "vekJigSawGame.h"

namespace vek {

class vekFinalJigSawGame : public vekJigSawGame {
public:
    // Where the board lies; the scattered pieces keep off it.
    static constexpr xuiRect kBoard{330, 160, 380, 360};
    static constexpr float kRevealSeconds = 0.25f;

    vekFinalJigSawGame();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalJigSawGame, {xuiKindControl, xuiKindContainer});
    }
    bool sendsMissedPieceHome() const override { return false; }
    bool drawsEmbossOnLoosePieces() const override { return false; }
    int getMaxEmbossAlpha() const override { return 200; }
    void revealPicture() override;
    void finish() override;
    // An animation that can never stop (one frame, no frame time, endless repeats) is taken as
    // shown at once, so that the finale goes on.
    bool isRevealDone() const override;

    // Cuts the pieces from "puzzleback" and starts play at once: the finale has no doors.
    void setup(vekJigSawGameScrollBox* newTray, xuiNode* levelRoot);

    xuiImage* getMineLocation() const;
};

}  // namespace vek
