/*
 * Draws a texture, or one cell of it, and changes the cell and the opacity over time. update()
 * runs the fade and then the frame timer, whose steps move the frame number and leave it to the
 * wrap method of the play type to bring it back into range; render() turns that number into a
 * place on the sheet. Turning and scaling happen in setAngle(), which keeps the result as a
 * second, owned texture. Opacity is written to the texture itself, so images that share one also
 * share its opacity.
 */
#include "xuiImage.h"

#include <algorithm>

#include "ContentProblems.h"
#include "Random.h"
#include "SafeCast.h"
#include "gf.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr float kFullTurn = 360.0f;
constexpr int kSmoothTransform = 1;
// The frame time never exceeds a tenth of a second; more steps than this in one update only
// come from a nonsensical frame duration, and would otherwise stall the frame.
constexpr int kMaxFrameStepsPerUpdate = 1000;

int alphaByte(float alpha) { return clampedInt(alpha * 255.0, 0, 255); }

}  // namespace

xuiImage::xuiImage(int kind) : xuiControl(kind) {}

// The copy gets a wrapper of its own because each destructor deletes the one it holds; a shared
// pointer would be deleted twice. The frame timer restarts, so the current frame gets its full
// duration.
xuiImage::xuiImage(const xuiImage& other)
    : xuiControl(other),
      transformed(other.transformed ? new xuiTexture(other.transformed->getTexture()) : nullptr),
      texture(other.texture),
      alpha(other.alpha),
      targetAlpha(other.targetAlpha),
      fadeDuration(other.fadeDuration),
      fadeElapsed(other.fadeElapsed),
      fadeDelay(other.fadeDelay),
      frameDuration(other.frameDuration),
      frameTimer(0.0f),
      angle(other.angle),
      scaleX(other.scaleX),
      scaleY(other.scaleY),
      frameOriginX(other.frameOriginX),
      frameOriginY(other.frameOriginY),
      frameWidth(other.frameWidth),
      frameHeight(other.frameHeight),
      frameCount(other.frameCount),
      playCount(other.playCount),
      frame(other.frame),
      backward(other.backward),
      playType(other.playType) {}

xuiImage::~xuiImage() { delete transformed; }

void xuiImage::onAnimationCycle() {}

void xuiImage::onFrameAdvanced() {}

void xuiImage::setTexture(xuiTexture* value) {
    texture = value;
    updateFrameCount();
    invalidate();
}

void xuiImage::setFrameSize(int width, int height) {
    frameWidth = width;
    frameHeight = height;
    updateFrameCount();
    invalidate();
}

void xuiImage::setFrameOrigin(int originX, int originY) {
    frameOriginX = originX;
    frameOriginY = originY;
    invalidate();
}

// Counts whole cells only: a 256 by 128 sheet with 64 by 64 frames and no origin gives 4 * 2 = 8.
// A frame size that is not positive is overwritten with the texture's size, so a plain picture
// becomes one frame. A count of 0 keeps the animation still.
void xuiImage::updateFrameCount() {
    frameCount = 0;
    if (!texture) return;
    if (frameWidth <= 0 || frameHeight <= 0) {
        frameWidth = texture->getWidth();
        frameHeight = texture->getHeight();
        if (frameWidth <= 0 || frameHeight <= 0) return;
    }
    frameCount = ((texture->getWidth() - frameOriginX) / frameWidth) *
                 ((texture->getHeight() - frameOriginY) / frameHeight);
}

void xuiImage::setFrame(int index) {
    if (index == kRandomFrame) {
        // An image without frames has only its first one to show.
        index = 0;
        if (frameCount > 0) {
            float draw = static_cast<float>(randomInt()) / static_cast<float>(kRandomMax);
            // The draw can be exactly 1, which for 8 frames would give index 8; the minimum makes
            // it 7.
            index = std::min(static_cast<int>(draw * static_cast<float>(frameCount)), frameCount - 1);
        }
    }
    frame = index;
    invalidate();
}

