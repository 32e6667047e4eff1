/*
 * Keeps a scene button's separately placed pictures and labels in step with the button. Showing
 * the parts brings up the normal look and the first count, plus the lock when the button is
 * disabled. Showing the labels then measures caption and count and sets them side by side as one
 * centred line. Setting a picture gives it the button's own texture for that state.
 */
#include "vekOstrelSceneButton.h"

#include "vekApplication.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace vek {

namespace {

// The width of the label's text in its font, spacing included; 0 without a font.
int textWidth(const xuiLabel* label, bool withSpace) {
    const xuiFont* font = label ? label->getFont() : nullptr;
    if (!font) return 0;
    int width = 0;
    for (wchar_t c : label->getCaption()) width += font->getCharAdvance(c, true);
    if (withSpace) width += font->getCharAdvance(L' ', true);
    return width;
}

}  // namespace

void vekOstrelSceneButton::render(xuiRenderContext* ctx) { xuiButton::render(ctx); }

void vekOstrelSceneButton::showParts(bool show) {
    shownState = kNoStateShown;
    vekApplication::showDrawn(countLabels[0], show);
    vekApplication::showDrawn(images[kNormal], show);
    for (int group : {1, 2}) vekApplication::showDrawn(countLabels[group], false);
    for (xuiLabel* caption : captionLabels) vekApplication::showDrawn(caption, false);
    vekApplication::showDrawn(images[kRollover], false);
    vekApplication::showDrawn(images[kPressed], false);
    vekApplication::showDrawn(images[kLock], show && state == xuiButtonDisabled);
}

void vekOstrelSceneButton::showLabels(bool show, bool fade) {
    // Centring comes after the base call, so this placement of the labels is the last one.
    vekDaskellSceneButton::showLabels(show, fade);
    if (show) centreLine();
}

int vekOstrelSceneButton::lineStart(int boxWidth, int captionWidth, int countWidth, int home) {
    // Box 200, caption 80, count 20 and home 10 give 50 + 10 = 60. A line wider than its box gives
    // a start left of home.
    return static_cast<int>((boxWidth - captionWidth - countWidth) * 0.5) + home;
}

void vekOstrelSceneButton::centreLine() {
    xuiLabel* caption = captionLabels[0];
    if (!caption) return;
    // The caption is measured with a trailing space, which becomes the gap before the count.
    int wc = textWidth(caption, true);
    int wn = textWidth(countLabels[0], false);
    // Starts from homeX, not from the label's current x, which the loop below overwrites; repeated
    // calls therefore do not drift.
    int x = lineStart(caption->bounds().w, wc, wn, homeX);
    int captionY = caption->bounds().y;
    for (xuiLabel* label : captionLabels)
        if (label) label->setPosition(x, captionY);
    if (!countLabels[0]) return;
    int countY = countLabels[0]->bounds().y;
    for (xuiLabel* label : countLabels)
        if (label) label->setPosition(x + wc, countY);
}

void vekOstrelSceneButton::setAlpha(float value) {
    setPartsAlpha(value);
    alpha = value;
    invalidate();
}

void vekOstrelSceneButton::setImage(int index, xuiImage* picture) {
    if (!validPicture(index) || !picture) return;
    // The lock picture takes the disabled texture; other indexes serve as state numbers directly.
    xuiTexture* texture = getStateTexture(index == kLock ? xuiButtonDisabled : index);
    if (!texture) return;
    picture->setTexture(texture);
    // The frame size read below depends on the new texture and its frame count, so both are set
    // first.
    picture->updateFrameCount();
    xuiRect at = picture->bounds();
    picture->setBounds(at.x, at.y, picture->getFrameWidth(), picture->getFrameHeight(), true);
    picture->invalidate();
    images[index] = picture;
}

}  // namespace vek
