/*
 * Builds a container node that answers to its own kind and to the container and control kinds.
 */
#include "vekEyeSpyObjects.h"

#include "vekNodeKind.h"

namespace vek {

vekEyeSpyObjects::vekEyeSpyObjects() : xuiContainer(vekKindEyeSpyObjects) {}

bool vekEyeSpyObjects::isA(int kind) const {
    return answersKind(kind, vekKindEyeSpyObjects, {xuiKindContainer, xuiKindControl});
}

}  // namespace vek
