/*
 * Gives a level its kind and answers for the control kind too.
 */
#include "vekLevel.h"

#include "vekNodeKind.h"

namespace vek {

vekLevel::vekLevel() : xuiControl(vekKindLevel) {}

bool vekLevel::isA(int kind) const { return answersKind(kind, vekKindLevel, {xuiKindControl}); }

}  // namespace vek
