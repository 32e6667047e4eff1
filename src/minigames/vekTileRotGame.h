// The tile rotation: cuts the scene's picture into shaped pieces turned by random quarter turns;
// a click turns a piece back by a quarter, the wheel forward. A row or column standing upright
// locks, scores and lets the picture show; with every piece in place the game ends.
#pragma once

#include <string>
#include <vector>

#include "vekScenePicture.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekScore;
class vekTileRotGameObject;
class vekTileRotGameObjects;
class xuiFrame;
class xuiImage;
class xuiSFX;

class vekTileRotGame : public xuiContainer {
public:
    enum State { kIdle = 0, kPlay = 2, kTurning = 3, kFinishing = 4 };
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kEndDelaySeconds = 2.0f;

    vekTileRotGame();

    bool isA(int kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    void setup(const std::wstring& sceneName);
    // Locks every piece and shows the whole picture; the application is told 2 s later.
    void complete();
    void clear();

    // Why the level cannot be played with the scene's picture; empty when it can.
    std::wstring levelProblem(const std::wstring& sceneName);
    // Set when the pieces would not be square in pixels: they are played as they are.
    std::wstring pieceShapeNote(const std::wstring& sceneName);

    void setApplication(vekApplication* app) { application = app; }
    void setGrid(vekTileRotGameObjects* value) { grid = value; }
    vekTileRotGameObjects* getGrid() const { return grid; }
    void setSounds(xuiSFX* found, xuiSFX* clicked) {
        foundSound = found;
        clickedSound = clicked;
    }
    void setClock(xuiNode* value) { clock = value; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }

    int getState() const { return state; }
    const std::vector<vekTileRotGameObject*>& getPieces() const { return pieces; }
    xuiImage* getPicture() const { return scene.get(); }
    xuiImage* getMarker() const { return marker; }
    xuiPoint getOrigin() const { return {originX, originY}; }
    xuiPoint getPieceSize() const { return {pieceWidth, pieceHeight}; }
    int getSelected() const { return selected; }

private:
    void makePieces();
    void turnPieces();
    void lendImages(const wchar_t* containerId, bool overlays);
    void hover(int x, int y);
    bool press(int x, int y, int button);
    void checkLines();
    xuiRect field() const;

    vekApplication* application = nullptr;
    vekTileRotGameObjects* grid = nullptr;  // the level's; not owned
    xuiContainer* pieceContainer = nullptr;
    std::vector<vekTileRotGameObject*> pieces;  // owned, row by row
    xuiImage* marker = nullptr;
    xuiFrame* backgroundFrame = nullptr;
    vekScenePicture scene;
    xuiSFX* foundSound = nullptr;
    xuiSFX* clickedSound = nullptr;
    xuiNode* clock = nullptr;  // named by the element; the game keeps no time of its own
    vekScore* scoreKeeper = nullptr;
    int originX = 0, originY = 0;
    int rows = 0, columns = 0, pieceWidth = 0, pieceHeight = 0;
    int selected = 0;
    int state = kIdle;
    float endTimer = 0.0f, endDelay = 0.0f;
    bool hovering = true;
};

}  // namespace vek
