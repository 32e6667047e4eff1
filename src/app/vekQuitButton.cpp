/*
 * Sets the application's quit flag on a click and asks for the hand cursor; until setApplication
 * has been called, a click does nothing.
 */
#include "vekQuitButton.h"

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiCursor.h"

namespace vek {

vekQuitButton::vekQuitButton() : xuiButton(vekKindQuitButton) {}

bool vekQuitButton::isA(int kind) const { return answersKind(kind, vekKindQuitButton, {xuiKindButton, xuiKindControl}); }

bool vekQuitButton::applyCursor(xuiCursor* cursor) {
    if (cursor) cursor->setShape(L"hand");
    return true;
}

void vekQuitButton::onClick() {
    if (application) application->quitRequested = true;
}

}  // namespace vek
