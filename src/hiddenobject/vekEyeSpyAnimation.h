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
    // The top-left that puts the middle of the frame on show at (x, y). The picture is a strip
    // of every frame side by side, and the bounds span the strip: only one frame's size places it.
    xuiPoint frameTopLeftAt(int x, int y) const { return {x - frameWidth / 2, y - frameHeight / 2}; }
    xuiPoint frameTopLeftCentredOn(const xuiRect& r) const { return frameTopLeftAt(r.x + r.w / 2, r.y + r.h / 2); }
    bool isDone() const { return done; }
    void setDone(bool value) { done = value; }

private:
    bool done = false;
    float stillElapsed = 0.0f;
};

}  // namespace vek
