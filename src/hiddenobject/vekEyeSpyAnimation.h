// A one-shot animated picture used as a template: each feedback effect (hint, success, wrong
// click...) plays a copy of it, which switches itself off and reports done at its end.
#pragma once

#include "xuiImage.h"

namespace vek {

class vekEyeSpyAnimation : public xuiImage {
public:
    vekEyeSpyAnimation();
    // A copy of the template: its picture, frames, timing and place, not its id.
    vekEyeSpyAnimation(const vekEyeSpyAnimation& other);
    vekEyeSpyAnimation& operator=(const vekEyeSpyAnimation&) = delete;
    ~vekEyeSpyAnimation() override;

    bool isA(int kind) const override;
    void update(float dt) override;
    void onAnimationCycle() override;

    // Plays once from its first frame.
    void setPlayOnce(float frameSeconds);
    bool isDone() const { return done; }
    void setDone(bool value) { done = value; }

private:
    bool done = false;
    float stillElapsed = 0.0f;
};

}  // namespace vek
