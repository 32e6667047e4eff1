// The click area of the pause overlay: a press inside it takes the overlay away and resumes the
// game under it.
#pragma once

#include "xuiControl.h"

namespace vek {

class vekApplication;

class vekUnpauseHotSpot : public xuiControl {
public:
    vekUnpauseHotSpot();

    bool isA(int kind) const override;
    bool handleEvent(const xuiEvent* ev) override;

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
