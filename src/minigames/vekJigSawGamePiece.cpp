/*
 * Runs a jigsaw piece's timed motions and keeps its relief and shadows matched to its picture. A
 * start method stores the end values and enters a timed state; update then advances that state by
 * elapsed time until it ends. The motions share one state and one clock, so starting another
 * abandons the one in progress. Changes of angle and scale both pass through setAngle into
 * rebuildGeometry, while position goes through moveTo. The relief is no child image: render draws
 * it over the picture at the piece's own corner.
 */
#include "vekJigSawGamePiece.h"

#include <algorithm>

#include "gf.h"
#include "vekJigSawGame.h"
#include "vekTextureDrawing.h"
#include "xuiCursor.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr float kFullTurn = 360.0f;
constexpr int kSmooth = 1;

int alphaByte(float alpha) { return std::clamp(static_cast<int>(alpha * 255.0f), 0, 255); }

// The larger of the picture's and the turned picture's sides.
xuiPoint coveringSize(const xuiImage* image) {
    // A missing texture counts as zero, so an image with neither gets an empty size.
    const xuiTexture* plain = image->getTexture();
    const xuiTexture* turned = image->getTransformed();
    return {std::max(plain ? plain->getWidth() : 0, turned ? turned->getWidth() : 0),
            std::max(plain ? plain->getHeight() : 0, turned ? turned->getHeight() : 0)};
}

// The top left corner stays put; only width and height change.
void resizeToCover(xuiImage* image) {
    xuiRect b = image->bounds();
    xuiPoint size = coveringSize(image);
    image->setBounds(b.x, b.y, size.x, size.y, true);
}

}  // namespace

vekJigSawGamePiece::vekJigSawGamePiece() : xuiImage(vekKindJigSawGamePiece) {}

vekJigSawGamePiece::~vekJigSawGamePiece() {
    // Only these two textures are owned; the plain relief and the shadows are left alone.
    delete turnedEmboss;
    delete cutPicture;
}

void vekJigSawGamePiece::takeCutPicture(xuiTexture* picture) {
    // Taking the same picture again must stop here, or it would be deleted below while still in
    // use.
    if (picture == cutPicture) return;
    // The image switches to the new picture before the old one is freed, so it is not left
    // pointing at a deleted texture.
    setTexture(picture);
    delete cutPicture;
    cutPicture = picture;
}

void vekJigSawGamePiece::setEmbossAlpha(float value) {
    if (emboss) emboss->setAlpha(alphaByte(value));
    if (turnedEmboss) turnedEmboss->setAlpha(alphaByte(value));
}

// ---- Geometry ----

void vekJigSawGamePiece::setAngle(float degrees) {
    // The picture turns first, because rebuildGeometry measures the turned texture.
    xuiImage::setAngle(degrees);
    rebuildGeometry();
}

void vekJigSawGamePiece::setPieceScale(float value) {
    scale = value;
    setScale(value, value);
    // The angle is unchanged; the call is there to rebuild the relief, shadows and bounds at the
    // new scale.
    setAngle(angle);
}

void vekJigSawGamePiece::rebuildGeometry() {
    // An upright piece at full scale keeps no turned relief, and render then uses the plain one.
    delete turnedEmboss;
    turnedEmboss = nullptr;
    const bool scaled = scale != 1.0f;
    if (emboss && emboss->getTexture() && (angle != 0.0f || scaled)) {
        gfTexture* made = nullptr;
        if (angle != 0.0f && scaled)
            made = gfSDLTransformTexture(emboss->getTexture(), angle, scale, scale, kSmooth);
        else if (angle != 0.0f)
            made = gfSDLRotateTexture(emboss->getTexture(), angle, kSmooth);
        else
            made = gfSDLScaleTexture(emboss->getTexture(), scale, scale, kSmooth);
        if (made) {
            turnedEmboss = new xuiTexture(made);
            // The new texture takes over the current alpha, so turning does not undo a fade.
            turnedEmboss->setAlpha(emboss->getAlpha());
        }
    }
    for (xuiImage* follower : {shadow, shadow2}) {
        if (!follower) continue;
        follower->setScale(scale, scale);
        follower->setAngle(angle);
        resizeToCover(follower);
    }
    resizeToCover(this);
}

void vekJigSawGamePiece::moveTo(int x, int y) {
    setPosition(x, y);
    for (xuiImage* follower : {shadow, shadow2})
        if (follower) follower->setPosition(x, y);
}

