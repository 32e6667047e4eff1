// Spot the difference: two versions of a picture side by side, one twin of each chosen
// difference shown on a side drawn at random. A click on either picture, mirrored onto the
// other by the crosshair, finds a difference or counts as a miss; the round is kept in the
// player's profile so that a location left half-way resumes as it was.
#pragma once

#include <string>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekEyeSpyAnimation;
class vekScore;
class vekSpotDiffObject;
class vekSpotDiffObjects;
class xuiImage;
class xuiSFX;

class vekSpotDiffGame : public xuiContainer {
public:
    enum Layout { kLayoutLeft = 0, kLayoutRight = 1, kLayoutRandom = 2 };
    static constexpr int kPlayTop = 37, kPlayBottom = 578, kPlayRight = 800;
    static constexpr int kCrosshairHalf = 32;

    vekSpotDiffGame();

    bool isA(int kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    void findAnimations();
    void setSceneName(const std::wstring& name);
    const std::wstring& getSceneName() const { return sceneName; }
    void setup(int count, int layoutChoice);
    // A saved round: entries "id:left,1" (the shown twin's side, and whether it was found).
    void restore(const std::vector<std::wstring>& entries, int layoutChoice);
    int countRemaining() const;
    void showHint();
    void clear();

    void setApplication(vekApplication* app) { application = app; }
    vekApplication* getApplication() const { return application; }
    void setContent(vekSpotDiffObjects* value) { content = value; }
    vekSpotDiffObjects* getContent() const { return content; }
    void setSounds(xuiSFX* door, xuiSFX* found, xuiSFX* notFound) {
        doorSound = door;
        foundSound = found;
        notFoundSound = notFound;
    }
    void setClock(xuiNode* value) { clock = value; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setPlaying(int value) { playing = value; }
    int getPlaying() const { return playing; }

    const std::vector<vekSpotDiffObject*>& getObjects() const { return objects; }
    int getLayout() const { return layout; }
    int getPairCount() const { return pairCount; }
    int getTotal() const { return total; }
    size_t getAnimationCount() const { return animations.size(); }
    bool isHintShowing() const { return hintShowing; }
    xuiImage* getCrosshair() const { return crosshair; }
    int getMirrorOffset() const { return mirrorOffset; }
    int getSplit() const { return split; }

private:
    bool openLayout(int layoutChoice, xuiContainer*& leftSide, xuiContainer*& rightSide);
    void dress(xuiContainer* leftSide, xuiContainer* rightSide);
    void placeCrosshair(int x, int y);
    bool onPanelButton(int x, int y) const;
    void playSuccess(const xuiRect& r);
    void playWrong(int x, int y);
    bool addCopy(vekEyeSpyAnimation* templ, int centreX, int centreY, xuiSFX* sound);
    void sweepAnimations();
    void deleteAnimations();

    vekApplication* application = nullptr;
    vekSpotDiffObjects* content = nullptr;  // the level's; not owned
    std::vector<vekSpotDiffObject*> objects;
    std::vector<vekEyeSpyAnimation*> animations;  // owned copies now playing
    xuiImage* crosshair = nullptr;
    vekEyeSpyAnimation* hintAnimation = nullptr;
    vekEyeSpyAnimation* successTemplate = nullptr;
    vekEyeSpyAnimation* wrongTemplate = nullptr;
    xuiImage* foregroundLeft = nullptr;
    xuiImage* foregroundRight = nullptr;
    xuiSFX* doorSound = nullptr;  // named by the element; no door opens here
    xuiSFX* foundSound = nullptr;
    xuiSFX* notFoundSound = nullptr;
    xuiNode* clock = nullptr;  // named by the element; the game keeps no time of its own
    vekScore* scoreKeeper = nullptr;
    int playing = 1;
    int layout = kLayoutLeft;
    int pairCount = 0;
    int total = 0;
    int mirrorOffset = 0;
    int split = 0;
    bool donePending = false;
    bool hintShowing = false;
    std::wstring sceneName;
};

}  // namespace vek
