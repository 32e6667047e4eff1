/*
 * Draws a tree by handing each control the part of the document's region that lies over it, then
 * letting it render its dirty rectangles. A container draws itself, then its children with the
 * origin moved to its corner, then renders over them once for each rectangle of the region. The
 * document's region is cleared after the whole walk, since controls read it on the way.
 */
#include "xuiRenderingTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiNodeWatch.h"
#include "xuiRenderContext.h"

namespace vek {

// The part of the document's region over control, in the control's parent coordinates.
xuiRectList xuiRenderingTraversal::regionOver(xuiControl* control) const {
    xuiRectList region = document->regionWithin(control->bounds().offsetBy(offset().x, offset().y));
    region.offset(-offset().x, -offset().y);
    return region;
}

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
        xuiRectList region = regionOver(control);
        if (!region.isEmpty()) control->addDirtyRegion(region);
    }
    control->renderDirtyRects(ctx);
}

void xuiRenderingTraversal::visitContainer(xuiContainer* container) {
    xuiNodeWatch watch(container);
    visitControl(container);
    if (!watch.alive()) return;
    xuiRect b = container->bounds();
    ctx->pushOrigin();
    ctx->translate(b.x, b.y);
    bool alive = dispatchChildren(container);
    // Restored before the alive check, as the clip is below, so the context's stacks stay balanced
    // even when the container has been deleted.
    ctx->popOrigin();
    if (!alive || !document) return;
    const bool clipped = container->getClip();
    for (const xuiRect& r : regionOver(container)) {
        if (clipped) {
            ctx->pushClip();
            ctx->intersectClip(r);
        }
        container->renderOver(ctx);
        if (clipped) ctx->popClip();
        if (!watch.alive()) return;
    }
}

}  // namespace vek
