// The level clock: counts the time spent on a level, shows the time left (or, in the unlimited
// mode, the time spent), and tells the application of its warnings and of the time running out.
#pragma once

#include <string>

#include "xuiControl.h"
#include "xuiLabel.h"

namespace vek {

class vekApplication;
class xuiFont;

class vekClock : public xuiControl {
public:
    static constexpr float kDefaultLimit = 600.0f;
    // The warnings, by whole seconds left.
    static constexpr int kFirstWarning = 180;
    static constexpr int kSecondWarning = 120;
    static constexpr int kThirdWarning = 60;
    static constexpr int kLastWarning = 10;

    vekClock();

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // "hh:mm:ss" of the whole seconds, never below zero.
    static std::wstring formatTime(int seconds);
    // The text the clock shows now.
    std::wstring shownText() const;

    void setApplication(vekApplication* app) { application = app; }
    void setElapsed(float seconds);
    float getElapsed() const { return elapsed; }
    void setLimit(float seconds) { limit = seconds; }
    float getLimit() const { return limit; }
    void setDeadline(float seconds) { deadline = seconds; }
    float getDeadline() const { return deadline; }
    void setRelaxed(bool value) { relaxed = value; }
    bool isRelaxed() const { return relaxed; }
    void setLabelFont(xuiFont* font) { label.setFont(font); }
    void setCaption(const std::wstring& text) { caption = text; }

private:
    bool unlimitedMode() const;
    void checkTime(float t);

    vekApplication* application = nullptr;
    float elapsed = 0.0f;
    float limit = kDefaultLimit;
    float deadline = 0.0f;
    bool relaxed = false;
    xuiLabel label;
    std::wstring caption;
};

}  // namespace vek
