// The sliding-block puzzle: blocks slide along their row or column without passing each other
// or the board's edges until the key block leaves through the right edge; then everything
// fades out over the scene's picture and the application is told.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "vekLevelProblems.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekBlockPuzzleGameBlock;
class vekBlockPuzzleGameBoard;
class xuiImage;
class xuiSFX;

class vekBlockPuzzleGame : public xuiContainer {
public:
    enum State { kEnded = 0, kPlaying = 2, kDragging = 3, kSolved = 4 };
    enum Sound { kClickSound = 0, kCompletedSound = 1, kSoundCount = 2 };
    static constexpr float kPictureFadeSeconds = 1.0f;
    static constexpr float kOverlayFadeSeconds = 1.0f;
    static constexpr float kBlockFadeSeconds = 0.8f;

    vekBlockPuzzleGame();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindBlockPuzzleGame, {xuiKindControl, xuiKindContainer});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    // A new game on the linked board with the scene's picture behind it. A board that gives
    // nothing to slide is reported and ends at once, as a skip would end it.
    void setup(const std::wstring& sceneName);
    // The puzzle is solved: the panel stops, the blocks and overlays fade out.
    void complete();

    // Moves the block by at most half a cell along its direction, stopping at the edges and at
    // the first other block; the key block may pass the right edge, which completes the game.
    void moveLimited(vekBlockPuzzleGameBlock* block, int dx, int dy);
    // The released block goes to its nearest cell (exactly half rounds up or left).
    void snap(vekBlockPuzzleGameBlock* block);

    void setApplication(vekApplication* value) { application = value; }
    vekApplication* getApplication() const { return application; }
    void setSound(int index, xuiSFX* sound);
    void setClock(xuiNode* node) { clock = node; }
    void setScoreKeeper(xuiNode* node) { scoreKeeper = node; }
    // A new board ends the game on the old one: its blocks are no longer the game's.
    void setBoard(vekBlockPuzzleGameBoard* value);
    vekBlockPuzzleGameBoard* getBoard() const { return board; }
    void setBoardOffset(int x, int y) {
        offsetX = x;
        offsetY = y;
    }
    int getState() const { return state; }
    xuiImage* getPicture() const { return picture; }
    const std::vector<vekBlockPuzzleGameBlock*>& getBlocks() const { return blocks; }
    vekBlockPuzzleGameBlock* getDragged() const { return dragged; }
    vekLevelProblems& getProblems() { return problems; }

private:
    void showPicture(const std::wstring& sceneName);
    void placeBlocks();
    void playSound(int index);
    // The event's point in the board's space.
    xuiPoint toBoard(const xuiEvent& ev);
    vekBlockPuzzleGameBlock* blockAt(const xuiPoint& p);
    void hover(const xuiPoint& p);
    void grab(const xuiPoint& p);
    void release();
    void fadeOverlay(const wchar_t* id);
    bool moveToEdge(vekBlockPuzzleGameBlock* block, int& dx, int& dy);
    void stopAtBlocker(vekBlockPuzzleGameBlock* block, int& dx, int& dy);
    bool anyBlockShows() const;

    vekApplication* application = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    xuiNode* clock = nullptr;
    xuiNode* scoreKeeper = nullptr;
    vekBlockPuzzleGameBoard* board = nullptr;
    xuiImage* picture = nullptr;
    float pictureAlpha = 1.0f;
    std::vector<vekBlockPuzzleGameBlock*> blocks;
    vekBlockPuzzleGameBlock* dragged = nullptr;
    int anchorX = 0, anchorY = 0;
    int offsetX = 0, offsetY = 0;
    int state = kEnded;
    vekLevelProblems problems;
};

}  // namespace vek
