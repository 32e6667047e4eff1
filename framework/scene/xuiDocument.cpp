/*
 * Gathers the screen rectangles to repaint, cutting each incoming one to the screen before it
 * joins the region. The region stays until clearInvalidRegion is called.
 */
#include "xuiDocument.h"

namespace vek {

xuiDocument::xuiDocument() : xuiGroup(xuiKindDocument) {}

void xuiDocument::addInvalidRect(const xuiRect& r) {
    region.addRect(xuiRect::intersection(r, kScreenRect));
    region.clipToScreen();
}

void xuiDocument::addInvalidRegion(const xuiRectList& list) {
    for (const xuiRect& r : list) region.addRect(xuiRect::intersection(r, kScreenRect));
    region.clipToScreen();
}

void xuiDocument::adoptNode(xuiNode* node) {
    // A node must be adopted only once, as each entry deletes it. Adopted nodes are destroyed
    // before the tree's children, which the base destructor deletes.
    if (node && node != this) adopted.emplace_back(node);
}

void xuiDocument::invalidateAll() { region.addRect(kScreenRect); }

xuiRectList xuiDocument::regionWithin(const xuiRect& r) const {
    xuiRectList within;
    for (const xuiRect& each : region) within.addRect(xuiRect::intersection(each, r));
    return within;
}

}  // namespace vek
