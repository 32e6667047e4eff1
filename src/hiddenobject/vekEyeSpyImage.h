// A pickable item of a hidden-object scene: drawn in the scene picture, lifted above it when
// found, pulsing twice and vanishing before it tells its find-list entry.
#pragma once

#include "xuiImage.h"
#include "xuiPoint.h"

namespace vek {

class vekEyeSpyArea;
class vekEyeSpySet;
class xuiContainer;

class vekEyeSpyImage : public xuiImage {
public:
    enum FoundState { kNotFound = 0, kGrowing = 1, kShrinking = 2, kVanishing = 4 };
    static constexpr float kPulseScale = 1.4f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kVanishSeconds = 0.5f;
    static constexpr int kPulses = 2;

    vekEyeSpyImage();
    ~vekEyeSpyImage() override;

    bool isA(int kind) const override;
    // The area does the picking; the item never takes a press itself.
    bool handleEvent(const xuiEvent* ev) override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    virtual void setCollected(bool value);
    virtual void onPicked(vekEyeSpyArea* area);

    // Back into the container it was lifted out of, at its place there (as the last child).
    void returnToContainer();
    // A fresh start of the scene: visible again at its first place and index.
    void resetFound();

    bool isPicked() const { return picked; }
    void setPicked(bool value) { picked = value; }
    bool isCollected() const { return collected; }
    bool isClue() const { return clue; }
    void setClue(bool value) { clue = value; }
    vekEyeSpySet* getEntry() const { return entry; }
    void setEntry(vekEyeSpySet* value) { entry = value; }
    int getFoundState() const { return foundState; }
    float getScale() const { return scale; }
    float getDrawAlpha() const { return drawAlpha; }
    void setDrawAlpha(float value) { drawAlpha = value; }
    xuiContainer* getHomeContainer() const { return homeContainer; }
    int getHomeIndex() const { return homeIndex; }

protected:
    explicit vekEyeSpyImage(int kind);

    // Takes the item out of its container into the area, keeping its place on the screen (the
    // move itself waits for the end of the pass). False when its parent is no container.
    bool liftInto(vekEyeSpyArea* area);
    void applyScale(float sx, float sy);
    // The unscaled picture's size.
    int baseWidth() const;
    int baseHeight() const;

    xuiContainer* homeContainer = nullptr;
    xuiPoint homePosition;  // its position inside homeContainer
    int savedX = 0, savedY = 0;  // in the area's space while lifted
    int targetX = 0, targetY = 0, targetW = 0, targetH = 0;
    bool picked = false;
    bool collected = false;
    bool clue = false;
    int pulseCount = 0;
    int homeIndex = -1;
    float phaseDuration = 0.0f;
    float elapsed = 0.0f;
    float drawAlpha = 1.0f;
    float scale = 1.0f, startScale = 1.0f, targetScale = 0.1f, step = 0.0f;
    int foundState = kNotFound;
    vekEyeSpySet* entry = nullptr;

private:
    void updateFound();
    void finishFound();
};

}  // namespace vek
