// The tile swap: cuts the scene's picture into tiles dealt so that none starts on its own cell;
// two clicks swap two tiles, a tile that reaches its cell locks and scores; the hint blinks a
// misplaced tile with the one on its cell. With every tile home the game ends.
#pragma once

#include <string>
#include <vector>

#include "vekScenePicture.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekScore;
class vekTileGameObject;
class vekTileGameObjects;
class xuiImage;
class xuiSFX;

class vekTileGame : public xuiContainer {
public:
    enum State { kIdle = 0, kPlay = 2, kFirstChosen = 3, kSwapping = 4, kHint = 6, kFinishing = 7 };
    static constexpr float kGlideSeconds = 0.45f;
    static constexpr float kHintSeconds = 2.0f;
    static constexpr float kEndDelaySeconds = 2.0f;

    vekTileGame();

    bool isA(int kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    void setup(const std::wstring& sceneName);
    void showHint();
    // Locks every tile and shows the whole picture; the application is told 2 s later.
    void complete();
    void clear();

    // Why the level cannot be played with the scene's picture; empty when it can.
    std::wstring levelProblem(const std::wstring& sceneName);
    // Deals the tiles so that none stands on its own cell, from a deal in home order.
    static void deal(std::vector<vekTileGameObject*>& tiles);

    void setApplication(vekApplication* app) { application = app; }
    void setGrid(vekTileGameObjects* value) { grid = value; }
    vekTileGameObjects* getGrid() const { return grid; }
    void setSounds(xuiSFX* found, xuiSFX* clicked) {
        foundSound = found;
        clickedSound = clicked;
    }
    void setClock(xuiNode* value) { clock = value; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setOrigin(int x, int y) {
        originX = x;
        originY = y;
    }

    int getState() const { return state; }
    const std::vector<vekTileGameObject*>& getTiles() const { return tiles; }
    xuiImage* getPicture() const { return scene.get(); }
    xuiImage* getHoverMarker() const { return hoverMarker; }
    xuiImage* getSelectMarker() const { return selectMarker; }
    xuiPoint getOrigin() const { return {originX, originY}; }
    xuiPoint getTileSize() const { return {tileWidth, tileHeight}; }
    xuiPoint getHintCells() const { return {hintCellA, hintCellB}; }

private:
    void makeTiles();
    void layOut();
    void lendImages(const wchar_t* containerId, bool overlays);
    vekTileGameObject* tileUnder(int x, int y, int exceptCell) const;
    int pointerCell(int x, int y) const;
    void hover(int x, int y);
    bool chooseFirst(int x, int y);
    bool chooseSecond(int x, int y);
    void startSwap();
    void liftToGrid(vekTileGameObject* tile);
    void returnFromGrid(vekTileGameObject* tile);
    void endSwap();
    bool comeHome(int cell, int markerCell);
    void blink(float dt);
    xuiRect field() const;

    vekApplication* application = nullptr;
    vekTileGameObjects* grid = nullptr;  // the level's; not owned
    xuiContainer* tileContainer = nullptr;
    xuiContainer* overlayContainer = nullptr;
    std::vector<vekTileGameObject*> tiles;  // owned; tiles[i] stands on cell i
    xuiImage* hoverMarker = nullptr;
    xuiImage* selectMarker = nullptr;
    vekScenePicture scene;
    xuiSFX* foundSound = nullptr;
    xuiSFX* clickedSound = nullptr;
    xuiNode* clock = nullptr;  // named by the element; the game keeps no time of its own
    vekScore* scoreKeeper = nullptr;
    int originX = 0, originY = 0;
    int rows = 0, columns = 0, tileWidth = 0, tileHeight = 0;
    xuiPoint offset;
    int first = 0, second = 0;
    int hintCellA = 0, hintCellB = 0;
    float hintTimer = 0.0f;
    float endTimer = 0.0f, endDelay = 0.0f;
    bool hovering = true;
    int state = kIdle;
};

}  // namespace vek
