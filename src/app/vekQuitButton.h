// The main menu's quit button: a click ends the game after the current event.
#pragma once

#include "xuiButton.h"

namespace vek {

class vekApplication;

class vekQuitButton : public xuiButton {
public:
    vekQuitButton();

    bool isA(int kind) const override;
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    void setApplication(vekApplication* app) { application = app; }

private:
    vekApplication* application = nullptr;
};

}  // namespace vek
