/*
 * A plain container node that also answers to the container and control kinds.
 */
#include "vekMissions.h"

#include "vekNodeKind.h"

namespace vek {

vekMissions::vekMissions() : xuiContainer(vekKindMissions) {}

bool vekMissions::isA(int kind) const { return answersKind(kind, vekKindMissions, {xuiKindContainer, xuiKindControl}); }

}  // namespace vek
