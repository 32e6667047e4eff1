// A frame pass with an update switch and a render switch: a node lacking the update or render
// flag turns the switch off for its whole subtree.
#pragma once

#include "xuiFrameTraversal.h"

namespace vek {

class xuiSwitchedTraversal : public xuiFrameTraversal {
public:
    void traverse(xuiNode* root) override;
    void dispatch(xuiNode* node) override;

    bool isUpdateOn() const { return updateOn; }
    bool isRenderOn() const { return renderOn; }

protected:
    bool updateOn = true;
    bool renderOn = true;
};

}  // namespace vek
