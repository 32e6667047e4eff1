// The word search: lays up to ten words of a list into a grid of letter cells over the scene's
// picture, fills the rest with letters that spell none of them, and lets the player drag along
// straight lines to find the words; found words lock, are struck in the list and scored.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "vekScenePicture.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekScore;
class vekWordSearchGameTile;
class vekWordSearchGameTiles;
class xuiImage;
class xuiLabel;
class xuiSFX;

class vekWordSearchGame : public xuiContainer {
public:
    enum State { kIdle = 0, kPlay = 2, kDragging = 3, kHint = 4, kEndDelay = 5, kFadingOut = 6, kFinishing = 8 };
    // Steps (column, row) with rows growing downwards; kSameCell and kOffLine are the two
    // answers of direction() that are no step.
    enum Direction { kUp = 0, kUpRight, kRight, kDownRight, kDown, kDownLeft, kLeft, kUpLeft, kOffLine, kSameCell };
    static constexpr int kMaxWords = 10;
    static constexpr int kRandomAttempts = 50000;
    static constexpr float kBlinkSeconds = 0.25f;
    static constexpr float kHintSeconds = 2.5f;
    static constexpr float kEndDelaySeconds = 1.5f;

    struct Cell {
        int column = 0, row = 0;
        bool operator==(const Cell&) const = default;
    };
    struct PlacedWord {
        int direction = kUp;
        std::vector<vekWordSearchGameTile*> cells;  // first letter first
    };

    vekWordSearchGame();

    bool isA(int kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    void setup(const std::wstring& sceneName);
    void showHint();
    void setPaused(bool paused);
    // The skip: the cells fade out and the application is told, as after the last word.
    void finish();
    void clear();

    // Why the level's grid cannot be played; empty when it can.
    std::wstring levelProblem() const;

    static int direction(Cell from, Cell to);
    // The words that never appear by chance, read back from their stored, reversed form.
    static std::vector<std::wstring> blockedWordList();
    // Whether the word can be spelled from the cell through neighbouring cells, turning at will
    // and passing cells again, letters compared without case.
    bool canTrace(const std::wstring& word, Cell from);

    void setApplication(vekApplication* app) { application = app; }
    void setGrid(vekWordSearchGameTiles* value) { grid = value; }
    vekWordSearchGameTiles* getGrid() const { return grid; }
    void setSounds(xuiSFX* found, xuiSFX* clicked) {
        foundSound = found;
        clickedSound = clicked;
    }
    void setClock(xuiNode* value) { clock = value; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }

    int getState() const { return state; }
    bool isPaused() const { return paused; }
    const std::vector<vekWordSearchGameTile*>& getCells() const { return cells; }
    vekWordSearchGameTile* tileAt(Cell cell) const;
    const std::map<std::wstring, PlacedWord>& getPlacedWords() const { return placedWords; }
    const std::vector<xuiLabel*>& getWordLabels() const { return wordLabels; }
    const std::vector<vekWordSearchGameTile*>& getSelection() const { return selection; }
    const std::vector<vekWordSearchGameTile*>& getHintCells() const { return hintCells; }
    size_t getDragLineCount() const { return dragLine.size(); }
    size_t getFoundLineCount() const { return foundLines.size(); }
    xuiImage* getPicture() const { return scene.get(); }
    xuiPoint getOrigin() const { return {originX, originY}; }
    xuiPoint getCellSize() const { return {cellWidth, cellHeight}; }

private:
    void makeCells();
    std::vector<std::wstring> chooseWords();
    bool placeWord(const std::wstring& word);
    bool fits(const std::wstring& word, Cell at, int d) const;
    void putWord(const std::wstring& word, Cell at, int d);
    void fillCells();
    bool tracesAnyWord(Cell from);
    bool traceRest(const std::wstring& word, size_t index, Cell at);
    void showLabels(const std::vector<std::wstring>& words);
    void hideStrokes();

    void startDrag(vekWordSearchGameTile* tile, Cell cell);
    void stepDrag(vekWordSearchGameTile* tile, Cell cell);
    void endDrag();
    bool checkWord(Cell from, Cell to, int d);
    void strike(const std::wstring& word);
    void drawDragLine(Cell from, Cell to, int d);
    void clearSelection();
    void deleteDragLine();
    void endBlink();
    void startFadeOut();

    bool insideGrid(int x, int y) const;
    bool insideCells(Cell cell) const;
    Cell pointerCell(int x, int y) const;
    vekWordSearchGameTile* tileUnder(int x, int y, const vekWordSearchGameTile* except) const;
    xuiContainer* labelContainer() const;

    vekApplication* application = nullptr;
    vekWordSearchGameTiles* grid = nullptr;  // the level's; not owned
    xuiContainer* cellContainer = nullptr;
    xuiContainer* lineContainer = nullptr;
    xuiContainer* strokeContainer = nullptr;
    vekScenePicture scene;
    std::vector<vekWordSearchGameTile*> cells;  // owned, row by row
    std::vector<xuiImage*> dragLine;            // owned
    std::vector<xuiImage*> foundLines;          // owned
    std::vector<vekWordSearchGameTile*> selection;
    std::vector<vekWordSearchGameTile*> hintCells;
    std::vector<xuiLabel*> wordLabels;
    xuiSFX* foundSound = nullptr;
    xuiSFX* clickedSound = nullptr;
    xuiNode* clock = nullptr;  // named by the element; the game keeps no time of its own
    vekScore* scoreKeeper = nullptr;
    std::map<std::wstring, PlacedWord> placedWords;
    std::vector<std::wstring> blockedWords;
    int originX = 0, originY = 0;
    int rows = 0, columns = 0, cellWidth = 0, cellHeight = 0;
    Cell dragStart, dragEnd{-1, -1};
    vekWordSearchGameTile* hoverTile = nullptr;
    int state = kIdle;
    float timer = 0.0f;
    float hintTimeLeft = 0.0f;
    bool paused = false;

    // Trace memory: a (cell, letter index) pair that failed carries the stamp of the trace.
    std::vector<unsigned> traceFailures;
    unsigned traceStamp = 0;
    size_t traceStride = 0;
};

}  // namespace vek
