/*
 * Captures a screen's view over opaque black; a null view leaves the current capture untouched.
 */
#include "vekFadeScreenEvent.h"

namespace vek {

namespace {
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
}

void vekFadeScreenEvent::captureView(xuiNode* captured, bool keepPlace) {
    if (captured) capture(captured, keepPlace, kOpaqueBlack);
}

}  // namespace vek
