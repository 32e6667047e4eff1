/*
 * Hands its own kind to the base constructor and answers isA with it, besides image and control.
 */
#include "vekInteractiveEndItem.h"

#include "vekNodeKind.h"

namespace vek {

vekInteractiveEndItem::vekInteractiveEndItem() : vekInteractiveItem(vekKindInteractiveEndItem) {}

bool vekInteractiveEndItem::isA(int kind) const {
    return answersKind(kind, vekKindInteractiveEndItem, {xuiKindImage, xuiKindControl});
}

}  // namespace vek
