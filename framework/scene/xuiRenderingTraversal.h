// The frame pass that draws: every control meeting the invalid region is drawn once per dirty
// rectangle, clipped to it; afterwards the region is empty.
#pragma once

#include "xuiFrameTraversal.h"
#include "xuiRectList.h"

namespace vek {

class xuiRenderContext;

class xuiRenderingTraversal : public xuiFrameTraversal {
public:
    explicit xuiRenderingTraversal(xuiRenderContext* ctx) : ctx(ctx) {}

    void traverse(xuiNode* root) override;
    void traverseIfSet(xuiNode* node) override;
    void visitContainer(xuiContainer* container) override;
    void visitControl(xuiControl* control) override;
    void dispatch(xuiNode* node) override;

private:
    xuiRectList regionOver(xuiControl* control) const;

    xuiRenderContext* ctx;
};

}  // namespace vek
