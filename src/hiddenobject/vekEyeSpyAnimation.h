// Stand-in of the feedback animation: a one-shot image that hides itself and says it is done.
#pragma once

#include "vekNodeKind.h"
#include "xuiImage.h"

namespace vek {

class vekEyeSpyAnimation : public xuiImage {
public:
    vekEyeSpyAnimation() : xuiImage(vekKindEyeSpyAnimation) {}
    vekEyeSpyAnimation(const vekEyeSpyAnimation& other) : xuiImage(other), done(other.done) { dropTransformed(); }
    bool isA(int kind) const override {
        return answersKind(kind, vekKindEyeSpyAnimation, {xuiKindControl, xuiKindImage});
    }
    void onAnimationCycle() override {
        changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        done = true;
    }
    bool isDone() const { return done; }
    void setDone(bool value) { done = value; }

private:
    bool done = false;
};

}  // namespace vek
