// The jigsaw: the scene's picture cut into pieces by their masks and scattered around it; the
// player picks a piece, drags it, turns it with the wheel and drops it; an upright piece near
// its place snaps in and scores. The last piece reveals the picture and tells the application.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "vekLevelProblems.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekApplication;
class vekJigSawGamePiece;
class vekJigSawGamePuzzle;
class vekJigSawGameScrollBox;
class vekJigSawImageInfo;
class vekScore;
class xuiImage;
class xuiSFX;

enum vekJigSawPlayState : int {
    kJigSawEnded = 0,
    kJigSawWaitingForDoors = 1,
    kJigSawPlaying = 2,
    kJigSawAllPlaced = 3,
    kJigSawPause = 4,
    kJigSawWaitingForReveal = 6,
    kJigSawLastWait = 7
};

class vekJigSawGame : public xuiContainer {
public:
    enum Sound { kPlacedSound = 0, kClickedSound = 1, kCompletedSound = 2, kSoundCount = 3 };
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr float kSnapSeconds = 0.27f;
    static constexpr float kTakeSeconds = 0.2f;
    static constexpr float kPauseSeconds = 0.5f;
    static constexpr float kLastWaitSeconds = 0.53f;
    static constexpr float kRevealSeconds = 0.5f;
    // A piece is scattered where it touches the picture or the device panel only when this many
    // draws found no free place; then the draw that covers the least of the panel, and then of
    // the picture, is taken.
    static constexpr int kScatterDraws = 100;

    vekJigSawGame(int kind = vekKindJigSawGame);

    bool isA(int kind) const override {
        return answersKind(kind, vekKindJigSawGame, {xuiKindControl, xuiKindContainer});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    // ---- The operations the final jigsaw gives its own answers ----
    // Puts a held piece down and moves every placed piece back among the loose ones.
    virtual void releasePieces();
    virtual bool sendsMissedPieceHome() const { return true; }
    virtual bool drawsEmbossOnLoosePieces() const { return true; }
    virtual int getMaxEmbossAlpha() const { return 255; }
    // Every piece fades out over the picture.
    virtual void revealPicture();
    virtual void finish();
    virtual bool isRevealDone() const { return true; }

    // Cuts the level's pieces out of the picture "minigame_" + the scene's name and scatters
    // them around it; uncut pieces are reported and left out, so that the game can end, and
    // without any puzzle the game ends at once.
    void setup(const std::wstring& sceneName, vekJigSawGameScrollBox* tray, xuiNode* levelRoot);
    // The skip: every loose piece snaps into its place.
    void solve();
    // The final stage's restart: placed pieces that did not start in place go back.
    void reset();

    // Into "completed" at its target, under nothing but its shadows.
    void placePiece(vekJigSawGamePiece* piece);
    // Out of its container onto the game, drawn above everything, with its lifted shadow.
    void liftPiece(vekJigSawGamePiece* piece);
    // Back into the container it was lifted from.
    void returnToOrigin(vekJigSawGamePiece* piece);
    // A piece taken from the tray grows back to full size in the player's hand.
    void takeFromTray(vekJigSawGamePiece* piece, float trayScale, int mouseX, int mouseY);
    int loosePieceCount() const;

    void setApplication(vekApplication* value) { application = value; }
    vekApplication* getApplication() const { return application; }
    void setSound(int index, xuiSFX* sound);
    xuiSFX* getSound(int index) const { return index >= 0 && index < kSoundCount ? sounds[index] : nullptr; }
    void setClock(xuiNode* node) { clock = node; }
    xuiNode* getClock() const { return clock; }
    void setScoreKeeper(vekScore* value) { scoreKeeper = value; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setPuzzle(vekJigSawGamePuzzle* value) { puzzle = value; }
    vekJigSawGamePuzzle* getPuzzle() const { return puzzle; }
    vekJigSawGameScrollBox* getTray() const { return tray; }
    xuiContainer* getPieces() const { return pieces; }
    xuiContainer* getCompleted() const { return completed; }
    xuiImage* getPicture() const { return picture; }
    vekJigSawGamePiece* getHeld() const { return held; }
    int getState() const { return state; }
    vekLevelProblems& getProblems() { return problems; }

protected:
    // The common start of a setup: false without a puzzle, which is then noted as a problem.
    bool beginSetup(vekJigSawGameScrollBox* newTray);
    // The pieces cut from the picture and scattered where they keep off the avoided rectangle.
    void preparePieces(xuiNode* levelRoot, const xuiRect& avoided);
    void playSound(int index);
    void setHandCursor();
    void enablePanel(bool enable);

    vekApplication* application = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    xuiNode* clock = nullptr;
    vekScore* scoreKeeper = nullptr;
    int state = kJigSawEnded;
    float timer = 0.0f, duration = 0.0f;
    float pictureAlpha = 1.0f;
    xuiImage* picture = nullptr;
    vekJigSawGamePuzzle* puzzle = nullptr;
    vekJigSawGameScrollBox* tray = nullptr;
    xuiContainer* pieces = nullptr;
    xuiContainer* completed = nullptr;
    std::map<std::wstring, vekJigSawImageInfo*> infos;
    vekJigSawGamePiece* held = nullptr;
    vekLevelProblems problems;

private:
    void showPicture(const std::wstring& sceneName);
    void collectInfos(xuiNode* levelRoot);
    void cutPieces();
    bool cutPiece(vekJigSawGamePiece* piece, const vekJigSawImageInfo& info);
    void leaveOut(vekJigSawGamePiece* piece, const std::wstring& reason);
    void scatter(const xuiRect& avoided);
    xuiRect panelArea() const;
    void scatterPiece(vekJigSawGamePiece* piece, const xuiRect& avoided, const xuiRect& panel);
    std::vector<vekJigSawGamePiece*> looseSnapshot() const;
    bool inPlayArea(int px, int py) const;
    void centreHeldOn(int x, int y, bool limited);
    bool pick(int x, int y);
    bool drop(int x, int y);
    void putDown(vekJigSawGamePiece* piece, bool sendHome);
    bool overOpaquePicture(int x, int y) const;
    void turnHeld();
};

}  // namespace vek
