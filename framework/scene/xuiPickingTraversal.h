// The pass that answers the front-most control under a point, within an optional depth limit.
#pragma once

namespace vek {

class xuiContainer;
class xuiControl;
class xuiGroup;
class xuiNode;

class xuiPickingTraversal {
public:
    virtual ~xuiPickingTraversal();

    // depthLimit -1 means none; otherwise the answer lies within that many levels below node.
    xuiControl* pickAt(xuiNode* node, int x, int y, int depthLimit);

    virtual xuiControl* visitContainer(xuiContainer* container, int x, int y, int depth);
    // Hit rectangles are half-open.
    virtual xuiControl* visitControl(xuiControl* control, int x, int y, int depth);
    virtual xuiControl* visitGroup(xuiGroup* group, int x, int y, int depth);
    virtual xuiControl* pick(xuiNode* node, int x, int y, int depth);

protected:
    int depthLimit = -1;
};

}  // namespace vek
