// The match-three grid: holds the cells, makes and owns the items, finds runs, turns long runs
// into line power-ups and fires them as sweeps, clears, lets items fall and refills, cascades,
// searches for a move, reshuffles and plays the win wave. One update is one step of its states.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekMatchThreeGame;
class vekMatchThreeGameItem;
class vekMatchThreeGameItemType;
class vekMatchThreeGameTile;
class vekScore;
class xuiImage;
class xuiSFX;
class xuiTexture;

class vekMatchThreeGameBoard : public xuiContainer {
public:
    enum State {
        kIdle = 0,
        kSettling = 1,
        kClearing = 2,
        kFalling = 3,
        kWinStart = 4,
        kWinItems = 6,
        kWinFade = 7,
        kFinished = 8
    };
    enum Flag { kFlagRun = 2, kFlagPowerUp = 4, kFlagFirstClear = 16 };
    enum Texture { kTexNormal, kTexCleared, kTexClearedOver, kTexPowerUpV, kTexPowerUpH, kTexPowerUpVH, kTextureCount };
    enum Sound { kSoundDropIn, kSoundMatch, kSoundPowerUpMade, kSoundPowerUpFired, kSoundCount };
    enum Sweep { kSweepUp, kSweepDown, kSweepLeft, kSweepRight, kSweepCount };
    static constexpr int kMaxSide = 64;
    static constexpr float kLeftSweepFrameSeconds = 0.0675f;
    static constexpr float kBackgroundFadeSeconds = 0.5f;

    vekMatchThreeGameBoard();
    ~vekMatchThreeGameBoard() override;

    bool isA(int kind) const override;
    void update(float dt) override;

    // ---- Set-up (vekMatchThreeGameBoard.cpp) ----
    void setGame(vekMatchThreeGame* value) { game = value; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    void setSound(int which, xuiSFX* sound);
    void setCellContainer(xuiContainer* container) { cellContainer = container; }
    void prepare();
    bool contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols && row < rows; }
    // Raise ArgumentException outside the grid or before prepare.
    vekMatchThreeGameTile* cellAt(int col, int row) const;
    vekMatchThreeGameTile*& cellSlot(int col, int row);
    void fill(bool tutorial);
    void reshuffle();
    // Lets go of everything the level made: items, sweeps, overlays and the cell table.
    void clear();
    bool hasTutorialCells() const;
    bool tutorialHighlight(vekMatchThreeGameTile*& a, vekMatchThreeGameTile*& b);
    void endTutorialHighlight();
    // The item types that can make items, in the order of "itemtypes".
    const std::vector<vekMatchThreeGameItemType*>& usableTypes() const { return types; }

    // ---- Runs, power-ups, clearing and falling (vekMatchThreeGameBoardRuns.cpp) ----
    void resolveMatches();
    // Promotion already makes the power-ups of a move; the swap adds none of its own.
    void createSwapPowerUps(vekMatchThreeGameTile* a, vekMatchThreeGameTile* b);
    int rowExtent(int row, int key, int col, bool anyPowerUp) const;
    int columnExtent(int col, int key, int row, bool anyPowerUp) const;
    bool wouldMakeRun(int row, int col, int key) const;
    bool removeFinishedSweeps();
    void startWinWave() { state = kWinStart; }

    // ---- Moves and hints (vekMatchThreeGameBoardMoves.cpp) ----
    bool canMoveMakeRun(int row, int col);
    bool noMovesLeft();
    bool swapMakesRun(vekMatchThreeGameTile* a, vekMatchThreeGameTile* b) const;
    vekMatchThreeGameTile* findSwapPartner(int col, int row);
    void showHintMove();
    bool allBackgroundsCleared(int total) const;

