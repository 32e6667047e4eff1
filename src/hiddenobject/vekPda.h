// The hand-held device at the bottom of every game screen: the eight command buttons, the
// counter labels, the text panels shown through a use node, the special-item icons and sounds,
// the score keeper, the level clock and the two slide bars.
#pragma once

#include <array>
#include <string>

#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekClock;
class vekImage;
class vekPlayerProfile;
class vekScore;
class xuiButton;
class xuiLabel;
class xuiSFX;
class xuiUse;

enum vekPdaButton : int {
    kPdaHintButton = 0,
    kPdaMenuButton = 1,
    kPdaButton2 = 2,
    kPdaShuffleButton = 3,
    kPdaButton4 = 4,
    kPdaMapButton = 5,
    kPdaSkipButton = 6,
    kPdaPauseButton = 7,
    kPdaButtonCount = 8,
};

enum vekPdaText : int {
    kPdaMapText = 0,
    kPdaMapSolveText = 1,
    kPdaMapUnlimitedText = 2,
    kPdaMapUnlimitedStdText = 3,
    kPdaMapUnlimitedSceneNameText = 4,
    kPdaEyeSpyText = 9,
    kPdaEyeSpyUnlimitedText = 10,
    kPdaFinalSimonSaysText = 11,
    kPdaFinalPuzzleText = 12,
    kPdaMapFinaleText = 14,
    kPdaMapPuzzleFinaleText = 15,
    kPdaJigsawGameText = 16,
    kPdaNoText = 17,
    kPdaTextCount = 18,
};

enum vekPdaLabel : int {
    kPdaLevelLabel = 0,
    kPdaUnlimitedLevelLabel = 1,
    kPdaSpecialItem1Label = 2,
    kPdaSpecialItem1DataLabel = 3,
    kPdaSpecialItem2Label = 4,
    kPdaSpecialItem2DataLabel = 5,
    kPdaSceneItemsLabel = 6,
    kPdaItemsData = 7,
    kPdaTotalItemsLabel = 8,
    kPdaTotalItemsData = 9,
    kPdaItemsLeftLabel = 10,
    kPdaRoundsLeftLabel = 11,
    kPdaTotalScoreLabel = 12,
    kPdaUnnamedLabel13 = 13,
    kPdaFinalPuzzleLabel = 16,
    kPdaBonusGameLabel = 17,
    kPdaTimeLabel = 18,
    kPdaRelaxedLabel = 19,
    kPdaLabelCount = 20,
    kPdaAllLabels = 20,
};

class vekPda : public xuiContainer {
public:
    enum SlideState { kIdle = 0, kSlidingToMap = 3 };
    enum SlideHeight { kUp1 = 0, kUpMap = 1, kUp2 = 2, kDown = 3 };
    enum Sound { kSpecialItem1Sound = 1, kSpecialItem2Sound = 2, kHiddenItemSound = 3, kSoundCount = 4 };
    static constexpr float kMapSlideSeconds = 0.25f;
    static constexpr float kLabelFadeSeconds = 0.25f;

    vekPda();

    bool isA(int kind) const override;
    void update(float dt) override;
    // The main menu covers the panel: what is pressed there never reaches its buttons.
    bool handleEvent(const xuiEvent* ev) override;

    void enableButton(int index, bool enable);
    // Gives the button back the state it had before the last enableButton.
    void restoreButton(int index);
    void showButton(int index, bool show);
    // Whether the screen point lies on a button the panel shows, enabled or not: the views
    // drawn over the panel's place leave such a press to the panel.
    bool showsButtonAt(int x, int y);
    void showLabel(int index, bool show);
    void refreshLabel(int index);
    void keepLabelFormats();
    void showText(int index);
    void openText(int index);
    void slideUp(float seconds);
    void slideDown(float seconds, int bar);
    bool isSlidDown() const;
    void setRelaxedMode(bool relaxed);
    void reapplyRelaxedMode();
    void pauseClock(bool pause);
    void showItemCounters(bool show, bool onMap, bool unlimited);
    void showTotalCounters(bool show);
    void setCounters(bool show, bool onMap, bool unlimited);
    void showSpecialItem1Icon(bool show);
    void showSpecialItem2Icon(bool show);
    void playSound(int index);
    void playSpecialItem1Sound() { playSound(kSpecialItem1Sound); }
    xuiNode* findChild(const std::wstring& id, int kind);
    void placePenaltyPopups();
    void showPlayerInfo(int extraScore);

    void setApplication(vekApplication* app) { application = app; }
    void setProfile(vekPlayerProfile* value) { profile = value; }
    vekPlayerProfile* getProfile() const { return profile; }
    void setScoreKeeper(vekScore* keeper) { scoreKeeper = keeper; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setClock(vekClock* value) { clock = value; }
    vekClock* getClock() const { return clock; }
    void setButton(int index, xuiButton* button);
    xuiButton* getButton(int index) const;
    bool wasEnabled(int index) const;
    void setLabel(int index, xuiLabel* label);
    xuiLabel* getLabel(int index) const;
    // The caption the label had when the formats were kept.
    const std::wstring& keptFormat(int index) const;
    void setTextPanel(int index, xuiNode* panel);
    xuiNode* getTextPanel(int index) const;
    void setTextUse(xuiUse* use) { textUse = use; }
    void setSound(int index, xuiSFX* sound);
    void setSlideBar(int index, vekImage* bar);
    vekImage* getSlideBar(int index) const;
    void setSlideHeight(int which, int y);
    int getSlideHeight(int which) const;
    int getSlideState() const { return slideState; }
    bool isRelaxed() const { return relaxed; }

private:
    void showTextLabels(xuiNode* panel, float alpha, bool shown, bool fadeIn);
    void setLabelCaption(int index, const std::wstring& text);
    void showIcon(const wchar_t* id, bool show);

    vekApplication* application = nullptr;
    vekPlayerProfile* profile = nullptr;
    vekScore* scoreKeeper = nullptr;
    vekClock* clock = nullptr;
    std::array<xuiButton*, kPdaButtonCount> buttons{};
    std::array<xuiSFX*, kSoundCount> sounds{};
    xuiUse* textUse = nullptr;
    std::array<xuiNode*, kPdaTextCount> textPanels{};
    std::array<xuiLabel*, kPdaLabelCount> labels{};
    std::array<vekImage*, 2> slideBars{};
    std::array<std::wstring, kPdaLabelCount> keptFormats;
    int currentSlideBar = 0;
    int slideState = kIdle;
    std::array<bool, kPdaButtonCount> previouslyEnabled{};
    bool relaxed = false;
    std::array<int, 4> slideHeights{};
};

}  // namespace vek
