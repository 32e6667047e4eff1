/*
 * A click freezes and covers the underlay with the overlay, then deactivates the application; a
 * disabled button offers no hand cursor.
 */
#include "vekPauseButton.h"

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiCursor.h"

namespace vek {

vekPauseButton::vekPauseButton() : xuiButton(vekKindPauseButton) {}

bool vekPauseButton::isA(int kind) const { return answersKind(kind, vekKindPauseButton, {xuiKindButton, xuiKindControl}); }

bool vekPauseButton::applyCursor(xuiCursor* cursor) {
    if (state == xuiButtonDisabled) return false;
    if (cursor) cursor->setShape(L"hand");
    return true;
}

void vekPauseButton::onClick() {
    vekApplication::repaint(underlay);
    vekApplication::enableNode(underlay, false);
    vekApplication::showNode(overlay, true);
    setState(xuiButtonNormal);
    // Without an application the overlay still comes up, but nothing is deactivated.
    if (application) application->deactivate();
}

}  // namespace vek
