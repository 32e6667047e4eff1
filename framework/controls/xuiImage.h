// A picture or one frame of a sprite sheet: frame animation, timed fades, rotated and scaled
// copies made by the display library, and pixel-exact hit tests.
#pragma once

#include "xuiControl.h"
#include "xuiImagePlayType.h"

namespace vek {

class xuiTexture;

class xuiImage : public xuiControl {
public:
    // The index that asks for a frame drawn at random.
    static constexpr int kRandomFrame = -1;
    // Cycles left for an animation that never ends.
    static constexpr int kEndless = -1;

    explicit xuiImage(int kind = xuiKindImage);
    // The copy shares the texture and wraps the same transformed picture in its own texture.
    xuiImage(const xuiImage& other);
    xuiImage& operator=(const xuiImage&) = delete;
    ~xuiImage() override;

    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // Called when an animation cycle ends.
    virtual void onAnimationCycle();
    // Called after each frame step while the animation runs.
    virtual void onFrameAdvanced();

    void setTexture(xuiTexture* value);
    xuiTexture* getTexture() const { return texture; }
    xuiTexture* getTransformed() const { return transformed; }
    void setFrameSize(int width, int height);
    void setFrameOrigin(int originX, int originY);
    void updateFrameCount();
    int getFrameCount() const { return frameCount; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int getFrameOriginX() const { return frameOriginX; }
    int getFrameOriginY() const { return frameOriginY; }

    // kRandomFrame picks one of the frames at random.
    void setFrame(int index);
    int getFrame() const { return frame; }
    void setPlayCount(int count) { playCount = count; }
    int getPlayCount() const { return playCount; }
    void setFrameDuration(float seconds) { frameDuration = seconds; }
    float getFrameDuration() const { return frameDuration; }
    void setPlayType(int type) { playType = type; }
    int getPlayType() const { return playType; }
    void setBackward(bool on) { backward = on ? 1 : 0; }
    bool isBackward() const { return backward != 0; }

    // Clamped to 0..1; also sets the opacity byte of the (shared) texture.
    void setAlpha(float value);
    float getAlpha() const { return alpha; }
    void fadeTo(float target, float duration, float delay);
    float getTargetAlpha() const { return targetAlpha; }
    float getFadeDuration() const { return fadeDuration; }
    float getFadeDelay() const { return fadeDelay; }

    // Applies the angle together with the scale fields, remaking the transformed copy.
    void setAngle(float degrees);
    float getAngle() const { return angle; }
    void setScale(float sx, float sy) {
        scaleX = sx;
        scaleY = sy;
    }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }

    // (px, py) in parent coordinates: inside the bounds and on a pixel that is not transparent.
    bool hitTest(int px, int py);
    bool hitTestInRect(const xuiRect& r, int px, int py) const;
    int getTextureWidth() const;
    int getTextureHeight() const;

protected:
    void stepFrame();
    bool usesTransformed() const;
    void dropTransformed();

    xuiTexture* transformed = nullptr;  // owned
    xuiTexture* texture = nullptr;      // not owned
    float alpha = 1.0f;
    float targetAlpha = 1.0f;
    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeDelay = 0.0f;
    float frameDuration = 0.0f;
    float frameTimer = 0.0f;
    float angle = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    int frameOriginX = 0, frameOriginY = 0;
    int frameWidth = 0, frameHeight = 0;
    int frameCount = 0;
    int playCount = kEndless;
    int frame = 0;
    int backward = 0;
    int playType = xuiPlayRepeat;

private:
    void updateFade(float dt);
    void updateAnimation(float dt);
    void wrapRepeat();
    void wrapBounce();
    void wrapSingleShot();
    void countCycle();
    void reportSheetTooNarrow();

    bool sheetReported = false;  // each image tells of a sheet narrower than its frames once
};

}  // namespace vek
