/*
 * Gives the level list its kind and answers for container and control too.
 */
#include "vekLevels.h"

#include "vekNodeKind.h"

namespace vek {

vekLevels::vekLevels() : vekMissionLevels(vekKindLevels) {}

bool vekLevels::isA(int kind) const { return answersKind(kind, vekKindLevels, {xuiKindContainer, xuiKindControl}); }

}  // namespace vek
