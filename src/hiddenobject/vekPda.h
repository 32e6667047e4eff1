// Stand-in for the device panel: only the operations the match-three game and its application
// part call, keeping what they set so that tests can read it.
#pragma once

#include <array>

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekPda : public xuiContainer {
public:
    static constexpr int kButtonCount = 8;

    vekPda() : xuiContainer(vekKindPda) {}
    bool isA(int kind) const override {
        return answersKind(kind, vekKindPda, {xuiKindContainer, xuiKindControl});
    }

    void enableButton(int index, bool enable);
    void showButton(int index, bool show);
    void pauseClock(bool pause) { clockPaused = pause; }

    std::array<bool, kButtonCount> enabled{};
    std::array<bool, kButtonCount> shown{};
    bool clockPaused = false;
};

}  // namespace vek
