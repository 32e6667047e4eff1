// The level-complete summary: works out the level's results, banks them into the player's
// score and reveals them in two groups.
#pragma once

#include <array>
#include <string>

#include "xuiContainer.h"

namespace vek {

class vekLeaveDialog;
class vekPda;
class vekPlayerProfile;
class xuiImage;
class xuiSFX;

class vekWinContainer : public xuiContainer {
public:
    enum Text { kYes, kMaybe, kCluesCollected, kLastClueCollected, kRank, kMission, kItemsFound, kTextCount };
    enum State { kIdle = 0, kRevealing = 1 };
    static constexpr int kLastClue = 25;
    static constexpr float kRevealSeconds = 2.0f;

    struct Results {
        int speedBonus = 0;
        int perfectWin = 0;
        int levelScore = 0;
        int totalLevelScore = 0;
        int score = 0;
    };

    vekWinContainer();

    bool isA(int kind) const override;
    void update(float dt) override;

    // Answers false when profile, map or device panel (with its score keeper) is missing.
    bool fillResults(bool relaxed);
    void startReveal(vekLeaveDialog* dialog);
    const Results& getResults() const { return results; }

    void setProfile(vekPlayerProfile* value) { profile = value; }
    void setMap(xuiNode* value) { map = value; }
    void setPanel(vekPda* value) { panel = value; }
    void setSound(xuiSFX* value) { sound = value; }
    void setUnderline(int index, xuiImage* image);
    void setText(int which, const std::wstring& text);
    const std::wstring& getText(int which) const;
    int getState() const { return state; }

private:
    void setCaption(const wchar_t* id, const std::wstring& text);
    void conceal(const wchar_t* id, int kind);
    void reveal(const wchar_t* id, int kind);

    vekPlayerProfile* profile = nullptr;
    vekLeaveDialog* dialog = nullptr;
    xuiSFX* sound = nullptr;
    xuiNode* map = nullptr;
    vekPda* panel = nullptr;
    std::array<xuiImage*, 2> underlines{};
    std::array<std::wstring, kTextCount> texts;
    Results results;
    int state = kIdle;
};

}  // namespace vek
