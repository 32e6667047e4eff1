// The in-game pause button: hides the game under an overlay and pauses it as if the window
// had lost activation; the unpause hot spot resumes it.
#pragma once

#include "xuiButton.h"

namespace vek {

class vekApplication;

class vekPauseButton : public xuiButton {
public:
    vekPauseButton();

    bool isA(int kind) const override;
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    void setApplication(vekApplication* app) { application = app; }
    void setUnderlay(xuiNode* node) { underlay = node; }
    xuiNode* getUnderlay() const { return underlay; }
    void setOverlay(xuiNode* node) { overlay = node; }
    xuiNode* getOverlay() const { return overlay; }

private:
    vekApplication* application = nullptr;
    xuiNode* underlay = nullptr;
    xuiNode* overlay = nullptr;
};

}  // namespace vek
