// The content of one place-objects level: the two pictures with their objects.
#pragma once

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekPlaceGameObjects : public xuiContainer {
public:
    vekPlaceGameObjects() : xuiContainer(vekKindPlaceGameObjects) {}
    bool isA(int kind) const override {
        return answersKind(kind, vekKindPlaceGameObjects, {xuiKindControl, xuiKindContainer});
    }
};

}  // namespace vek
