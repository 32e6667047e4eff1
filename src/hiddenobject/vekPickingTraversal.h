// The game's picking pass: the control under a point, respecting transparent pixels of images,
// buttons' states and the game's own kinds, so that the cursor changes only over what takes a
// click.
#pragma once

#include "xuiPickingTraversal.h"

namespace vek {

class vekPickingTraversal : public xuiPickingTraversal {
public:
    xuiControl* pick(xuiNode* node, int x, int y, int depth) override;

    // Each answers the node when the point (in the node's parent space) hits it, else null.
    virtual xuiControl* pickButton(xuiNode* node, int x, int y);
    virtual xuiControl* pickCheckbox(xuiNode* node, int x, int y);
    virtual xuiControl* pickImage(xuiNode* node, int x, int y);
    virtual xuiControl* pickSlider(xuiNode* node, int x, int y);
    virtual xuiControl* pickBounds(xuiNode* node, int x, int y);
    virtual xuiControl* pickFinalPuzzleObject(xuiNode* node, int x, int y);
    virtual xuiControl* pickJigsawPiece(xuiNode* node, int x, int y);
};

}  // namespace vek
