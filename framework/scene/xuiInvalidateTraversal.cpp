/*
 * Adds each visited control's dirty rectangles, shifted to screen coordinates, to the document's
 * invalid region.
 */
#include "xuiInvalidateTraversal.h"

#include "xuiControl.h"
#include "xuiDocument.h"

namespace vek {

void xuiInvalidateTraversal::visitControl(xuiControl* control) {
    if (!document || !renderOn || control->getDirtyRects().isEmpty()) return;
    // A copy, because the control's own list must stay in parent coordinates.
    xuiRectList onScreen = control->getDirtyRects();
    onScreen.offset(offset().x, offset().y);
    document->addInvalidRegion(onScreen);
}

}  // namespace vek
