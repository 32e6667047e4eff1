// Stand-in for the device panel while the real one is built elsewhere: the calls the mini-games
// make, recorded so that tests can read them.
#pragma once

#include <array>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekPda : public xuiContainer {
public:
    static constexpr int kButtonCount = 8;
    static constexpr int kLabelCount = 21;

    vekPda();

    bool isA(int kind) const override;

    void enableButton(int index, bool enable);
    bool wasEnabled(int index) const;
    void pauseClock(bool pause);
    void reapplyRelaxedMode();
    void showItemCounters(bool show, bool onMap, bool unlimited);
    void showTotalCounters(bool show);
    void showLabel(int index, bool show);
    void refreshLabel(int index);

    std::array<bool, kButtonCount> enabled{true, true, true, true, true, true, true, true};
    std::array<bool, kButtonCount> previouslyEnabled{};
    std::vector<int> disabledOrder;
    std::array<bool, kLabelCount> labelShown{};
    bool clockPaused = false;
    int relaxedReapplied = 0, itemCountersShown = 0, totalCountersHidden = 0, labelsRefreshed = 0;
};

}  // namespace vek
