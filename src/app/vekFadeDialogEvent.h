// The state of a dialog transition: the dialog's content captured over transparency, the
// picture of everything behind it, and the veil drawn between the two.
#pragma once

#include "vekFadeEvent.h"

namespace vek {

class xuiFrame;

class vekFadeDialogEvent : public vekFadeEvent {
public:
    // Also empties the private document.
    void release() override;
    // Drops whatever the private document held, then captures over transparent black.
    void captureView(xuiNode* captured);

    int veilKind = 1;
    xuiFrame* veil = nullptr;
};

}  // namespace vek
