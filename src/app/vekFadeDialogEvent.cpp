/*
 * Lends dialog content to the private document over transparency, handing any earlier view back to
 * its parent before that document is emptied.
 */
#include "vekFadeDialogEvent.h"

namespace vek {

namespace {
constexpr uint32_t kTransparent = 0;
}

void vekFadeDialogEvent::release() {
    restoreView();
    privateDocument.removeAllChildren();
    vekFadeEvent::release();
}

void vekFadeDialogEvent::captureView(xuiNode* captured) {
    if (!captured) return;
    restoreView();
    privateDocument.removeAllChildren();
    capture(captured, false, kTransparent);
}

}  // namespace vek
