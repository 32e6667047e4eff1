// The game's dialog: covers a node (kept drawn, frozen), shows its own content and a frame,
// plays its opening and closing sounds and can close itself after a set time.
#pragma once

#include <array>

#include "xuiDialog.h"

namespace vek {

class xuiFrame;
class xuiSFX;

class vekLeaveDialog : public xuiDialog {
public:
    enum State { kNeverShown = 0, kOpen = 1, kClosed = 2 };
    enum Sound { kOpenSound = 0, kCloseSound = 1, kSpecialSound1 = 2, kSoundCount = 6 };

    vekLeaveDialog();

    bool isA(int kind) const override;
    void open() override;
    void close() override;
    xuiNode* getContent() override { return overlay; }
    xuiNode* getCoveredNode() override { return underlay; }
    // Runs the auto-close timer of a timed opening.
    void update(float dt) override;

    // Opens and closes itself once the auto-close time has passed in updates.
    void openTimed();
    // Shown without a transition, only taking updates: the notices over a running game.
    void showAsNotice();

    xuiNode* getOverlay() const { return overlay; }
    void setOverlay(xuiNode* node) { overlay = node; }
    xuiNode* getUnderlay() const { return underlay; }
    void setUnderlay(xuiNode* node) { underlay = node; }
    xuiFrame* getFrame() const { return frame; }
    void setFrame(xuiFrame* node) { frame = node; }
    // index 0 open, 1 close, 2..5 the special sounds; null outside that range.
    xuiSFX* getSound(int index) const;
    void setSound(int index, xuiSFX* sound);
    float getAutoCloseTime() const { return autoCloseTime; }
    void setAutoCloseTime(float seconds) { autoCloseTime = seconds; }
    int getDialogWidth() const { return dialogWidth; }
    int getDialogHeight() const { return dialogHeight; }
    void setDialogSize(int w, int h) {
        dialogWidth = w;
        dialogHeight = h;
    }
    bool isCentered() const { return centered; }
    void setCentered(bool on) { centered = on; }
    int getState() const { return state; }
    bool isOpen() const { return state == kOpen; }
    bool isTimerRunning() const { return timerRunning; }

private:
    xuiFrame* frame = nullptr;
    xuiNode* underlay = nullptr;
    xuiNode* overlay = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    float autoCloseTime = 0.0f;
    float elapsed = 0.0f;
    int dialogWidth = 800;
    int dialogHeight = 600;
    bool centered = true;
    bool timerRunning = false;
    bool underlayDrawn = false;  // the covered node was drawn when the dialog opened
    int state = kNeverShown;
};

}  // namespace vek
