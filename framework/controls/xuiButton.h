// A push button with five looks; a release inside it clicks, and the click is delivered in the
// update after the released look has been drawn once.
#pragma once

#include <array>
#include <string>

#include "xuiButtonState.h"
#include "xuiControl.h"

namespace vek {

class xuiCursor;
class xuiFont;
class xuiSFX;
class xuiTexture;

class xuiButton : public xuiControl {
public:
    enum Sound { kClickSound = 0, kRolloverSound = 1 };
    static constexpr float kDisabledTextAlpha = 0.6f;

    explicit xuiButton(int kind = xuiKindButton);

    bool handleEvent(const xuiEvent* ev) override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    virtual void setState(int value);
    // Lets the button choose the pointer shape under the mouse; answers whether it did.
    virtual bool applyCursor(xuiCursor* cursor);
    // The button's action, run in the update after a click.
    virtual void onClick();

    int getState() const { return state; }
    void setAlpha(float value);
    float getAlpha() const { return alpha; }
    void setCaption(std::wstring text);
    const std::wstring& getCaption() const { return caption; }
    void setCaptionOffset(int dx, int dy);
    xuiPoint getCaptionOffset() const { return captionOffset; }
    // index below xuiButtonStateCount; others are ignored
    void setStateTexture(int index, xuiTexture* texture);
    xuiTexture* getStateTexture(int index) const;
    void setStateOffset(int index, int dx, int dy);
    xuiPoint getStateOffset(int index) const;
    void setStateFont(int index, xuiFont* font);
    xuiFont* getStateFont(int index) const;
    void setDefaultFont(xuiFont* font) { defaultFont = font; }
    xuiFont* getDefaultFont() const { return defaultFont; }
    void setTextAlpha(float value);
    float getTextAlpha() const { return textAlpha; }
    // index kClickSound or kRolloverSound
    void setSound(int index, xuiSFX* sound);
    xuiSFX* getSound(int index) const;

    bool isClickPending() const { return clickPending; }
    bool isClickDeliverable() const { return clickDeliverable; }

    void setFadeDelay(float seconds) { fadeDelay = seconds; }
    float getFadeDelay() const { return fadeDelay; }
    void setFade(float startAlpha, float endAlpha, float duration) {
        fadeStartAlpha = startAlpha;
        fadeEndAlpha = endAlpha;
        fadeDuration = duration;
        fadeElapsed = 0.0f;
    }

protected:
    bool handleMotion(const xuiEvent& ev, bool inside);
    bool handleButtonDown(bool inside);
    bool handleButtonUp(bool inside);
    static bool isValidState(int index) { return index >= 0 && index < xuiButtonStateCount; }

    std::wstring caption;
    int state = xuiButtonNormal;
    xuiSFX* clickSound = nullptr;
    xuiSFX* rolloverSound = nullptr;
    std::array<xuiTexture*, xuiButtonStateCount> stateTextures{};
    xuiPoint captionOffset;
    float fadeDelay = 0.0f;
    float alpha = 1.0f;
    float fadeStartAlpha = 1.0f, fadeEndAlpha = 1.0f;
    float fadeDuration = 0.0f, fadeElapsed = 0.0f;
    float textAlpha = 1.0f;
    bool clickPending = false;
    bool clickDeliverable = false;
    xuiFont* defaultFont = nullptr;
    std::array<xuiFont*, xuiButtonStateCount> stateFonts{};
    std::array<xuiPoint, xuiButtonStateCount> stateOffsets{};
};

}  // namespace vek
