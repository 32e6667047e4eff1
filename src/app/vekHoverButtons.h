// Buttons that appear under a resting pointer look hovered at once, without waiting for it
// to move.
#pragma once

namespace vek {

class xuiNode;

// Every button child of parent (a container) takes its hover state from the mouse position;
// skipDisabled leaves disabled buttons as they are.
void hoverButtonsUnderMouse(xuiNode* parent, bool skipDisabled);

}  // namespace vek