void xuiImage::setAlpha(float value) {
    if (value != alpha) invalidate();
    alpha = std::clamp(value, 0.0f, 1.0f);
    if (texture) texture->setAlpha(alphaByte(alpha));
    if (transformed) transformed->setAlpha(alphaByte(alpha));
}

void xuiImage::fadeTo(float target, float duration, float delay) {
    targetAlpha = target;
    fadeDuration = duration;
    fadeDelay = delay;
    fadeElapsed = 0.0f;
}

void xuiImage::dropTransformed() {
    delete transformed;
    transformed = nullptr;
}

// The copy is built from the texture and scale held at this moment, so setTexture() and setScale()
// have to come before this call. If the library returns no picture, the pointer stays null and
// render() draws nothing while a turn or scale is in force.
void xuiImage::setAngle(float degrees) {
    angle = degrees;
    dropTransformed();
    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
    if (angle == 0.0f && !scaled) return;
    gfTexture* picture = texture ? texture->getTexture() : nullptr;
    if (!picture) return;
    gfTexture* made = nullptr;
    if (angle != 0.0f && scaled)
        made = gfSDLTransformTexture(picture, angle, scaleX, scaleY, kSmoothTransform);
    else if (angle != 0.0f)
        made = gfSDLRotateTexture(picture, angle, kSmoothTransform);
    else
        made = gfSDLScaleTexture(picture, scaleX, scaleY, kSmoothTransform);
    if (made) transformed = new xuiTexture(made);
}

bool xuiImage::usesTransformed() const {
    return (angle != 0.0f && angle != kFullTurn) || scaleX != 1.0f || scaleY != 1.0f;
}

bool xuiImage::hitTest(int px, int py) { return hitTestInRect(bounds(), px, py); }

bool xuiImage::hitTestInRect(const xuiRect& r, int px, int py) const {
    if (!r.containsPoint(px, py)) return false;
    const xuiTexture* picture = transformed ? transformed : texture;
    return picture && picture->getPixelAlpha(px - r.x, py - r.y) != 0;
}

int xuiImage::getTextureWidth() const {
    const xuiTexture* picture = transformed ? transformed : texture;
    return picture ? picture->getWidth() : 0;
}

int xuiImage::getTextureHeight() const {
    const xuiTexture* picture = transformed ? transformed : texture;
    return picture ? picture->getHeight() : 0;
}

void xuiImage::update(float dt) {
    if (fadeDuration > 0.0f) {
        fadeDelay -= dt;
        // The wait holds back the frame animation as well as the fade.
        if (fadeDelay > 0.0f) return;
        updateFade(dt);
    }
    updateAnimation(dt);
}

void xuiImage::updateFade(float dt) {
    fadeDelay = 0.0f;
    fadeElapsed += dt;
    if (fadeElapsed >= fadeDuration) {
        float target = targetAlpha;
        fadeDuration = fadeElapsed = 0.0f;
        setAlpha(target);
        return;
    }
    // Each step starts from the current opacity, not from the one the fade began with, so the
    // change is not linear: from 1 to 0 over 1 second, updates of 0.25 give 0.75, 0.375, about
    // 0.094, then 0.
    setAlpha(alpha + (fadeElapsed / fadeDuration) * (targetAlpha - alpha));
}

void xuiImage::updateAnimation(float dt) {
    if (frameCount <= 0 || frameDuration <= 0.0f) return;
    frameTimer += dt;
    // Time left over is kept: at 0.04 per frame, a first update of 0.1 steps twice and leaves
    // 0.02. The cap also ends the loop if a hook called from stepFrame() sets the duration to
    // zero.
    for (int steps = 0; frameTimer >= frameDuration; ++steps) {
        if (steps == kMaxFrameStepsPerUpdate) {
            frameTimer = 0.0f;
            break;
        }
        frameTimer -= frameDuration;
        stepFrame();
    }
}

