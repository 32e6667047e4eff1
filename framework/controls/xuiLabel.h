// A line or block of text in a bitmap font, aligned in its rectangle, with a timed fade.
#pragma once

#include <string>

#include "xuiControl.h"
#include "xuiHAlign.h"
#include "xuiVAlign.h"

namespace vek {

class xuiFont;

class xuiLabel : public xuiControl {
public:
    xuiLabel();
    xuiLabel(const xuiLabel& other) = default;
    xuiLabel& operator=(const xuiLabel& other);

    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // The caption may hold the line breaks of the text renderer.
    void setCaption(std::wstring text);
    const std::wstring& getCaption() const { return caption; }
    void setFont(xuiFont* value);
    xuiFont* getFont() const { return font; }
    void setHAlign(int value);
    int getHAlign() const { return hAlign; }
    void setVAlign(int value);
    int getVAlign() const { return vAlign; }

    void setAlpha(float value);
    float getAlpha() const { return alpha; }
    // Nothing when the label already has the target opacity.
    void fadeTo(float target, float duration, float delay);
    bool isFadeDone() const { return fadeDone; }
    float getTargetAlpha() const { return targetAlpha; }
    float getFadeDuration() const { return fadeDuration; }

private:
    std::wstring caption;
    xuiFont* font = nullptr;  // not owned
    int hAlign = xuiAlignLeft;
    int vAlign = xuiVAlignMiddle;
    float alpha = 1.0f;
    float targetAlpha = 1.0f;
    float fadeDuration = 0.0f;
    float fadeDelay = 0.0f;
    float fadeElapsed = 0.0f;
    bool fadeDone = true;
};

}  // namespace vek
