// One jigsaw piece: its own cut picture with a relief drawn over it and two shadows that
// follow it; it turns in quarter turns, scales, snaps to its place or returns home.
#pragma once

#include <string>

#include "vekNodeKind.h"
#include "xuiImage.h"

namespace vek {

class vekJigSawGame;
class xuiContainer;
class xuiCursor;
class xuiTexture;

enum vekJigSawGamePieceState : int {
    kPieceLoose = 0,
    kPieceHeld = 1,
    kPieceTurning = 2,
    kPieceScalingDown = 3,
    kPieceScalingUp = 4,
    kPieceScalingBack = 5,
    kPieceSnapping = 6,
    kPieceReturning = 7,
    kPiecePlaced = 8
};

class vekJigSawGamePiece : public xuiImage {
public:
    vekJigSawGamePiece();
    ~vekJigSawGamePiece() override;

    bool isA(int kind) const override {
        return answersKind(kind, vekKindJigSawGamePiece, {xuiKindControl, xuiKindImage});
    }
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // The image's angle with the relief and both shadows turned alike, and the piece and its
    // shadows sized to hold the turned picture.
    void setAngle(float degrees);
    // The scale of the picture, the relief and the shadows.
    void setPieceScale(float value);
    // Moves the piece and both shadows.
    void moveTo(int x, int y);
    // Upright and near enough to its place: within half its size of five pixels past the target.
    bool isInPlace();
    // A piece waiting in the tray shows the hand.
    bool applyCursor(xuiCursor* cursor);
    // On a solid pixel of its turned picture, else of its picture.
    bool hitsPoint(int px, int py);

    // Takes the cut picture, which the piece owns from now on.
    void takeCutPicture(xuiTexture* picture);
    void startTurn(float to, float seconds);
    void startScale(float from, float to, float seconds, int scalingState);
    void startSnap(float seconds);
    void startReturn(float seconds);
    void setEmbossAlpha(float value);

    int getState() const { return state; }
    void setState(int value) { state = value; }
    bool isInTray() const { return inTray; }
    void setInTray(bool value) { inTray = value; }
    xuiPoint getTarget() const { return target; }
    void setTarget(xuiPoint value) { target = value; }
    xuiPoint getHome() const { return home; }
    void setHome(xuiPoint value) { home = value; }
    const std::wstring& getImageInfo() const { return imageInfo; }
    void setImageInfo(const std::wstring& id) { imageInfo = id; }
    void setLooks(xuiTexture* relief, xuiImage* resting, xuiImage* lifted) {
        emboss = relief;
        shadow = resting;
        shadow2 = lifted;
    }
    xuiTexture* getEmboss() const { return emboss; }
    xuiTexture* getTurnedEmboss() const { return turnedEmboss; }
    xuiImage* getShadow() const { return shadow; }
    xuiImage* getShadow2() const { return shadow2; }
    float getPieceScale() const { return scale; }
    vekJigSawGame* getGame() const { return game; }
    void setGame(vekJigSawGame* value) { game = value; }

    // Where the piece and its shadows were before it was lifted, to put them back.
    xuiContainer* origin = nullptr;
    int originIndex = -1, shadowIndex = -1, shadow2Index = -1;
    int trayIndex = -1, trayShadowIndex = -1;

private:
    void rebuildGeometry();
    void beginTimed(int timedState, float seconds);
    void updateTurn(float t);
    xuiPoint along(xuiPoint from, xuiPoint to, float t) const;

    int state = kPieceLoose;
    bool inTray = false;
    float duration = 0.0f, elapsed = 0.0f;
    float angleFrom = 0.0f, angleTo = 0.0f;
    float scale = 1.0f, scaleFrom = 1.0f, scaleTo = 1.0f;
    xuiPoint target, moveFrom, home;
    std::wstring imageInfo;
    xuiTexture* emboss = nullptr;
    xuiImage* shadow = nullptr;
    xuiImage* shadow2 = nullptr;
    xuiTexture* turnedEmboss = nullptr;  // owned
    xuiTexture* cutPicture = nullptr;    // owned
    vekJigSawGame* game = nullptr;
};

}  // namespace vek
