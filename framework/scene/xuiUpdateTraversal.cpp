/*
 * Hands the frame time to each visited control while the update switch is on.
 */
#include "xuiUpdateTraversal.h"

#include "xuiControl.h"

namespace vek {

void xuiUpdateTraversal::visitControl(xuiControl* control) {
    if (updateOn) control->update(dt);
}

}  // namespace vek
