// Buttons that appear under a resting pointer look hovered at once, without waiting for it
// to move.
#pragma once

namespace vek {

class xuiNode;

// Every button child of parent (a container) takes its hover state from the mouse position;
// a disabled button stays disabled (a locked menu entry keeps its look and lets the pointer
// through to what lies under it).
void hoverButtonsUnderMouse(xuiNode* parent);

}  // namespace vek
