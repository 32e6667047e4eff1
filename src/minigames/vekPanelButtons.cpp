/*
 * Turns off device panel buttons 0 to 7, as vekSpotDiffGame does before its win.
 */
#include "vekPanelButtons.h"

#include "vekApplication.h"
#include "vekPda.h"

namespace vek {

void disablePanelButtons(vekApplication* app) {
    if (!app || !app->devicePanel) return;
    for (int button : {0, 7, 1, 5, 6, 2, 3, 4}) app->devicePanel->enableButton(button, false);
}

}  // namespace vek
