// The device panel's part of a mini-game's end: every button off, each remembering its state.
#pragma once

namespace vek {

class vekApplication;

// In the panel's order 0, 7, 1, 5, 6, 2, 3, 4; nothing without an application or a panel.
void disablePanelButtons(vekApplication* app);

}  // namespace vek
