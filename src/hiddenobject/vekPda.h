// Stand-in of the device panel: only the operations the mini-games call, remembering them.
#pragma once

#include <array>

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekPda : public xuiContainer {
public:
    vekPda() : xuiContainer(vekKindPda) { enabled.fill(true); }
    bool isA(int kind) const override { return answersKind(kind, vekKindPda, {xuiKindControl, xuiKindContainer}); }

    void enableButton(int index, bool enable) {
        if (index >= 0 && index < 8) enabled[index] = enable;
    }
    void pauseClock(bool pause) { clockPaused = pause; }
    void showItemCounters(bool show, bool onMap, bool unlimited) {
        itemCounters = show;
        (void)onMap;
        (void)unlimited;
    }
    void showTotalCounters(bool show) { totalCounters = show; }
    void showLabel(int index, bool show) {
        if (index >= 0 && index < 20) labels[index] = show;
    }
    void refreshLabel(int index) { lastRefreshed = index; }

    std::array<bool, 8> enabled{};
    std::array<bool, 20> labels{};
    bool clockPaused = false, itemCounters = false, totalCounters = true;
    int lastRefreshed = -1;
};

}  // namespace vek
