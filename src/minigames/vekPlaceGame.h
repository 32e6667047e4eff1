// Place objects: copies of the objects missing from two pictures wait in a tray; each one
// dropped within 5 pixels of its place goes back into its picture with points and a success
// animation on both pictures, any other drop sends it flying back. An empty tray wins.
#pragma once

#include <string>
#include <vector>

#include "vekLevelProblems.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekEyeSpyAnimation;
class vekPlaceGameObject;
class vekPlaceGameObjects;
class vekScore;
class xuiImage;
class xuiSFX;

enum vekPlaceGameState : int { kPlaceIdle = 0, kPlacePlaying = 2, kPlaceHolding = 3, kPlaceFinishing = 4 };

class vekPlaceGame : public xuiContainer {
public:
    enum Sound { kPickupSound = 0, kPlacedSound = 1, kMisplacedSound = 2, kDoorSound = 3, kSoundCount = 4 };
    static constexpr int kDropMargin = 5;
    // How far the pointer moves between press and release before the release drops a copy.
    static constexpr int kDragDistance = 4;
    static constexpr int kSlotBase = 493;
    static constexpr int kSeamY = 43;
    // The tray of a level: ten slots over its width less 30, the height less 60 for each.
    static constexpr int kMinTrayWidth = 40;
    static constexpr int kMinTrayHeight = 61;

    vekPlaceGame();
    ~vekPlaceGame() override;

    bool isA(int kind) const override {
        return answersKind(kind, vekKindPlaceGame, {xuiKindControl, xuiKindContainer});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    // The animation templates and the tray image "pog_trayarea", below the game's first child.
    void findAnimations();
    // Up to count twins lose one of their pair to the tray. A level with nothing to place, or a
    // screen without a usable tray, is reported and counts as won at once.
    void setup(int count);
    void clear();
    void showHint();

    void setApplication(vekApplication* value) { application = value; }
    void setContent(vekPlaceGameObjects* value) { content = value; }
    vekPlaceGameObjects* getContent() const { return content; }
    void setSound(int index, xuiSFX* sound);
    void setClock(xuiNode* node) { clock = node; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    int getState() const { return state; }
    int getTotal() const { return total; }
    int getSlotWidth() const { return slotWidth; }
    int getSlotHeight() const { return slotHeight; }
    bool isHintShowing() const { return hintShowing; }
    xuiImage* getTrayArea() const { return trayArea; }
    const std::vector<vekPlaceGameObject*>& getCopies() const { return copies; }
    const std::vector<vekPlaceGameObject*>& getShown() const { return shown; }
    vekPlaceGameObject* getHeld() const { return held; }
    size_t getAnimationCount() const { return animations.size(); }
    vekEyeSpyAnimation* getHintAnimation() const { return hintAnimation; }
    vekLevelProblems& getProblems() { return problems; }

private:
    xuiNode* below(const wchar_t* id, int kind) const;
    bool hasUsableTray() const;
    // The indexes of the twins: child k of the left side and child k of the right side, where
    // both are objects.
    std::vector<int> findTwins(xuiContainer* leftSide, xuiContainer* rightSide);
    void chooseCopies(xuiContainer* leftSide, xuiContainer* rightSide, std::vector<int>& twins, int count);
    void showPictures(xuiContainer* leftSide, xuiContainer* rightSide);
    void placeSeams();
    void fillTray();
    void layoutTray(int used, int width);
    void nothingToPlace(const std::wstring& reason);
    bool pick(int x, int y);
    bool isDrag(int x, int y) const;
    void drop(int x, int y);
    void place(vekPlaceGameObject* copy);
    void playSuccess(const xuiRect& r);
    void playSound(int index);
    void freeAnimations(bool onlyDone);

    vekApplication* application = nullptr;
    vekPlaceGameObjects* content = nullptr;
    std::vector<vekPlaceGameObject*> copies;  // owned
    std::vector<vekPlaceGameObject*> shown;
    vekPlaceGameObject* held = nullptr;
    int pressX = 0, pressY = 0;  // where the held copy was picked up
    std::vector<vekEyeSpyAnimation*> animations;  // owned, drawn by the wrong template's parent
    vekEyeSpyAnimation* hintAnimation = nullptr;
    vekEyeSpyAnimation* successTemplate = nullptr;
    vekEyeSpyAnimation* wrongTemplate = nullptr;
    xuiImage* trayArea = nullptr;
    xuiImage* leftSide = nullptr;
    xuiImage* leftSeam = nullptr;
    xuiImage* rightSide = nullptr;
    xuiImage* rightSeam = nullptr;
    xuiSFX* sounds[kSoundCount] = {};
    xuiNode* clock = nullptr;
    vekScore* scoreKeeper = nullptr;
    int state = kPlaceIdle;
    int total = 0;
    int slotWidth = 0, slotHeight = 0;
    bool hintShowing = false;
    vekLevelProblems problems;
};

}  // namespace vek
