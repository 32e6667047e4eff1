// Stand-in for the feedback animation while the real one is built elsewhere: a one-shot image
// whose copies switch themselves off and report done at the end of their cycle.
#pragma once

#include "xuiImage.h"

namespace vek {

class vekEyeSpyAnimation : public xuiImage {
public:
    vekEyeSpyAnimation();
    vekEyeSpyAnimation(const vekEyeSpyAnimation& other);
    vekEyeSpyAnimation& operator=(const vekEyeSpyAnimation&) = delete;

    bool isA(int kind) const override;
    void onAnimationCycle() override;

    bool isDone() const { return done; }
    void setDone(bool value) { done = value; }

private:
    bool done = false;
};

}  // namespace vek
