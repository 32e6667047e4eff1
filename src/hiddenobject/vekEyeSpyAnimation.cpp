/*
 * Ends itself after one cycle; vekEyeSpyArea later unlinks and deletes its copies.
 */
#include "vekEyeSpyAnimation.h"

#include "vekNodeKind.h"

namespace vek {

vekEyeSpyAnimation::vekEyeSpyAnimation() : xuiImage(vekKindEyeSpyAnimation) {}

// done is copied too, so vekEyeSpyArea::spawnAnimation clears it on the template first.
vekEyeSpyAnimation::vekEyeSpyAnimation(const vekEyeSpyAnimation& other) : xuiImage(other), done(other.done) {}

bool vekEyeSpyAnimation::isA(int kind) const {
    return answersKind(kind, vekKindEyeSpyAnimation, {xuiKindImage, xuiKindControl});
}

void vekEyeSpyAnimation::onAnimationCycle() {
    changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
    done = true;
}

}  // namespace vek
