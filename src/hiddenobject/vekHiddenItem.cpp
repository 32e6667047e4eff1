/*
 * Scores a found item at the point it is given and reports the find to the application, the report
 * only while a profile is current; without an application neither happens.
 */
#include "vekHiddenItem.h"

#include "vekApplication.h"
#include "vekNodeKind.h"

namespace vek {

vekHiddenItem::vekHiddenItem() : vekSpecialItem1(vekKindHiddenItem) {}

bool vekHiddenItem::isA(int kind) const { return answersKind(kind, vekKindHiddenItem, {xuiKindImage, xuiKindControl}); }

void vekHiddenItem::award(int x, int y) {
    if (application) application->scoreHiddenItem(x, y);
}

void vekHiddenItem::onCollected() {
    if (application && application->currentProfile) application->onHiddenItemFound(true);
}

}  // namespace vek