bool vekJigSawGamePiece::isInPlace() {
    // The exact comparison works because a finished turn sets its end angle exactly and update
    // changes 360 to 0.
    if (angle != 0.0f) return false;
    xuiRect b = bounds();
    int hw = b.w / 2, hh = b.h / 2;
    // With a target of (100, 100) and a size of 80 by 60, x must lie strictly between 65 and 145
    // and y between 75 and 135.
    return target.x + 5 - hw < b.x && b.x < target.x + 5 + hw && target.y + 5 - hh < b.y && b.y < target.y + 5 + hh;
}

bool vekJigSawGamePiece::applyCursor(xuiCursor* cursor) {
    if (!inTray) return false;
    if (cursor) cursor->setShape(L"hand");
    return true;
}

bool vekJigSawGamePiece::hitsPoint(int px, int py) { return hitTest(px, py); }

// ---- Timed states ----

void vekJigSawGamePiece::beginTimed(int timedState, float seconds) {
    duration = seconds;
    elapsed = 0.0f;
    state = timedState;
}

void vekJigSawGamePiece::startTurn(float to, float seconds) {
    angleFrom = angle;
    angleTo = to;
    beginTimed(kPieceTurning, seconds);
}

void vekJigSawGamePiece::startScale(float from, float to, float seconds, int scalingState) {
    scaleFrom = from;
    scaleTo = to;
    beginTimed(scalingState, seconds);
}

void vekJigSawGamePiece::startSnap(float seconds) {
    xuiRect b = bounds();
    moveFrom = {b.x, b.y};
    angleFrom = angle;
    angleTo = 0.0f;
    beginTimed(kPieceSnapping, seconds);
}

void vekJigSawGamePiece::startReturn(float seconds) {
    xuiRect b = bounds();
    moveFrom = {b.x, b.y};
    beginTimed(kPieceReturning, seconds);
}

xuiPoint vekJigSawGamePiece::along(xuiPoint from, xuiPoint to, float t) const {
    // Fractions are cut off: halfway from 10 to 15 gives 12.
    return {static_cast<int>(static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * t),
            static_cast<int>(static_cast<float>(from.y) + static_cast<float>(to.y - from.y) * t)};
}

void vekJigSawGamePiece::updateTurn(float t) {
    setAngle(std::clamp(angleFrom + (angleTo - angleFrom) * t, 0.0f, kFullTurn));
}

void vekJigSawGamePiece::update(float dt) {
    // Read before the base update, so that a fade ending within it still passes its last alpha to
    // the relief.
    bool fading = getFadeDuration() > 0.0f;
    xuiImage::update(dt);
    if (fading) setEmbossAlpha(alpha);
    // This range test depends on the enum order, with the timed states lying together from turning
    // to returning.
    if (state < kPieceTurning || state > kPieceReturning) return;
    elapsed += dt;
    // A duration of zero gives 1, so the motion ends on its first update.
    float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    bool ended = t >= 1.0f;
    switch (state) {
    case kPieceTurning:
        updateTurn(t);
        if (ended) {
            setAngle(angleTo);
            state = kPieceHeld;
        }
        break;
    case kPieceScalingDown:
    case kPieceScalingUp:
    case kPieceScalingBack:
        setPieceScale(std::clamp(scaleFrom + (scaleTo - scaleFrom) * t, 0.0f, 1.0f));
        if (ended) {
            setPieceScale(scaleTo);
            // Only scaling up leaves the piece held; the other two scalings make it loose.
            state = state == kPieceScalingUp ? kPieceHeld : kPieceLoose;
        }
        break;
    case kPieceSnapping: {
        xuiPoint p = along(moveFrom, target, t);
        moveTo(p.x, p.y);
        updateTurn(t);
        if (ended) {
            setAngle(angleTo);
            // The state is not changed here; the finished piece is handed to the game.
            if (game) game->placePiece(this);
        }
        break;
    }
    case kPieceReturning: {
        xuiPoint p = along(moveFrom, home, t);
        moveTo(p.x, p.y);
        if (ended) {
            moveTo(home.x, home.y);
            state = kPieceLoose;
        }
        break;
    }
    default:
        break;
    }
    // A whole turn looks the same as none; the piece is upright again.
    if (angle == kFullTurn && (state == kPieceHeld || state == kPiecePlaced)) setAngle(0.0f);
}

void vekJigSawGamePiece::render(xuiRenderContext* ctx) {
    xuiImage::render(ctx);
    // Without a game, only a placed piece shows its relief.
    if (state != kPiecePlaced && !(game && game->drawsEmbossOnLoosePieces())) return;
    bool turned = angle != 0.0f || scale != 1.0f;
    xuiRect b = bounds();
    drawWholeTexture(ctx, turned && turnedEmboss ? turnedEmboss : emboss, b.x, b.y);
}

}  // namespace vek
