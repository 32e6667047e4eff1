// The match-two screen: holds the board and shows the scene's picture behind it.
#pragma once

#include <string>

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class xuiImage;
class xuiLabel;

class vekMatchTwoGame : public xuiContainer {
public:
    vekMatchTwoGame();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindMatchTwoGame, {xuiKindControl, xuiKindContainer});
    }
    void update(float) override {}

    // Shows the picture "minigame_" + the scene's name in place of the one shown so far.
    void setBackground(const std::wstring& sceneName);
    xuiImage* getBackground() const { return background; }

    void setApplication(vekApplication* value) { application = value; }
    void setCongratulationsLabel(xuiLabel* label) { congratulationsLabel = label; }
    xuiLabel* getCongratulationsLabel() const { return congratulationsLabel; }

private:
    vekApplication* application = nullptr;
    xuiImage* background = nullptr;
    xuiLabel* congratulationsLabel = nullptr;
};

}  // namespace vek
