// The command button: when clicked it hides its underlay, shows its overlays and sends its
// command id to the application.
#pragma once

#include <string>

#include "xuiButton.h"

namespace vek {

class vekApplication;

class vekAllButton : public xuiButton {
public:
    vekAllButton();

    bool isA(int kind) const override;
    // Runs the timed alpha fade, then delivers a pending click.
    void update(float dt) override;
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    // x = parent width / 2 - width / 2.
    void centerInParent();

    void setTarget(vekApplication* app) { target = app; }
    vekApplication* getTarget() const { return target; }
    void setUnderlay(xuiNode* node) { underlay = node; }
    xuiNode* getUnderlay() const { return underlay; }
    void setOverlay(xuiNode* node) { overlay = node; }
    xuiNode* getOverlay() const { return overlay; }
    void setOverlay2(xuiNode* node) { overlay2 = node; }
    xuiNode* getOverlay2() const { return overlay2; }
    void setCommandId(const std::wstring& id) { commandId = id; }
    const std::wstring& getCommandId() const { return commandId; }
    bool isFading() const { return fadeDuration > 0.0f; }

private:
    void stepFade(float dt);

    vekApplication* target = nullptr;
    xuiNode* underlay = nullptr;
    xuiNode* overlay = nullptr;
    xuiNode* overlay2 = nullptr;
    std::wstring commandId;
};

}  // namespace vek
