/*
 * The public constructor delegates to the protected one, through which derived types pass their
 * own kind to vekEyeSpyImage.
 */
#include "vekInteractiveItem.h"

#include "vekNodeKind.h"

namespace vek {

vekInteractiveItem::vekInteractiveItem() : vekInteractiveItem(vekKindInteractiveItem) {}

vekInteractiveItem::vekInteractiveItem(int kind) : vekEyeSpyImage(kind) {}

bool vekInteractiveItem::isA(int kind) const {
    return answersKind(kind, vekKindInteractiveItem, {xuiKindImage, xuiKindControl});
}

}  // namespace vek
