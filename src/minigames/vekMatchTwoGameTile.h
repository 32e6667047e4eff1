// One tile of match two: face down it shows the look the pointer gives it, and it turns over
// in five updates whatever the frame rate.
#pragma once

#include <array>

#include "vekNodeKind.h"
#include "xuiControl.h"

namespace vek {

class xuiTexture;

class vekMatchTwoGameTile : public xuiControl {
public:
    enum Look { kNormal = 0, kHighlighted = 1, kPressed = 2, kLookCount = 3 };
    enum Group { kNoGroup = 0, kFirst = 1, kSecond = 2, kThird = 3 };
    // Each update advances a turn by this much, so a turn takes five updates.
    static constexpr float kTurnStep = 0.06f;

    vekMatchTwoGameTile();

    bool isA(int kind) const override { return answersKind(kind, vekKindMatchTwoGameTile, {xuiKindControl}); }
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;
    bool handleEvent(const xuiEvent* ev) override;

    void startTurn();
    // Ends a turn at once, leaving the face as it was before the turn.
    void stopTurn();
    void setLook(int value);
    int getLook() const { return look; }
    void setFaceUp(int flag);
    int getFaceUp() const { return faceUp; }
    bool isTurning() const { return turning; }

    void setLookTexture(int index, xuiTexture* texture);
    xuiTexture* getLookTexture(int index) const;
    void setFace(xuiTexture* texture) { face = texture; }
    xuiTexture* getFace() const { return face; }
    void setShadow(xuiTexture* texture) { shadow = texture; }
    xuiTexture* getShadow() const { return shadow; }
    void setValue(int v) { value = v; }
    int getValue() const { return value; }
    void setGroup(int g) { group = g; }
    int getGroup() const { return group; }

private:
    int look = kNormal;
    int faceUp = 0;
    std::array<xuiTexture*, kLookCount> lookTextures{};
    xuiTexture* face = nullptr;
    xuiTexture* shadow = nullptr;
    int value = 0;
    int group = kNoGroup;
    bool turning = false;
    float turnTime = 0.0f, turnProgress = 0.0f;
};

}  // namespace vek
