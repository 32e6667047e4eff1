// The root of one loaded screen: a group that owns its tree and collects the invalid region,
// the screen rectangles to repaint in the next frame.
#pragma once

#include <memory>
#include <vector>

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

    // Takes a node of this document that is in no child list (a resource written inside a
    // container, say); it lives as long as the document.
    void adoptNode(xuiNode* node);
    int getAdoptedCount() const { return static_cast<int>(adopted.size()); }

private:
    xuiRectList region;
    std::vector<std::unique_ptr<xuiNode>> adopted;
};

}  // namespace vek
