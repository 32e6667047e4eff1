// A timed wait run by the update hook.
#pragma once

#include "vekEvent.h"

namespace vek {

class vekDelayEvent : public vekEvent {
public:
    void release() override {}

    int state = 0;
    float elapsed = 0.0f;
    float duration = 1.0f;
};

}  // namespace vek
