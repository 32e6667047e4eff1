// The main-menu screen: its pictures, buttons and hot-spot faders shown for the current player,
// a welcome line, and a picture that glides across the title every 30 seconds.
#pragma once

#include <array>
#include <string>

#include "xuiContainer.h"

namespace vek {

class vekAllButton;
class vekImageFader;
class xuiImage;
class xuiLabel;

class vekMainMenu : public xuiContainer {
public:
    enum Picture { kGeneric = 0, kMale = 1, kFemale = 2, kCertified = 3, kPictureCount = 4 };
    enum Lock { kLockUnlimited = 0, kLockBonusGame = 1, kLockCount = 2 };
    enum ModeButton { kDisabledUnlimited = 0, kUnlimited = 1, kDisabledBonus = 2, kBonus = 3, kModeButtonCount = 4 };
    enum Fader {
        kLevelsStart = 0,
        kLevelsPlayed,
        kUnlimitedLocked,
        kUnlimitedStart,
        kBonusLocked,
        kBonusStart,
        kFaderCount
    };
    enum SweepState { kSweepInitial = 0, kSweeping = 1, kSweepWaiting = 2 };

    static constexpr float kSweepPeriod = 30.0f;
    static constexpr float kFirstSweepDelay = 3.0f;
    static constexpr float kSweepStartX = 253.0f;
    static constexpr float kSweepStep = 3.5f;

    vekMainMenu();

    bool isA(int kind) const override;
    void update(float dt) override;

    // The welcome format with the name in its one "%s"; a format without it stays as it is.
    void setWelcomeText(const std::wstring& name);
    // Hiding a fader also hides its caption label.
    void showFader(int slot, bool show);
    void resetSweep();
    void stopSweep();
    // Shows the picture of the gender (0 generic, 1 male, 2 female) and hides the other two.
    void showGenderPicture(int gender);

    void setPicture(int index, xuiImage* image);
    xuiImage* getPicture(int index) const;
    void setLockPicture(int index, xuiImage* image);
    xuiImage* getLockPicture(int index) const;
    void setModeButton(int index, vekAllButton* button);
    vekAllButton* getModeButton(int index) const;
    void setFader(int slot, vekImageFader* fader);
    vekImageFader* getFader(int slot) const;
    void setSweepPicture(xuiImage* image) { sweepPicture = image; }
    void setLink(xuiNode* node) { link = node; }
    xuiNode* getLink() const { return link; }
    void setNameLabel(xuiLabel* label) { nameLabel = label; }
    xuiLabel* getNameLabel() const { return nameLabel; }
    void setWelcomeFormat(const std::wstring& text) { welcomeFormat = text; }

    int getSweepState() const { return sweepState; }
    float getSweepX() const { return sweepX; }
    float getWaitPeriod() const { return waitPeriod; }

private:
    void stepSweep();

    std::array<xuiImage*, kPictureCount> pictures{};
    std::array<xuiImage*, kLockCount> locks{};
    std::array<vekAllButton*, kModeButtonCount> modeButtons{};
    std::array<vekImageFader*, kFaderCount> faders{};
    xuiImage* sweepPicture = nullptr;
    xuiNode* link = nullptr;
    xuiLabel* nameLabel = nullptr;
    std::wstring welcomeFormat;
    int sweepState = kSweepInitial;
    float sweepTimer = 0.0f;
    float waitPeriod = 2.0f;
    float sweepX = kSweepStartX;
};

}  // namespace vek
