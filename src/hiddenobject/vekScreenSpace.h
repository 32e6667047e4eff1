// Points and rectangles carried between the screen and a container's own space, so that the
// scene's parts may sit anywhere inside their parents.
#pragma once

#include "xuiControl.h"
#include "xuiPoint.h"
#include "xuiRect.h"

namespace vek {

// Where the container's children have their origin on the screen.
inline xuiPoint childOrigin(xuiControl* container) {
    if (!container) return {};
    xuiRect r = container->absoluteBounds();
    return {r.x, r.y};
}

inline xuiPoint toChildSpace(xuiControl* container, xuiPoint screen) {
    xuiPoint origin = childOrigin(container);
    return {screen.x - origin.x, screen.y - origin.y};
}

inline xuiRect toChildSpace(xuiControl* container, const xuiRect& screen) {
    xuiPoint origin = childOrigin(container);
    return {screen.x - origin.x, screen.y - origin.y, screen.w, screen.h};
}

// A point in the space of the node's parent, as events reach it, on the screen.
inline xuiPoint parentToScreen(const xuiControl* node, xuiPoint local) {
    xuiPoint offset = node ? node->containerOffset() : xuiPoint{};
    return {local.x + offset.x, local.y + offset.y};
}

inline xuiPoint screenToParent(const xuiControl* node, xuiPoint screen) {
    xuiPoint offset = node ? node->containerOffset() : xuiPoint{};
    return {screen.x - offset.x, screen.y - offset.y};
}

}  // namespace vek
