/*
 * Turns a press of mouse button 1 inside the panel into a switch from underlay to overlay and a
 * call to the application.
 */
#include "vekMissionDialog.h"

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiEvent.h"

namespace vek {

vekMissionDialog::vekMissionDialog() : xuiControl(vekKindMissionDialog) {}

bool vekMissionDialog::isA(int kind) const { return answersKind(kind, vekKindMissionDialog, {xuiKindControl}); }

bool vekMissionDialog::handleEvent(const xuiEvent* ev) {
    if (!ev || ev->type != xuiMouseButtonDown || ev->button != 1 || !bounds().containsPoint(ev->x, ev->y)) return false;
    // The application is told last, when both nodes have already changed.
    if (overlay) overlay->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    vekApplication::repaint(overlay);
    vekApplication::showNode(underlay, false);
    if (application) application->onMissionDialogClicked();
    return true;
}

}  // namespace vek
