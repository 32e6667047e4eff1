// The board of match two: the player turns two face-down tiles; a pair under the level's mode
// leaves the board and scores, anything else turns back. Labels name the mode, a miss, the
// pairs found and at the end the tries; 3.3 s after the last pair the application is told.
#pragma once

#include <array>

#include "vekLevelProblems.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekMatchTwoGameTile;
class vekScore;
class xuiLabel;
class xuiSFX;
class xuiTexture;

// How two tiles of equal value must relate; each mode has its label and panel text.
enum vekMatchTwoMode : int { kMatchIdentical = 0, kMatchSameColour = 1, kMatchSameType = 2, kMatchUsedTogether = 3 };

class vekMatchTwoGameBoard : public xuiContainer {
public:
    enum Sound { kClickedSound = 0, kMatchedSound = 1, kWinSound = 2, kSoundCount = 3 };
    enum Texture { kBack = 0, kHighlight = 1, kSelect = 2, kShadow = 3, kTextureCount = 4 };
    enum Label {
        kLabelIdentical = 0,
        kLabelSameColour = 1,
        kLabelSameType = 2,
        kLabelUsedTogether = 3,
        kLabelMiss = 4,
        kLabelMatch = 5,
        kLabelEnd = 6,
        kLabelMatchOf = 7,
        kLabelMatchedIn = 8,
        kLabelCount = 9
    };
    static constexpr float kCompareSeconds = 0.35f;
    static constexpr float kEndSeconds = 3.3f;
    static constexpr size_t kMaxCaption = 80;

    vekMatchTwoGameBoard();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindMatchTwoGameBoard, {xuiKindControl, xuiKindContainer});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    // A new game on the loaded tiles. A pair count the tiles cannot reach (none given, or more
    // than can be formed) becomes the number of pairs they can form; a board without any pair
    // is reported and ends as the skip would.
    void reset();
    void shuffleTiles();
    void layoutTiles();
    void hideTiles();

    vekMatchTwoGameTile* pickTile(int x, int y);
    void hoverTile(vekMatchTwoGameTile* tile);
    void clickTile(vekMatchTwoGameTile* tile);
    // The compare a click forces while a turn or the wait runs.
    void comparePair();
    void showLabel(int slot);
    void showMatchCount();
    void showTries();
    void playSound(int index);

    // Same value, and not both in the same numbered group.
    static bool isPair(const vekMatchTwoGameTile& a, const vekMatchTwoGameTile& b);
    // The most pairs the board's tiles can form at once.
    int formablePairs() const;

    void setSound(int index, xuiSFX* sound);
    void setTexture(int index, xuiTexture* texture);
    xuiTexture* getTexture(int index) const;
    void setLabel(int index, xuiLabel* label);
    xuiLabel* getLabel(int index) const;
    void setMode(int value) { mode = value; }
    int getMode() const { return mode; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setApplication(vekApplication* value) { application = value; }
    void setPairsCount(int value) { pairsCount = value; }
    int getPairsCount() const { return pairsCount; }
    // The pairs that end this game: the level's count or what the tiles allow.
    int getPairsToFind() const { return pairsToFind; }
    int getPairsFound() const { return pairsFound; }
    int getTries() const { return tries; }
    void setGridSize(int newRows, int newCols) {
        rows = newRows;
        cols = newCols;
    }
    bool isWon() const { return won; }
    vekMatchTwoGameTile* getFirst() const { return first; }
    vekMatchTwoGameTile* getSecond() const { return second; }
    vekMatchTwoGameTile* getHovered() const { return hovered; }
    vekLevelProblems& getProblems() { return problems; }

private:
    // The pair test on the two turned tiles, shared by the timed and the forced compare.
    void judgePair(bool timed);
    void release() { first = second = nullptr; }
    void showNumber(int labelSlot, int formatSlot, int value);
    void showInstructions(const wchar_t* labelId, const wchar_t* imageId, bool show);

    std::array<xuiSFX*, kSoundCount> sounds{};
    vekMatchTwoGameTile* first = nullptr;
    vekMatchTwoGameTile* hovered = nullptr;
    vekMatchTwoGameTile* second = nullptr;
    vekApplication* application = nullptr;
    std::array<xuiTexture*, kTextureCount> textures{};
    std::array<xuiLabel*, kLabelCount> labels{};
    vekScore* scoreKeeper = nullptr;
    bool secondTurning = false;
    float timer = 0.0f;
    bool comparePending = false;
    int pairsCount = 0;
    int pairsToFind = 0;
    int pairsFound = 0;
    int mode = kMatchIdentical;
    int tries = 0;
    int clickX = 0, clickY = 0;
    int rows = 0, cols = 0;
    bool won = false, releasePending = false;
    vekLevelProblems problems;
};

}  // namespace vek
