// The state of the screen fade: one view captured and faded in or out, through black or over
// the last picture.
#pragma once

#include "vekFadeEvent.h"

namespace vek {

class vekFadeScreenEvent : public vekFadeEvent {
public:
    // The picture is drawn over opaque black.
    void captureView(xuiNode* captured, bool keepPlace);
};

}  // namespace vek
