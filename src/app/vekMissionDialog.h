// The clickable panel that opens a mission on the map and closes it after the finale: a click
// shows its overlay, hides its underlay and tells the application.
#pragma once

#include "xuiControl.h"

namespace vek {

class vekApplication;

class vekMissionDialog : public xuiControl {
public:
    vekMissionDialog();

    bool isA(int kind) const override;
    bool handleEvent(const xuiEvent* ev) override;

    void setApplication(vekApplication* app) { application = app; }
    void setOverlay(xuiNode* node) { overlay = node; }
    xuiNode* getOverlay() const { return overlay; }
    void setUnderlay(xuiNode* node) { underlay = node; }
    xuiNode* getUnderlay() const { return underlay; }

private:
    vekApplication* application = nullptr;
    xuiNode* overlay = nullptr;
    xuiNode* underlay = nullptr;
};

}  // namespace vek
