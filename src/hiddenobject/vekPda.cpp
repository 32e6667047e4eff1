#include "vekPda.h"

#include "vekNodeKind.h"

namespace vek {

vekPda::vekPda() : xuiContainer(vekKindPda) {}

bool vekPda::isA(int kind) const { return answersKind(kind, vekKindPda, {xuiKindContainer, xuiKindControl}); }

void vekPda::enableButton(int index, bool enable) {
    if (index < 0 || index >= kButtonCount) return;
    previouslyEnabled[index] = enabled[index];
    enabled[index] = enable;
    if (!enable) disabledOrder.push_back(index);
}

bool vekPda::wasEnabled(int index) const { return index >= 0 && index < kButtonCount && previouslyEnabled[index]; }

void vekPda::pauseClock(bool pause) { clockPaused = pause; }
void vekPda::reapplyRelaxedMode() { ++relaxedReapplied; }
void vekPda::showItemCounters(bool, bool, bool) { ++itemCountersShown; }
void vekPda::showTotalCounters(bool show) {
    if (!show) ++totalCountersHidden;
}

void vekPda::showLabel(int index, bool show) {
    if (index >= 0 && index < kLabelCount) labelShown[index] = show;
}

void vekPda::refreshLabel(int) { ++labelsRefreshed; }

}  // namespace vek
