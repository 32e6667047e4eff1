// The clue dialog's content: reveals the clue won at the end of a mini-game in stages, the
// frame first, then the clue, then its texts and the button.
#pragma once

#include "xuiContainer.h"

namespace vek {

class vekAllButton;
class xuiImage;
class xuiLabel;
class xuiSFX;

class vekCluesFoundContainer : public xuiContainer {
public:
    enum State { kPrepared = 0, kStarting = 2, kRevealing = 3, kShown = 4 };
    static constexpr float kFrameFadeSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.25f;

    vekCluesFoundContainer();

    bool isA(int kind) const override;
    void update(float dt) override;

    void prepareClue(int number);
    void start();

    void setSound(xuiSFX* value) { sound = value; }
    int getState() const { return state; }
    xuiImage* getClueImage() const { return clueImage; }

private:
    xuiImage* clueImage = nullptr;
    xuiImage* dialogImage = nullptr;
    xuiLabel* label1 = nullptr;
    xuiLabel* label2 = nullptr;
    vekAllButton* okButton = nullptr;
    xuiSFX* sound = nullptr;
    int state = kPrepared;
};

}  // namespace vek
