#include "vekPickingTraversal.h"

#include "vekFinalPuzzleObject.h"
#include "vekNodeKind.h"
#include "xuiCheckbox.h"
#include "xuiImage.h"
#include "xuiSlider.h"
#include "xuiTexture.h"

namespace vek {

namespace {

bool opaqueAt(const xuiTexture* texture, const xuiRect& r, int x, int y) {
    // Pixels are counted from the rectangle's corner without scaling: the point (15, 27) in bounds
    // at (10, 20) reads pixel (5, 7). A missing texture is never hit.
    return texture && texture->getPixelAlpha(x - r.x, y - r.y) > 0;
}

}  // namespace

xuiControl* vekPickingTraversal::pick(xuiNode* node, int x, int y, int depth) {
    bool eligible = node && node->hasFlags(xuiFlagTraverse | xuiFlagRender) && (depthLimit == -1 || depth < depthLimit);
    if (!eligible) return xuiPickingTraversal::pick(node, x, y, depth);
    if (node->isA(vekKindJigSawGamePiece)) return pickJigsawPiece(node, x, y);
    // The minefield's cells and the silhouette objects are images to this pass.
    if (node->isA(vekKindFinalPuzzleObject)) return pickFinalPuzzleObject(node, x, y);
    if (node->isA(xuiKindImage)) return pickImage(node, x, y);
    if (node->isA(xuiKindButton)) return pickButton(node, x, y);
    if (node->isA(xuiKindCheckbox)) return pickCheckbox(node, x, y);
    if (node->isA(xuiKindSlider)) return pickSlider(node, x, y);
    if (node->isA(vekKindEyeSpyPlaylist) || node->isA(vekKindFloatingPoints)) return nullptr;
    return xuiPickingTraversal::pick(node, x, y, depth);
}

xuiControl* vekPickingTraversal::pickBounds(xuiNode* node, int x, int y) {
    // The cast is unchecked, so callers must pass only nodes whose kind is a control.
    auto* control = static_cast<xuiControl*>(node);
    return control->bounds().containsPoint(x, y) ? control : nullptr;
}

xuiControl* vekPickingTraversal::pickButton(xuiNode* node, int x, int y) { return pickBounds(node, x, y); }

xuiControl* vekPickingTraversal::pickCheckbox(xuiNode* node, int x, int y) {
    auto* box = static_cast<xuiCheckbox*>(node);
    xuiRect r = box->bounds();
    int state = box->getState();
    // A state outside 0 to 3 has no texture to ask for and so counts as a miss.
    const xuiTexture* texture = state >= 0 && state <= 3 ? box->getStateTexture(state) : nullptr;
    return r.containsPoint(x, y) && opaqueAt(texture, r, x, y) ? box : nullptr;
}

xuiControl* vekPickingTraversal::pickImage(xuiNode* node, int x, int y) {
    auto* image = static_cast<xuiImage*>(node);
    xuiRect r = image->bounds();
    return r.containsPoint(x, y) && opaqueAt(image->getTexture(), r, x, y) ? image : nullptr;
}

xuiControl* vekPickingTraversal::pickSlider(xuiNode* node, int x, int y) {
    auto* slider = static_cast<xuiSlider*>(node);
    xuiRect r = slider->bounds();
    if (!r.containsPoint(x, y)) return nullptr;
    if (opaqueAt(slider->getBackTexture(), r, x, y)) return slider;
    // Where the back is transparent, the knob in its current state can still be hit.
    return opaqueAt(slider->getKnobTexture(slider->getKnobState()), r, x, y) ? slider : nullptr;
}

// A tool answers over its hit rectangle, where a drop takes effect, except while it can be
// clicked in the scene or lies in the item box: then over itself, on a solid pixel of its
// picture. The whole hit rectangle takes the drop, and the picture is not drawn there, so
// its pixels decide nothing over it.
xuiControl* vekPickingTraversal::pickFinalPuzzleObject(xuiNode* node, int x, int y) {
    auto* object = static_cast<vekFinalPuzzleObject*>(node);
    bool overItself = object->isInItemBox() || object->getState() == kObjectClickable || !object->hasHitRect();
    if (!overItself) return object->getHitRect().containsPoint(x, y) ? object : nullptr;
    xuiRect r = object->bounds();
    if (!r.containsPoint(x, y)) return nullptr;
    return !object->getTexture() || opaqueAt(object->getTexture(), r, x, y) ? object : nullptr;
}

// No part of the game puts a piece in the tray for this pass; the jigsaw handles its pieces.
xuiControl* vekPickingTraversal::pickJigsawPiece(xuiNode*, int, int) { return nullptr; }

}  // namespace vek
