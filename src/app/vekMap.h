// The map screen: the scene buttons of the current level (or the pages of locations of the
// unlimited mode) laid into the icon layout for their count, the map backgrounds, the page
// arrows, the rank labels and the reveal of a level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekLevel;
class vekMissionLevels;
class vekPlayerProfile;
class vekSceneButton;
class xuiButton;
class xuiImage;
class xuiLabel;
class xuiSFX;

class vekMap : public xuiContainer {
public:
    enum State { kIdle = 0, kRevealing = 1, kPageFading = 3 };
    enum Sound { kTitleSound = 0, kIconsSound = 1 };
    static constexpr int kRankCount = 15;
    static constexpr int kTextCount = 12;
    // The icon layouts go from one to this many buttons.
    static constexpr int kLargestLayout = 9;
    static constexpr int kLargestPage = 8;
    // Below this many buttons a story level shows them all on one page.
    static constexpr int kPagingFrom = 10;
    static constexpr float kFadeExtraSeconds = 0.75f;
    static constexpr float kFadeDelaySeconds = 0.35f;
    static constexpr float kDimmedAlpha = 0.5f;

    vekMap();

    bool isA(int kind) const override;
    void update(float dt) override;

    void setProfile(vekPlayerProfile* value);
    vekPlayerProfile* getProfile() const { return profile; }
    void resetButtons();
    void showLevelButton(const std::wstring& name, bool fade);
    void showLevelButtons(bool unlimited, vekLevel* level);
    void showAllLevelButtons(bool unlimited, vekMissionLevels* levels);
    void buildButtonList(bool paging);
    void showPage(bool paging, bool fade);
    void nextPage();
    void previousPage();
    void revealLevel(bool fadeBackground, int background, float seconds);
    void revealPage(float seconds);
    void setButtonCount(const std::wstring& name, int count);
    int refreshLevelCounts(vekLevel* level);
    void refreshUnlimitedCounts(int mode);
    vekSceneButton* findSceneButton(const std::wstring& name) const;
    std::wstring sceneButtonCaption(const std::wstring& name) const;
    void setButtonsActive(bool active);
    void dimButtons(bool dim);
    void showBackground(int background, bool start);
    void playSound(int index);
    void placeMiniIcons(xuiContainer* target);
    // Splits n buttons into pages of four to eight, larger pages first.
    static std::vector<int> pageTable(int n);
    // Every scene button of the "scenes" container, in document order.
    std::vector<vekSceneButton*> sceneButtons() const;
    std::vector<vekSceneButton*> pageButtons() const;

    void setApplication(vekApplication* app) { application = app; }
    void setRankLabel(int index, xuiLabel* label);
    void setSound(int index, xuiSFX* sound);
    void setArrows(xuiButton* left, xuiButton* right) {
        leftArrow = left;
        rightArrow = right;
    }
    xuiButton* getArrow(bool right) const { return right ? rightArrow : leftArrow; }
    void setIconOffset(int x, int y) {
        iconOffsetX = x;
        iconOffsetY = y;
    }
    void setText(int index, const std::wstring& text);
    int getState() const { return state; }
    int getPage() const { return page; }
    int getPageCount() const { return pageCount; }
    const std::vector<int>& getPageSizes() const { return pageSizes; }
    bool isStartBackground() const { return startBackground; }

private:
    xuiContainer* container(const std::wstring& containerId) const;
    xuiImage* background(const wchar_t* name, int number, xuiNode* within) const;
    void computePages(int n);
    void layoutPage(const std::wstring& groupId, bool fade);
    void layoutButton(vekSceneButton* button, xuiContainer* slot, bool fade);
    void hideLayouts();
    void updateArrows(bool show);
    bool unlimitedMode() const;

    vekApplication* application = nullptr;
    vekPlayerProfile* profile = nullptr;
    std::array<xuiLabel*, kRankCount> rankLabels{};
    std::array<std::wstring, kTextCount> texts;
    xuiSFX* titleSound = nullptr;
    xuiSFX* mapIconsSound = nullptr;
    xuiButton* leftArrow = nullptr;
    xuiButton* rightArrow = nullptr;
    xuiContainer* miniIcons = nullptr;
    std::vector<int> pageSizes;
    std::vector<vekSceneButton*> buttons;
    size_t pageBegin = 0, pageEnd = 0;
    int state = kIdle;
    int iconOffsetX = 0, iconOffsetY = 0;
    bool startBackground = true;
    int page = 0;
    int pageCount = 0;
};

}  // namespace vek
