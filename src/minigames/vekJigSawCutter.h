// Cuts one jigsaw piece out of the scene picture through the piece's alpha mask.
#pragma once

struct gfTexture;

namespace vek {

class vekJigSawCutter {
public:
    // Where the cut starts in the mask and the new picture, and which point of the scene
    // picture lands on that start.
    struct Placement {
        int maskX = 0, maskY = 0;
        int sourceX = 0, sourceY = 0;
    };

    // Fills piece (the mask's size) from picture: each pixel of the mask from the placement's
    // start on takes the picture's colour and the mask's first byte as its alpha; a zero mask
    // byte, or a point outside the picture, gives a clear pixel. Every index is kept inside
    // its picture. Answers false for pictures it cannot read (missing, not 32 bits, sizes
    // that differ), leaving piece as it was.
    static bool cut(gfTexture* piece, gfTexture* picture, gfTexture* mask, const Placement& at);
};

}  // namespace vek
