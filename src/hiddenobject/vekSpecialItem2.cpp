/*
 * Keeps the inherited click, pulses and flight, and changes only the scoring and the final report.
 */
#include "vekSpecialItem2.h"

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "vekScore.h"

namespace vek {

vekSpecialItem2::vekSpecialItem2() : vekSpecialItem1(vekKindSpecialItem2) {}

// Does not list vekKindSpecialItem1, despite the base class.
bool vekSpecialItem2::isA(int kind) const {
    return answersKind(kind, vekKindSpecialItem2, {xuiKindImage, xuiKindControl});
}

void vekSpecialItem2::award(int x, int y) {
    if (application && application->scoreKeeper) application->scoreKeeper->awardSpecialItem2(x, y);
}

// Reported only while a profile is current.
void vekSpecialItem2::onCollected() {
    if (application && application->currentProfile) application->onSpecialItem2Found(true);
}

}  // namespace vek
