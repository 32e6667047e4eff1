/*
 * Sets each enabled button directly inside a container to hover or normal by testing the current
 * mouse position against its bounds.
 */
#include "vekHoverButtons.h"

#include "gf.h"
#include "xuiButton.h"
#include "xuiContainer.h"

namespace vek {

void hoverButtonsUnderMouse(xuiNode* parent) {
    if (!parent || !parent->isA(xuiKindContainer)) return;
    auto* container = static_cast<xuiContainer*>(parent);
    int mouseX = 0, mouseY = 0;
    gfSDLGetMouseState(&mouseX, &mouseY);
    xuiRect origin = container->bounds();
    for (xuiNode* child : container->getChildren()) {
        if (!child->isA(xuiKindButton)) continue;
        auto* button = static_cast<xuiButton*>(child);
        if (button->getState() == xuiButtonDisabled) continue;
        // Button bounds count from the container's corner: x 10 in a container at 100 is tested at
        // 110.
        bool inside = button->bounds().offsetBy(origin.x, origin.y).containsPoint(mouseX, mouseY);
        button->setState(inside ? xuiButtonHover : xuiButtonNormal);
    }
}

}  // namespace vek
