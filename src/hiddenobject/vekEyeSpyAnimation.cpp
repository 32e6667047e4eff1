#include "vekEyeSpyAnimation.h"

#include "vekNodeKind.h"
#include "vekTreeChanges.h"

namespace vek {

vekEyeSpyAnimation::vekEyeSpyAnimation() : xuiImage(vekKindEyeSpyAnimation) {}

vekEyeSpyAnimation::vekEyeSpyAnimation(const vekEyeSpyAnimation& other) : xuiImage(other), done(other.done) {
    setId(L"");
}

vekEyeSpyAnimation::~vekEyeSpyAnimation() { vekTreeChanges::forget(this); }

bool vekEyeSpyAnimation::isA(int kind) const {
    return answersKind(kind, vekKindEyeSpyAnimation, {xuiKindImage, xuiKindControl});
}

void vekEyeSpyAnimation::setPlayOnce(float frameSeconds) {
    setFrameDuration(frameSeconds);
    setPlayCount(1);
    setPlayType(xuiPlayRepeat);
    frame = 0;
}

void vekEyeSpyAnimation::update(float dt) {
    xuiImage::update(dt);
    // A picture of one frame never steps, so it would never end: it shows for one frame time.
    if (done || frameCount > 1) return;
    stillElapsed += dt;
    if (stillElapsed >= frameDuration) onAnimationCycle();
}

void vekEyeSpyAnimation::onAnimationCycle() {
    invalidate();
    changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
    done = true;
}

}  // namespace vek