void xuiImage::stepFrame() {
    if (frameCount <= 1 || playType == xuiPlayStopped) return;
    frame += backward ? -1 : 1;
    switch (playType) {
        case xuiPlayRepeat: wrapRepeat(); break;
        case xuiPlayBounce: wrapBounce(); break;
        case xuiPlaySingleShot: wrapSingleShot(); break;
        default: break;
    }
    // A wrap can stop the animation, so the type is read again; the step that ends it does not
    // reach onFrameAdvanced().
    if (playType != xuiPlayStopped) onFrameAdvanced();
    invalidate();
}

void xuiImage::countCycle() {
    if (playCount == kEndless) return;
    if (--playCount <= 0) playType = xuiPlayStopped;
}

void xuiImage::wrapRepeat() {
    if (frame < frameCount && frame >= 0) return;
    onAnimationCycle();
    frame = frame >= frameCount ? 0 : frameCount - 1;
    countCycle();
}

// Each end reached counts as one, so a play count of 2 is a run there and back. The end frame
// shows for two steps: 3 frames give 0, 1, 2, 2, 1, 0, 0. The cycle hook runs only when the count
// is used up, not in an endless bounce.
void xuiImage::wrapBounce() {
    if (frame < frameCount && frame >= 0) return;
    if (frame >= frameCount) {
        frame = frameCount - 1;
        backward = 1;
    } else {
        frame = 0;
        backward = 0;
    }
    if (playCount == kEndless) return;
    if (--playCount <= 0) {
        onAnimationCycle();
        playType = xuiPlayStopped;
    }
}

void xuiImage::wrapSingleShot() {
    if (frame < frameCount && frame >= 0) return;
    // The hook runs before the frame and type are set, so values it gives them are overwritten.
    onAnimationCycle();
    frame = backward ? 0 : frameCount - 1;
    playType = xuiPlayStopped;
}

// A picture that never loaded was told of with its document; one narrower than a frame is told
// of here, the first time it would be drawn.
void xuiImage::reportSheetTooNarrow() {
    if (sheetReported || !texture->getTexture()) return;
    sheetReported = true;
    std::wstring picture = texture->getSourceFile().empty() ? L"its picture" : L"its picture \"" + texture->getSourceFile() + L"\"";
    if (!texture->getSourceDocument().empty()) picture += L" of the document \"" + texture->getSourceDocument() + L"\"";
    reportProblemOnce(L"The image \"" + getId() + L"\" cannot show " + picture + L": its frames are " +
                      std::to_wstring(frameWidth) + L" pixels wide, the picture " + std::to_wstring(texture->getWidth()) +
                      L"; it is not drawn.");
}

void xuiImage::render(xuiRenderContext* ctx) {
    if (!ctx || !texture || frameWidth < 1 || frameHeight < 1) return;
    const int perRow = texture->getWidth() / frameWidth;
    // The frame number is divided by this count below, so zero must not get through.
    if (perRow < 1) {
        reportSheetTooNarrow();
        return;
    }
    // Frames are numbered along the rows: with 4 frames of 64 by 64 per row, frame 5 is row 1,
    // column 1, at (64, 64) plus the origin.
    const int row = frame / perRow, column = frame % perRow;
    const xuiRect b = bounds();
    // A frame number far past the sheet must not overflow the source position.
    const int sourceX = clampedInt(double(column) * frameWidth + frameOriginX, -kCoordinateLimit, kCoordinateLimit);
    const int sourceY = clampedInt(double(row) * frameHeight + frameOriginY, -kCoordinateLimit, kCoordinateLimit);
    if (usesTransformed()) {
        if (!transformed) return;
        ctx->drawTexture({sourceX, sourceY, transformed->getWidth(), transformed->getHeight()},
                         transformed, b.x + frameOriginX, b.y + frameOriginY);
        return;
    }
    ctx->drawTexture({sourceX, sourceY, frameWidth - frameOriginX, frameHeight}, texture,
                     b.x + frameOriginX, b.y + frameOriginY);
}

}  // namespace vek
