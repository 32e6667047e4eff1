// A tool or any other object of the final room: clicked in the scene it comes into the hand,
// follows the mouse and is dropped on its target picture or its hit rectangle; a drop that
// does nothing sends it home. Its owner, the final puzzle, decides what each drop means.
#pragma once

#include <array>

#include "vekNodeKind.h"
#include "xuiImage.h"

namespace vek {

class vekFinalPuzzle;
class xuiContainer;
class xuiCursor;
class xuiSFX;
class xuiTexture;

enum vekFinalPuzzleObjectState : int {
    kObjectInScene = 0,
    kObjectInItemBox = 1,
    kObjectClickable = 2,
    kObjectInItemBoxClickable = 3,
    kObjectDragged = 4,
    kObjectReturning = 5,
    kObjectPlaced = 6,
    kObjectUsedUp = 8
};

class vekFinalPuzzleObject : public xuiImage {
public:
    enum Look { kItemBoxLook = 0, kDraggedLook = 1, kSceneLook = 2, kNoLook = 4 };
    static constexpr int kLookCount = 3;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr float kTargetFadeSeconds = 0.25f;

    explicit vekFinalPuzzleObject(int kind = vekKindFinalPuzzleObject);

    // A tool, a minefield cell or a silhouette object: each is one of these.
    static bool isOne(const xuiNode* node) {
        return node->isA(vekKindFinalPuzzleObject) || node->isA(vekKindFinalPuzzleMineObject) ||
               node->isA(vekKindFinalSilhouettePuzzleObject);
    }

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalPuzzleObject, {xuiKindControl, xuiKindImage});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;
    void onFrameAdvanced() override {}

    virtual bool applyCursor(xuiCursor* cursor);
    // Into the hand from the item box: the owner hears of it.
    virtual void pickUp();
    // Into the hand from the scene.
    virtual void startDrag();
    virtual void moveCentredTo(int x, int y);
    virtual bool handleDragEvent(const xuiEvent* ev);
    virtual bool handleItemBoxEvent(const xuiEvent* ev);
    virtual bool handleSceneEvent(const xuiEvent* ev);

    // Shows look n at the object's size, or nothing when the level gave no texture for it.
    void selectTexture(int n);
    // On a solid pixel of what it shows, within its bounds (parent coordinates).
    bool hits(int px, int py);
    // From where it is back to its home over the return time; the owner hears when it is there.
    void startReturn();
    // Hidden and out of play.
    void useUp();
    // Where it was taken from, so that it can go back there.
    void rememberPlace();

    void setOwner(vekFinalPuzzle* value) { owner = value; }
    vekFinalPuzzle* getOwner() const { return owner; }
    void setTarget(xuiImage* value) { target = value; }
    xuiImage* getTarget() const { return target; }
    void setPlacedSound(xuiSFX* value) { placedSound = value; }
    void playPlacedSound();
    int getState() const { return state; }
    void setState(int value) { state = value; }
    int getLook() const { return look; }
    void setLookTexture(int n, xuiTexture* texture);
    xuiTexture* getLookTexture(int n) const { return n >= 0 && n < kLookCount ? looks[n] : nullptr; }
    xuiContainer* getSavedParent() const { return savedParent; }
    int getSavedIndex() const { return savedIndex; }
    void setSavedPlace(xuiContainer* parent, int index) {
        savedParent = parent;
        savedIndex = index;
    }
    xuiPoint getHome() const { return home; }
    void setHome(xuiPoint value) { home = value; }
    xuiRect getSecondRect() const { return secondRect; }
    void setSecondRect(const xuiRect& value) { secondRect = value; }
    xuiRect getHitRect() const { return hitRect; }
    void setHitRect(const xuiRect& value) { hitRect = value; }
    bool hasHitRect() const { return hitRect.w > 0 && hitRect.h > 0; }
    float getValue() const { return value; }
    void setValue(float v) { value = v; }
    bool isDisabled() const { return disabled; }
    void setDisabled(bool on) { disabled = on; }
    bool isPlaceable() const { return placeable; }
    void setPlaceable(bool on) { placeable = on; }
    bool isDragging() const { return dragging; }
    void setDragging(bool on) { dragging = on; }
    bool isPlaced() const { return placed; }
    void setPlaced(bool on) { placed = on; }
    bool isUsedUp() const { return state == kObjectUsedUp; }
    bool isInItemBox() const { return inItemBox; }
    void setInItemBox(bool on) { inItemBox = on; }
    // Its place among the item box's children when it was taken out, to go back there.
    int getBoxIndex() const { return boxIndex; }
    void setBoxIndex(int index) { boxIndex = index; }

protected:
    // The press lies inside the target picture as the screen shows it.
    bool pressOnTarget(const xuiEvent* ev) const;
    // The point of the object's parent space on the screen.
    xuiPoint onScreen(int px, int py) const;

    vekFinalPuzzle* owner = nullptr;
    xuiImage* target = nullptr;
    xuiSFX* placedSound = nullptr;
    int state = kObjectInScene;
    int look = kNoLook;
    std::array<xuiTexture*, kLookCount> looks{};
    xuiContainer* savedParent = nullptr;
    int savedIndex = -1;
    xuiPoint moveStart, home;
    xuiRect secondRect, hitRect;
    float value = 0.0f;
    bool disabled = false, placeable = false, dragging = false, placed = false;
    bool inItemBox = false;
    int boxIndex = -1;
    float duration = 0.0f, elapsed = 0.0f;

private:
    void putOnTarget();
};

}  // namespace vek