    // ---- Attributes and state ----
    void setTexture(int which, xuiTexture* texture);
    xuiTexture* getTexture(int which) const { return textures[which]; }
    void setSize(int newRows, int newCols) { rows = newRows, cols = newCols; }
    int getRows() const { return rows; }
    int getCols() const { return cols; }
    void setGridOrigin(int x0, int y0) { gridX = x0, gridY = y0; }
    int getGridX() const { return gridX; }
    int getGridY() const { return gridY; }
    int getState() const { return state; }
    int getCascade() const { return cascade; }
    void setCascade(int value) { cascade = value; }
    const std::vector<vekMatchThreeGameItem*>& getItems() const { return items; }
    const std::vector<xuiImage*>& getSweeps() const { return sweeps; }
    xuiContainer* getChildContainer(const std::wstring& id) const;
    xuiImage* getSweepTemplate(int which) const { return sweepTemplates[which]; }
    bool isPrepared() const { return !cells.empty(); }
    // The placed cells, row by row; holes are skipped.
    template <typename F>
    void forEachCell(F&& visit) const {
        for (vekMatchThreeGameTile* cell : cells)
            if (cell) visit(cell);
    }
    vekMatchThreeGameTile* cellOrNull(int col, int row) const {
        return contains(col, row) && !cells.empty() ? cells[col + row * cols] : nullptr;
    }

private:
    // Set-up and items.
    vekMatchThreeGameItemType* typeAtIndex(int index) const;
    vekMatchThreeGameItemType* drawType(int row, int col);
    void createItem(vekMatchThreeGameTile* cell, vekMatchThreeGameItemType* type);
    void fillEmptyCells();
    void attachItems();
    void linkCells();
    void deleteItems();
    void deleteItem(vekMatchThreeGameItem* item);
    void deleteSweep(xuiImage* sweep);
    bool allItemsIdle() const;
    bool allItemsCleared() const;
    int tileWidth() const;
    int tileHeight() const;
    void play(int sound) const;
    // The child as it is; while the board is destroyed it no longer repaints.
    xuiNode* leaving(xuiNode* child) const;

    // Runs.
    void promoteLongRuns();
    void markRuns();
    void startClearing(vekMatchThreeGameTile* cell);
    void armWaitingPowerUps();
    void firePowerUp(vekMatchThreeGameTile* cell, int row, int col);
    void sweepRow(vekMatchThreeGameTile* cell, int row, int col);
    void sweepColumn(vekMatchThreeGameTile* cell, int row, int col);
    xuiImage* launchSweep(xuiImage* sweepTemplate);
    void markLine(int row, int col, int dr, int dc, xuiImage* sweep, int length);
    void markForSweep(int row, int col, xuiImage* sweep, int threshold);
    void scoreRuns(int bit, int& cleared);
    void award(int x, int y, int length, int& cleared);
    void updateClearing();
    void applyGravity();
    void updateFalling();
    void updateWin();

    // Moves.
    static constexpr int kNoRun = -1;  // a run never passes through here
    static constexpr int kHole = -2;
    static constexpr int kBorder = 2;
    int liveKeyAt(int col, int row, bool anyPowerUp) const;
    void copyKeys();
    vekMatchThreeGameTile* copiedPartner(int col, int row);
    bool tryHint(int col, int row);
    void openNoMoreMoves();

    vekMatchThreeGame* game = nullptr;
    int rows = 0, cols = 0;
    int cascade = 0;
    vekScore* scoreKeeper = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    std::vector<vekMatchThreeGameTile*> cells;
    std::vector<signed char> keys;  // the items' keys, copied for the searches, in a border of holes
    xuiContainer* cellContainer = nullptr;
    xuiContainer* itemsContainer = nullptr;
    xuiContainer* itemTypes = nullptr;
    xuiContainer* shadows = nullptr;
    xuiContainer* backgroundTiles = nullptr;
    xuiContainer* powerUps = nullptr;
    int gridX = 0, gridY = 0;
    std::vector<xuiImage*> sweeps;  // owned
    std::array<xuiImage*, kSweepCount> sweepTemplates{};
    std::vector<vekMatchThreeGameItem*> items;  // owned
    std::map<std::wstring, vekMatchThreeGameTile*> marked;
    std::map<std::wstring, int> matchFlags;
    std::array<xuiTexture*, kTextureCount> textures{};
    std::vector<vekMatchThreeGameItemType*> types;
    std::vector<vekMatchThreeGameItemType*> fitting;  // scratch of drawType, kept to spare allocations
    int state = kIdle;
    bool tearingDown = false;
};

}  // namespace vek
