// The root of one loaded screen: a group that owns its tree and collects the invalid region,
// the screen rectangles to repaint in the next frame.
#pragma once

#include "xuiGroup.h"
#include "xuiRectList.h"

namespace vek {

class xuiDocument : public xuiGroup {
public:
    xuiDocument();

    // r in screen coordinates; only its part on screen is kept.
    void addInvalidRect(const xuiRect& r);
    void addInvalidRegion(const xuiRectList& list);
    void invalidateAll();
    void clearInvalidRegion() { region.clear(); }
    bool hasInvalidRegion() const { return !region.isEmpty(); }
    const xuiRectList& getInvalidRegion() const { return region; }
    // The part of the invalid region inside r, as a new disjoint list.
    xuiRectList regionWithin(const xuiRect& r) const;

private:
    xuiRectList region;
};

}  // namespace vek
