// The match-three mini-game: the scene picture behind the board, swaps by two clicks or a drag,
// the two-step tutorial of the first game, the hint after 30 s, reshuffles, pause, and the win
// sequence that ends by telling the application.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "vekMatchThreeTuning.h"
#include "xuiContainer.h"
#include "xuiPoint.h"
#include "xuiRect.h"

namespace vek {

class vekApplication;
class vekClock;
class vekMatchThreeGameBoard;
class vekMatchThreeGameTile;
class vekScore;
class xuiImage;
class xuiSFX;

class vekMatchThreeGame : public xuiContainer {
public:
    enum State {
        kEnded = 0,
        kStarting = 2,
        kHelpStep1 = 3,
        kHelpStep2 = 4,
        kPlaying = 5,
        kSelected = 6,
        kSwapping = 7,
        kSwappingBack = 8,
        kResolving = 9,
        kWon = 11,
        kFinalWait = 12
    };
    enum Sound {
        kSoundClicked = 0,
        kSoundStart = 1,
        kSoundDropIn = 2,
        kSoundMatch = 3,
        kSoundPowerUpMade = 4,
        kSoundPowerUpFired = 5,
        kSoundLastBonusLevel = 6,
        kSoundDialog = 7,
        kSoundCount = 8
    };
    static constexpr float kHintSeconds = 30.0f;
    static constexpr float kWinFadeSeconds = 1.0f;
    static constexpr float kFinalWaitSeconds = 1.0f;
    static constexpr int kMaxTileSize = 1024;

    vekMatchThreeGame();

    bool isA(int kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    // ---- Level (vekMatchThreeGame.cpp) ----
    // Reads "match3.txt"; answers a line for each value that took its default.
    std::vector<std::wstring> loadTuning(const std::wstring& path);
    // Why the board cannot be played (empty when it can): the grid's size, the cell size, the
    // cells, the items container and the item types are checked before a level is accepted.
    std::wstring levelProblem(vekMatchThreeGameBoard* candidate) const;
    void setup(const std::wstring& scene, bool tutorial, bool lastBonusLevel);
    // What setup passed over (cells outside the grid or sharing a place, a missing picture).
    const std::vector<std::wstring>& getSetupNotes() const { return setupNotes; }
    // Forgets the level: the board, its cells, markers and picture go with the level's document.
    void reset();
    void complete();

    // ---- Play (vekMatchThreeGamePlay.cpp) ----
    void showHint();
    void shuffle();
    void advanceHelp();
    void setPaused(bool paused);
    // The board calls back when a resolved move has settled; true when the tutorial's second
    // step was waiting for it (the board then stays still).
    bool onFirstMatchDone();

    // ---- Links and values the board and items read ----
    void setApplication(vekApplication* app) { application = app; }
    vekApplication* getApplication() const { return application; }
    void setBoard(vekMatchThreeGameBoard* value) { board = value; }
    vekMatchThreeGameBoard* getBoard() const { return board; }
    void setSound(int which, xuiSFX* sound);
    xuiSFX* getSound(int which) const { return which >= 0 && which < kSoundCount ? sounds[which] : nullptr; }
    void setClock(vekClock* value) { clock = value; }
    vekClock* getClock() const { return clock; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setNumBonusLevels(int value) { numBonusLevels = value; }
    int getNumBonusLevels() const { return numBonusLevels; }
    void setTileSize(int w, int h) { tileW = w, tileH = h; }
    // The cell size of the level in play: the element's, else the board's background picture's.
    int getTileWidth() const { return levelTileW; }
    int getTileHeight() const { return levelTileH; }
    const vekMatchThreeTuning& getTuning() const { return tuning; }
    vekMatchThreeTuning& getTuning() { return tuning; }
    float getFallAcceleration() const { return fallAcceleration; }
    void resetFallAcceleration() { fallAcceleration = tuning.get(vekMatchThreeTuning::kDropVelIncr); }
    void increaseFallAcceleration() { fallAcceleration = tuning.acceleratedFall(fallAcceleration); }
    bool isTutorial() const { return tutorial; }
    // The scene picture's top left corner; the grid's without a picture.
    xuiPoint pictureOrigin() const;
    xuiImage* getPicture() const { return picture; }
    int getState() const { return state; }
    vekMatchThreeGameTile* getSelected() const { return selected; }
    vekMatchThreeGameTile* getPartner() const { return partner; }
    int getPlacedCells() const { return placedCells; }
    float getHintTimer() const { return hintTimer; }
    bool isLastBonusLevel() const { return lastBonusLevel; }

private:
    // Set-up.
    void showPicture(const std::wstring& scene);
    void placeCells();
    int cellSizeFor(const vekMatchThreeGameBoard* candidate, bool width) const;
    void findMarkers();

    // Play.
    void updateStarting();
    void updatePlaying(float dt);
    void enterPlay();
    void playButtons(bool on);
    void allButtons(bool on);
    void stopClock(bool stop);
    void showHelp(int step, vekMatchThreeGameTile* a, vekMatchThreeGameTile* b);
    void hideHelpBox(const wchar_t* id);
    void finishHelpStep1(bool pressed);
    void finishHelpStep2();
    bool doorsOpen() const;
    xuiRect pictureBounds() const;
    bool insidePicture(int px, int py) const;
    vekMatchThreeGameTile* cellAt(int px, int py) const;
    vekMatchThreeGameTile* neighbourAt(int px, int py) const;
    bool hits(vekMatchThreeGameTile* cell, int px, int py) const;
    void select(vekMatchThreeGameTile* cell);
    void hideMarker();
    void startSwap(bool back);
    bool swappedItemsIdle() const;
    void handlePress(int px, int py);
    void play(int sound) const;

    vekApplication* application = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    vekClock* clock = nullptr;
    int numBonusLevels = 0;
    vekScore* scoreKeeper = nullptr;
    vekMatchThreeGameBoard* board = nullptr;
    xuiContainer* cells = nullptr;
    xuiImage* picture = nullptr;
    xuiImage* marker = nullptr;
    xuiImage* markerNormal = nullptr;
    xuiImage* markerCleared = nullptr;
    vekMatchThreeGameTile* selected = nullptr;
    vekMatchThreeGameTile* partner = nullptr;
    bool pressed = false;
    bool tutorial = false;
    bool tutorialDeclined = false;  // asked for, but the board lacks the tutorial's cells
    bool firstMatchPending = false;
    bool lastBonusLevel = false;
    float stateDuration = 0.0f;
    float stateElapsed = 0.0f;
    float hintTimer = kHintSeconds;
    float pictureAlpha = 1.0f;
    float fallAcceleration = 0.0f;
    vekMatchThreeTuning tuning;
    int tileW = 0, tileH = 0;
    int levelTileW = 0, levelTileH = 0;
    int placedCells = 0;
    std::vector<std::wstring> setupNotes;
    int state = kEnded;
};

}  // namespace vek
