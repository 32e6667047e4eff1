#include "xuiRenderingTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiRenderContext.h"

namespace vek {

namespace {

// The part of the document's region over control, in the control's parent coordinates.
xuiRectList regionOver(xuiDocument* document, xuiControl* control) {
    xuiRectList region = document->regionWithin(control->absoluteBounds());
    xuiPoint offset = control->containerOffset();
    region.offset(-offset.x, -offset.y);
    return region;
}

}  // namespace

void xuiRenderingTraversal::traverse(xuiNode* root) {
    if (!ctx) return;
    xuiFrameTraversal::traverse(root);
    if (document) document->clearInvalidRegion();
}

void xuiRenderingTraversal::traverseIfSet(xuiNode* node) {
    if (node && ctx) traverse(node);
}

void xuiRenderingTraversal::dispatch(xuiNode* node) {
    if (node && node->hasFlags(xuiFlagTraverse | xuiFlagRender)) visitByKind(node);
}

void xuiRenderingTraversal::visitControl(xuiControl* control) {
    if (document) {
        xuiRectList region = regionOver(document, control);
        if (!region.isEmpty()) control->addDirtyRegion(region);
    }
    control->renderDirtyRects(ctx);
}

void xuiRenderingTraversal::visitContainer(xuiContainer* container) {
    visitControl(container);
    xuiRect b = container->bounds();
    ctx->pushOrigin();
    ctx->translate(b.x, b.y);
    dispatchChildren(container);
    ctx->popOrigin();
    if (!document) return;
    for (const xuiRect& r : regionOver(document, container)) {
        if (container->getClip()) {
            ctx->pushClip();
            ctx->intersectClip(r);
        }
        container->renderOver(ctx);
        if (container->getClip()) ctx->popClip();
    }
}

}  // namespace vek
