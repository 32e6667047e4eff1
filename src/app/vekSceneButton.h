// A place on the map: a hidden-object scene of the current level or a location of an unlimited
// mode. It shows how many objects are left there, can be locked, fades in with the map's reveal
// and on a click asks the application to play its place.
#pragma once

#include <array>
#include <string>

#include "xuiButton.h"

namespace vek {

class vekApplication;
class xuiImage;
class xuiLabel;

class vekSceneButton : public xuiButton {
public:
    // The label groups: state 0 and 4, state 1, states 2 and 3.
    static constexpr int kLabelGroups = 3;
    static constexpr int kNoStateShown = 5;

    vekSceneButton();

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;
    void onClick() override;

    virtual bool isNamed(const std::wstring& text) const;
    virtual void setCount(int n);
    virtual void showParts(bool show);
    virtual void showLabels(bool show, bool fade);
    virtual void setLocked(bool locked);
    virtual void reserved() {}
    virtual void setAlpha(float value);
    // Fades from nothing to full over the duration, after the delay.
    virtual void startFade(float duration, float delay);
    virtual xuiImage* image(int index) const;
    virtual void setImage(int index, xuiImage* image);

    void setApplication(vekApplication* app) { application = app; }
    void setCountLabel(int group, xuiLabel* label);
    xuiLabel* getCountLabel(int group) const;
    void setCaptionLabel(int group, xuiLabel* label);
    xuiLabel* getCaptionLabel(int group) const;
    void setHome(int x, int y) {
        homeX = x;
        homeY = y;
    }
    xuiPoint getHome() const { return {homeX, homeY}; }
    void setDrawOffset(int x, int y) {
        drawOffsetX = x;
        drawOffsetY = y;
    }
    xuiPoint getDrawOffset() const { return {drawOffsetX, drawOffsetY}; }
    int getShownState() const { return shownState; }
    float getFadeDuration() const { return fadeDuration; }

    std::wstring sceneName;
    int count = 10;

protected:
    // Hands a pending click to onClick once the released look has been drawn.
    void deliverClick();

    vekApplication* application = nullptr;
    std::array<xuiLabel*, kLabelGroups> countLabels{};
    std::array<xuiLabel*, kLabelGroups> captionLabels{};
    int homeX = 0, homeY = 0;
    int drawOffsetX = 0, drawOffsetY = 0;
    int labelsLaidOut = 0;
    int shownState = kNoStateShown;
};

}  // namespace vek
