/*
 * Gives this container its own node kind while it still answers as container and control.
 */
#include "vekSpotDiffObjects.h"

#include "vekNodeKind.h"

namespace vek {

vekSpotDiffObjects::vekSpotDiffObjects() : xuiContainer(vekKindSpotDiffObjects) {}

bool vekSpotDiffObjects::isA(int kind) const {
    return answersKind(kind, vekKindSpotDiffObjects, {xuiKindContainer, xuiKindControl});
}

}  // namespace vek
