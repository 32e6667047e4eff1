// The final room: tools used on each other in a fixed chain (keys open the fuse box, four fuses
// light the mine light, the oil can frees the brake, three gears and a wheel go in, the crowbar
// pries off the boards) and a minefield map walked cell by cell along a hidden safe path. When
// everything is done the finale's points are added, the story ends and the credits follow.
#pragma once

#include <array>
#include <vector>

#include "vekLevelProblems.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekFinalPuzzleMineObject;
class vekFinalPuzzleObject;
class vekFinalPuzzleScrollItemBox;
class vekJigSawGame;
class vekJigSawGameScrollBox;
class vekScore;
class xuiButton;
class xuiCursor;
class xuiImage;
class xuiSFX;

enum vekFinalPuzzleStage : int {
    kStageTools = 0,
    kStageBoards = 1,
    kStageMinefield = 2,
    kStageMapFadingIn = 3,
    kStageMapHowToPlay = 4,
    kStageMapFadingOut = 5,
    kStageComplete = 6,
    kStageWaitingForDialog = 9,
    kStageSaved = 10,
    kStageEnded = 11
};

class vekFinalPuzzle : public xuiContainer {
public:
    enum Sound {
        kPickedSound = 0,
        kMissedSound = 1,
        kClickedSound = 2,
        kFuseBoxSound = 3,
        kItemSound = 4,
        kCompletedSound = 5,
        kSoundCount = 6
    };
    enum Tool { kMap, kBrake, kCrowbar, kGear1, kGear2, kGear3, kFuse1, kFuse2, kFuse3, kFuse4, kWheel, kKeys, kOilCan, kToolCount };
    static constexpr float kMapFadeInSeconds = 0.4f;
    static constexpr float kMapFadeOutSeconds = 0.15f;
    static constexpr float kFusePlaceFadeSeconds = 0.25f;
    static constexpr float kBrakeFrameSeconds = 0.1f;

    explicit vekFinalPuzzle(int kind = vekKindFinalPuzzle);

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalPuzzle, {xuiKindControl, xuiKindContainer});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    // What the objects tell their owner.
    virtual bool applyCursor(xuiCursor* cursor);
    virtual void onObjectClicked(vekFinalPuzzleObject* object, int x, int y);
    virtual void onObjectHovered(vekFinalPuzzleObject*) {}
    virtual void onObjectPickedUp(vekFinalPuzzleObject* object);
    virtual void onObjectPlaced(vekFinalPuzzleObject* object);
    virtual void onObjectReturned(vekFinalPuzzleObject* object);
    virtual void playSound(int index);

    // Finds the room's parts in the loaded level and starts it with its tools; what would keep
    // the level from ever finishing is noted in the problems.
    void setup(xuiControl* devicePanel);
    // Every object taken into the hand goes back among the objects, and the room forgets the
    // level, which is about to go.
    void clear();
    void openMinefieldMap();
    void closeMinefieldMap();

    void setApplication(vekApplication* value) { application = value; }
    vekApplication* getApplication() const { return application; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setSound(int index, xuiSFX* sound);
    xuiSFX* getSound(int index) const { return index >= 0 && index < kSoundCount ? sounds[index] : nullptr; }
    void setFinalJigSaw(vekJigSawGame* game, vekJigSawGameScrollBox* tray) {
        finalJigSaw = game;
        finalJigSawTray = tray;
    }
    // The minefield's back button lives in the main document, which hands it over.
    void setMapBackButton(xuiButton* button) { mapBack = button; }
    void setPartNumber(int value) { partNumber = value; }
    int getPartNumber() const { return partNumber; }
    int getStage() const { return stage; }
    void setStage(int value) { stage = value; }
    bool isMapSolved() const { return mapSolved; }
    vekFinalPuzzleObject* tool(int which) const { return which >= 0 && which < kToolCount ? tools[which] : nullptr; }
    xuiContainer* getObjects() const { return objects; }
    xuiContainer* getStage2() const { return stage2; }
    const std::vector<xuiImage*>& getBoards() const { return boards; }
    const std::vector<vekFinalPuzzleMineObject*>& getTrail() const { return trail; }
    vekFinalPuzzleMineObject* getStartCell() const { return startCell; }
    vekFinalPuzzleScrollItemBox* getItemBox() const { return itemBox; }
    vekLevelProblems& getProblems() { return problems; }

protected:
    // The use node "usecontrol" shows the device panel in this screen.
    void showPanelHere(xuiControl* devicePanel);
    // A node of the room by id and kind, searched below the puzzle.
    xuiNode* part(const wchar_t* id, int kind);
    xuiNode* partOfStage(const wchar_t* id, int kind) const;
    // The point of this container's parent space (where its events come from) on the screen.
    xuiPoint onScreen(int x, int y) const;

    vekApplication* application = nullptr;
    vekScore* scoreKeeper = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    vekFinalPuzzleScrollItemBox* itemBox = nullptr;
    xuiContainer* objects = nullptr;
    vekLevelProblems problems;

private:
    void findTools();
    void setUpMinefield();
    void checkCanFinish();
    void clickBrake(vekFinalPuzzleObject* brake);
    void takeIntoHand(vekFinalPuzzleObject* object, int x, int y);
    void placeFuse(vekFinalPuzzleObject* fuse);
    void enableNext(vekFinalPuzzleObject* next);
    bool fuseBoxOpen() const;
    bool mineLightLit() const;
    bool brakeDone();
    bool complete();
    void updateStage(float dt);
    // The boards, taken from the end: the top board's highlight, then the board under it. A
    // lone image left at the start is a board of its own, without highlight.
    xuiImage* topHighlight() const;
    xuiImage* topBoard() const;
    void hoverBoards(int x, int y);
    void pressBoards(int x, int y);
    bool pressMinefield(int x, int y);
    void stepOnto(vekFinalPuzzleMineObject* cell);
    void extendTrail(vekFinalPuzzleMineObject* cell);
    void resetTrail();
    bool everyPathCellVisited() const;
    void openMapView();
    void fadeMapImages(float alpha, float seconds);
    void hideMapView();
    void finishMapView();
    xuiImage* mapBackground() const;
    xuiButton* mapBackButton() const { return mapBack; }

    vekJigSawGame* finalJigSaw = nullptr;
    vekJigSawGameScrollBox* finalJigSawTray = nullptr;
    xuiContainer* stage2 = nullptr;
    xuiContainer* mapPuzzle = nullptr;
    std::array<vekFinalPuzzleObject*, kToolCount> tools{};
    xuiButton* mapBack = nullptr;
    vekFinalPuzzleMineObject* startCell = nullptr;
    std::vector<xuiImage*> boards;
    std::vector<vekFinalPuzzleMineObject*> pathCells, trail, cells;
    bool mapSolved = false;
    int partNumber = 0;
    int stage = kStageTools;
    int savedStage = kStageTools;
};

}  // namespace vek
