/*
 * Turns a left press inside its bounds into a resume: the underlay is enabled and repainted, the
 * overlay hidden, and the application activated.
 */
#include "vekUnpauseHotSpot.h"

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiEvent.h"

namespace vek {

vekUnpauseHotSpot::vekUnpauseHotSpot() : xuiControl(vekKindUnpauseHotSpot) {}

bool vekUnpauseHotSpot::isA(int kind) const { return answersKind(kind, vekKindUnpauseHotSpot, {xuiKindControl}); }

bool vekUnpauseHotSpot::handleEvent(const xuiEvent* ev) {
    // Anything else is answered with false and changes nothing.
    if (!ev || ev->type != xuiMouseButtonDown || ev->button != 1 || !bounds().containsPoint(ev->x, ev->y)) return false;
    vekApplication::enableNode(underlay, true);
    vekApplication::repaint(underlay);
    vekApplication::showNode(overlay, false);
    if (application) application->activate();
    return true;
}

}  // namespace vek
