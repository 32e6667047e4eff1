/*
 * Runs one jigsaw game: cuts the pieces from the scene picture, scatters them, lets the player
 * carry one at a time and plays a short ending when no loose piece is left. setup fills the
 * containers and the image infos and leaves the state waiting for the doors; from there update
 * moves the state on, while handleEvent acts only in the playing state. A loose piece is a child
 * of "pieces", a placed one of "completed" and the one in the hand of the game itself, so a test
 * for the end must look at both the loose count and held. releasePieces brings the placed pieces
 * back and drops both container pointers.
 */
#include "vekJigSawGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Random.h"
#include "gf.h"
#include "vekApplication.h"
#include "vekJigSawCutter.h"
#include "vekJigSawGamePiece.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawGameScrollBox.h"
#include "vekJigSawImageInfo.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiCursor.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kWheelUp = 4;
constexpr float kQuarterTurn = 90.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kRevealedPictureAlpha = 0.95f;

bool isPiece(const xuiNode* node) { return node && node->isA(vekKindJigSawGamePiece); }

void show(xuiNode* node, bool on) { vekApplication::showNode(node, on); }

xuiContainer* parentContainer(xuiNode* node) {
    xuiNode* parent = node ? node->getParent() : nullptr;
    return parent && parent->isA(xuiKindContainer) ? static_cast<xuiContainer*>(parent) : nullptr;
}

// Only detaches the node, which the callers then put elsewhere. A null node or one without a
// parent container is left alone.
void takeOut(xuiNode* node) {
    if (xuiContainer* parent = parentContainer(node)) parent->removeChild(node);
}

// The shared area in pixels. {0, 0, 100, 100} and {90, 80, 100, 100} share 10 by 20, so 200;
// rectangles that merely touch along an edge give 0.
int overlap(const xuiRect& a, const xuiRect& b) {
    int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

vekJigSawGame::vekJigSawGame(int kind) : xuiContainer(kind) {}

void vekJigSawGame::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

// The index goes straight into the array, so it must be one of the sound constants. A slot without
// a sound stays silent.
void vekJigSawGame::playSound(int index) {
    if (sounds[index]) sounds[index]->play();
}

void vekJigSawGame::setHandCursor() {
    if (application && application->cursor) application->cursor->setShape(L"hand");
}

void vekJigSawGame::enablePanel(bool enable) {
    if (application) application->enablePdaButtons(enable, false, false);
}

// Counts by kind, because shadows can be children of the same container. The piece in the hand is
// not counted, since liftPiece has moved it out.
int vekJigSawGame::loosePieceCount() const {
    if (!pieces) return 0;
    return static_cast<int>(std::count_if(pieces->getChildren().begin(), pieces->getChildren().end(), isPiece));
}

// A copy of the list, so that callers may delete, place or move pieces while they walk it;
// leaveOut and placePiece both change the children of "pieces".
std::vector<vekJigSawGamePiece*> vekJigSawGame::looseSnapshot() const {
    std::vector<vekJigSawGamePiece*> found;
    if (!pieces) return found;
    for (xuiNode* child : pieces->getChildren())
        if (isPiece(child)) found.push_back(static_cast<vekJigSawGamePiece*>(child));
    return found;
}

// ---- Setup ----

void vekJigSawGame::setup(const std::wstring& sceneName, vekJigSawGameScrollBox* newTray, xuiNode* levelRoot) {
    if (beginSetup(newTray)) {
        // The picture has to be found first: the pieces are cut from it and then scattered clear
        // of its bounds.
        showPicture(sceneName);
        preparePieces(levelRoot, picture ? picture->bounds() : xuiRect{});
    }
    // Set even when beginSetup failed. The loose count is then 0, so the first update in the
    // playing state goes on to the ending instead of waiting for a piece.
    state = kJigSawWaitingForDoors;
}

bool vekJigSawGame::beginSetup(vekJigSawGameScrollBox* newTray) {
    problems.clear();
    if (!puzzle) {
        // Without a level there is nothing to place; waiting here would never end.
        problems.add(L"there is no puzzle to play");
        pieces = completed = nullptr;
        held = nullptr;
        return false;
    }
    tray = newTray;
    if (tray) tray->setGame(this);
    infos.clear();
    held = nullptr;
    return true;
}

// The order matters: cutPieces and scatter both look pieces up in infos, and scatter needs the
// frame sizes that cutPiece sets.
void vekJigSawGame::preparePieces(xuiNode* levelRoot, const xuiRect& avoided) {
    pieces = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(puzzle, xuiKindContainer, L"pieces"));
    completed = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(puzzle, xuiKindContainer, L"completed"));
    collectInfos(levelRoot);
    if (pieces && completed) {
        cutPieces();
        scatter(avoided);
    } else {
        problems.add(L"the puzzle lacks \"pieces\" or \"completed\"");
    }
}

void vekJigSawGame::showPicture(const std::wstring& sceneName) {
    // The picture of the round before gets back the alpha noted for it, which revealPicture may
    // have changed.
    if (picture) {
        picture->setAlpha(pictureAlpha);
        show(picture, false);
    }
    // A scene named "attic" looks for the image "minigame_attic". When there is none, picture
    // stays null and cutPieces leaves out every piece.
    picture = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(this, xuiKindImage, L"minigame_" + sceneName));
    if (!picture) return;
    pictureAlpha = picture->getAlpha();
    picture->fadeTo(pictureAlpha, 0.0f, 0.0f);
    show(picture, true);
    picture->invalidate();
}

void vekJigSawGame::collectInfos(xuiNode* levelRoot) {
    xuiNode* list = levelRoot ? xuiNodeSearchTraversal::findById(levelRoot, xuiKindContainer, L"imageinfos") : nullptr;
    if (!list) {
        problems.add(L"the level has no container \"imageinfos\"");
        return;
    }
    // Keyed by node id, which a piece names in getImageInfo. Of two infos with the same id the
    // later one wins.
    for (xuiNode* child : static_cast<xuiContainer*>(list)->getChildren())
        if (child->isA(vekKindJigSawImageInfo)) infos[child->getId()] = static_cast<vekJigSawImageInfo*>(child);
}

void vekJigSawGame::cutPieces() {
    bool hasPicture = picture && picture->getTexture() && picture->getTexture()->getTexture();
    if (!hasPicture) problems.add(L"there is no scene picture to cut the pieces from");
    for (vekJigSawGamePiece* piece : looseSnapshot()) {
        piece->setGame(this);
        auto found = infos.find(piece->getImageInfo());
        const vekJigSawImageInfo* info = found == infos.end() ? nullptr : found->second;
        // Only the mask and the first shadow are required; cutPiece and the moves between
        // containers cope without an emboss or a second shadow.
        if (!info || !info->alpha || !info->shadow) {
            leaveOut(piece, L"has no image info with an alpha mask and a shadow");
        } else if (!hasPicture || !cutPiece(piece, *info)) {
            leaveOut(piece, L"could not be cut");
        }
    }
}

bool vekJigSawGame::cutPiece(vekJigSawGamePiece* piece, const vekJigSawImageInfo& info) {
    if (info.emboss) info.emboss->setAlpha(std::clamp(getMaxEmbossAlpha(), 0, 255));
    show(info.shadow2, false);
    piece->setLooks(info.emboss, info.shadow, info.shadow2);
    // A piece cut again starts upright and whole, like a new one.
    piece->setPieceScale(1.0f);
    piece->setAngle(0.0f);
    int w = info.alpha->getWidth(), h = info.alpha->getHeight();
    // The new picture takes the mask's size and 32 bits, because the cutter refuses sizes that
    // differ and other depths.
    gfTexture* made = gfSDLCreateTexture(w, h, 32, 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u);
    if (!made) return false;
    auto* cut = new xuiTexture(made);
    // Ties three positions together. With info.x 300, originxoff 20 and xoff 5, mask column
    // maskxoff takes picture column 280, and the piece's target x below becomes 305.
    vekJigSawCutter::Placement at{puzzle->maskxoff, puzzle->maskyoff, info.x - puzzle->originxoff,
                                  info.y - puzzle->originyoff};
    if (!vekJigSawCutter::cut(made, picture->getTexture()->getTexture(), info.alpha->getTexture(), at)) {
        // No piece has taken the texture over yet, so it is deleted here; the caller then leaves
        // the piece out.
        delete cut;
        return false;
    }
    piece->takeCutPicture(cut);
    piece->setFrameSize(w, h);
    piece->setTarget({info.x + puzzle->xoff, info.y + puzzle->yoff});
    // The piece starts on its target; scatter then moves it away unless its info is marked fixed.
    piece->setBounds(piece->getTarget().x, piece->getTarget().y, w, h, true);
    return true;
}

// A piece that cannot be played would keep the game from ever ending.
void vekJigSawGame::leaveOut(vekJigSawGamePiece* piece, const std::wstring& reason) {
    // The text is built before the delete because it reads the piece's id. cutPieces walks a
    // snapshot, so removing the child does not disturb its loop.
    problems.add(L"piece \"" + piece->getId() + L"\" " + reason + L" and is left out");
    pieces->removeChild(piece);
    delete piece;
}

void vekJigSawGame::scatter(const xuiRect& avoided) {
    xuiRect panel = panelArea();
    std::vector<vekJigSawGamePiece*> loose = looseSnapshot();
    for (auto it = loose.rbegin(); it != loose.rend(); ++it) {
        vekJigSawGamePiece* piece = *it;
        auto found = infos.find(piece->getImageInfo());
        // A fixed piece goes to "completed" at once, so it never counts as loose, and reset leaves
        // it there.
        if (found != infos.end() && found->second->fixed)
            placePiece(piece);
        else
            scatterPiece(piece, avoided, panel);
    }
}

// The device panel, where the pieces lie; empty without one.
xuiRect vekJigSawGame::panelArea() const {
    if (!application || !application->devicePanel || !pieces) return {};
    xuiRect panel = application->devicePanel->absoluteBounds();
    xuiRect origin = pieces->absoluteBounds();
    // Turned into the coordinates of "pieces", in which the scattered positions are given. A panel
    // at (0, 450) with the container at (10, 20) comes out at (-10, 430).
    return panel.offsetBy(-origin.x, -origin.y);
}

// Drawn again and again while the piece would touch the avoided rectangle or lie on the device
// panel, which a game's view draws over: a piece there would hide the panel's buttons and
// counters.
void vekJigSawGame::scatterPiece(vekJigSawGamePiece* piece, const xuiRect& avoided, const xuiRect& panel) {
    if (randomFloat() >= 0.5f) {
        // A draw of exactly 1 would make four quarters: a whole turn that looks upright.
        int quarters = static_cast<int>(std::floor(randomFloat() * 4.0f)) % 4;
        // A draw of 0.6 gives floor(2.4) = 2 quarters, so 180 degrees. A draw below 0.25 gives 0
        // and leaves the piece upright after all.
        piece->setAngle(static_cast<float>(quarters) * kQuarterTurn);
    }
    int fw = piece->getFrameWidth(), fh = piece->getFrameHeight();
    // Stricter than overlap on the left and top, where a piece that just meets the avoided
    // rectangle already counts as touching it.
    auto touches = [&](int x, int y) {
        return x + fw >= avoided.x && x < avoided.x + avoided.w && y + fh >= avoided.y && y < avoided.y + avoided.h;
    };
    xuiPoint best;
    std::pair<int, int> bestCover{-1, -1};  // of the panel, then of the avoided rectangle
    // The number of draws is limited because a large piece may have no free spot at all; the best
    // draw so far is then used.
    for (int draw = 0; draw < kScatterDraws; ++draw) {
        int x = static_cast<int>(randomFloat() * 700.0f);
        int y = static_cast<int>(randomFloat() * 400.0f + 50.0f);
        std::pair<int, int> cover{overlap({x, y, fw, fh}, panel), overlap({x, y, fw, fh}, avoided)};
        if (cover.first == 0 && !touches(x, y)) {
            best = {x, y};
            break;
        }
        // Pairs compare by their first number, then by the second, so staying off the panel counts
        // most: (0, 900) beats (50, 0). The -1 start lets the first draw in.
        if (bestCover.first < 0 || cover < bestCover) {
            bestCover = cover;
            best = {x, y};
        }
    }
    piece->moveTo(best.x, best.y);
    // Home is the spot releasePieces moves a held piece to when missed pieces are sent home.
    piece->setHome(best);
}

// ---- Moving pieces between containers ----

void vekJigSawGame::placePiece(vekJigSawGamePiece* piece) {
    if (!completed) return;
    takeOut(piece);
    completed->addChild(piece);
    // Each shadow goes in at index 0, ahead of all the pieces, so that shadows stay under them.
    // From [A, piece] the list becomes [shadow, shadow2, A, piece].
    for (xuiImage* shadow : {piece->getShadow2(), piece->getShadow()}) {
        if (!shadow) continue;
        takeOut(shadow);
        completed->insertChild(shadow, 0);
    }
    show(piece->getShadow2(), false);
    piece->setState(kPiecePlaced);
    piece->moveTo(piece->getTarget().x, piece->getTarget().y);
}

void vekJigSawGame::liftPiece(vekJigSawGamePiece* piece) {
    piece->setState(kPieceHeld);
    piece->origin = parentContainer(piece);
    auto indexIn = [&](xuiNode* node) { return piece->origin && node ? piece->origin->indexOfChild(node) : -1; };
    // All three indexes are read before any node is taken out, since each removal would shift
    // those behind it. -1 means the node is missing or has another parent.
    piece->originIndex = indexIn(piece);
    piece->shadowIndex = indexIn(piece->getShadow());
    piece->shadow2Index = indexIn(piece->getShadow2());
    // Added in this order so that the piece ends up last, above its own shadows and the game's
    // other children.
    for (xuiNode* node : {static_cast<xuiNode*>(piece->getShadow2()), static_cast<xuiNode*>(piece->getShadow()),
                          static_cast<xuiNode*>(piece)}) {
        if (!node) continue;
        takeOut(node);
        addChild(node);
    }
    show(piece->getShadow2(), true);
    held = piece;
}

void vekJigSawGame::returnToOrigin(vekJigSawGamePiece* piece) {
    // A piece without an origin stays where it is.
    if (!piece->origin) return;
    std::vector<std::pair<int, xuiNode*>> back = {{piece->originIndex, piece}};
    if (piece->getShadow()) back.push_back({piece->shadowIndex, piece->getShadow()});
    if (piece->getShadow2()) back.push_back({piece->shadow2Index, piece->getShadow2()});
    // Put back from the lowest index up, so that each index is right again when its turn comes.
    // With shadows at 3 and 4 and the piece at 5, inserting the piece first would let the shadows
    // push it to 7.
    std::sort(back.begin(), back.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto [index, node] : back) {
        takeOut(node);
        // The container may have become shorter since the lift, so the index is capped at its
        // child count; without a usable index the node goes to the end.
        if (index < 0 || !piece->origin->insertChild(node, std::min(index, piece->origin->getChildCount())))
            piece->origin->addChild(node);
    }
}

void vekJigSawGame::takeFromTray(vekJigSawGamePiece* piece, float trayScale, int mouseX, int mouseY) {
    playSound(kClickedSound);
    enablePanel(false);
    // Comes before centreHeldOn, which reads held. That call is made without limits, so the piece
    // jumps to the mouse wherever the tray stands.
    liftPiece(piece);
    piece->startScale(trayScale, 1.0f, kTakeSeconds, kPieceScalingUp);
    centreHeldOn(mouseX, mouseY, false);
}

// ---- Input ----

bool vekJigSawGame::handleEvent(const xuiEvent* ev) {
    if (!ev || !application || state != kJigSawPlaying) return false;
    if (ev->type == xuiMouseMotion) {
        // While the piece turns, update keeps it centred instead. Motion is passed on as unhandled
        // even when it has moved the piece.
        if (held && held->getState() == kPieceHeld) centreHeldOn(ev->x, ev->y, true);
        return false;
    }
    if (ev->type != xuiMouseButtonDown) return false;
    if (ev->button == kWheelUp) {
        if (held && held->getState() == kPieceHeld && inPlayArea(ev->x, ev->y)) turnHeld();
        // With a piece in the hand the wheel is swallowed, even where it may not be turned.
        return held != nullptr;
    }
    if (ev->button != 1) return false;
    // A piece is carried from click to click, not with the button held down: one press picks it up
    // and the next drops it.
    return held ? drop(ev->x, ev->y) : pick(ev->x, ev->y);
}

void vekJigSawGame::centreHeldOn(int mx, int my, bool limited) {
    int x = mx - held->getTextureWidth() / 2, y = my - held->getTextureHeight() / 2;
    // Beyond the limits the move is ignored, not clamped, so the piece stays at its last spot. A
    // texture 100 wide with the mouse at x 40 would start at -10 and does not move.
    if (limited && (x < 0 || mx >= 800 || y < 41 || my >= 566)) return;
    held->moveTo(x, y);
}

bool vekJigSawGame::inPlayArea(int px, int py) const {
    if (!held) return false;
    // Left and top are tested with the piece's edge, right and bottom with the mouse alone. This
    // is tighter than the carrying limits: at y 560 a piece can still be carried but neither
    // turned nor dropped.
    return px - held->getTextureWidth() / 2 >= 10 && px < 800 && py - held->getTextureHeight() / 2 > 40 && py <= 550;
}

void vekJigSawGame::turnHeld() {
    float to = held->getAngle() - kQuarterTurn;
    // Keeps the turn a quarter long. From 0 the goal of -90 becomes 270, and the start is set to
    // 360; from 0 to 270 the piece would swing three quarters the other way.
    if (to < 0.0f) {
        to += kFullTurn;
        held->setAngle(kFullTurn);
    }
    held->startTurn(to, kTurnSeconds);
    setHandCursor();
}

bool vekJigSawGame::pick(int x, int y) {
    if (!pieces) return false;
    // From the last child to the first, so that the uppermost of overlapping pieces is taken.
    // Pieces in the tray are passed over; they come in through takeFromTray.
    for (int i = pieces->getChildCount() - 1; i >= 0; --i) {
        xuiNode* child = pieces->getChild(i);
        if (!isPiece(child) || !child->hasFlags(xuiFlagRender)) continue;
        auto* piece = static_cast<vekJigSawGamePiece*>(child);
        if (piece->isInTray() || piece->getState() == kPiecePlaced || !piece->hitsPoint(x, y)) continue;
        playSound(kClickedSound);
        setHandCursor();
        enablePanel(false);
        liftPiece(piece);
        return true;
    }
    return false;
}

bool vekJigSawGame::drop(int x, int y) {
    int pieceState = held->getState();
    // The press is swallowed and the piece stays in the hand until the movement is over; a press
    // outside the play area is treated the same way.
    if (pieceState == kPieceTurning || pieceState == kPieceScalingDown) return true;
    if (!inPlayArea(x, y)) return true;
    setHandCursor();
    vekJigSawGamePiece* piece = held;
    held = nullptr;
    if (!piece->isInPlace()) {
        putDown(piece, true);
        enablePanel(true);
        return true;
    }
    // Read before placePiece moves the piece onto its target, so the points are awarded at the
    // centre of where it was dropped.
    xuiRect b = piece->bounds();
    if (scoreKeeper) scoreKeeper->awardJigsawPiece(b.x + b.w / 2, b.y + b.h / 2);
    if (application) application->rankAfterJigSaw();
    playSound(kPlacedSound);
    placePiece(piece);
    if (tray) tray->forgetLastTaken();
    if (loosePieceCount() == 0) {
        // The panel stays off: a skip now would charge for a game already won.
        enablePanel(false);
        state = kJigSawAllPlaced;
        return true;
    }
    enablePanel(true);
    return true;
}

void vekJigSawGame::putDown(vekJigSawGamePiece* piece, bool sendHome) {
    piece->setState(kPieceLoose);
    returnToOrigin(piece);
    xuiRect b = piece->bounds();
    // A missed piece goes home only when its centre lies on the picture, where it would be in the
    // way; elsewhere it stays where it was dropped.
    if (sendHome && sendsMissedPieceHome() && overOpaquePicture(b.x + b.w / 2, b.y + b.h / 2))
        piece->startReturn(kReturnSeconds);
    show(piece->getShadow2(), false);
}

bool vekJigSawGame::overOpaquePicture(int x, int y) const { return picture && picture->hitTest(x, y); }

// ---- Skip, restart and release ----

void vekJigSawGame::solve() {
    for (vekJigSawGamePiece* piece : looseSnapshot()) piece->startSnap(kSnapSeconds);
    // Skips kJigSawAllPlaced, so the timer and duration that step would set are set here. Leaving
    // the playing state also shuts off the mouse.
    state = kJigSawPause;
    timer = 0.0f;
    duration = kPauseSeconds;
}

void vekJigSawGame::reset() {
    if (tray) tray->clear();
    if (completed) {
        // Walked from the end, because returnToOrigin takes the piece and its shadows out of this
        // list. Pieces not yet visited can only move to lower indexes, which the loop still
        // reaches.
        for (int i = completed->getChildCount() - 1; i >= 0; --i) {
            xuiNode* child = completed->getChild(i);
            if (!isPiece(child)) continue;
            auto* piece = static_cast<vekJigSawGamePiece*>(child);
            auto found = infos.find(piece->getImageInfo());
            if (found != infos.end() && found->second->fixed) continue;
            piece->setState(kPieceLoose);
            returnToOrigin(piece);
        }
    }
    for (vekJigSawGamePiece* piece : looseSnapshot()) piece->setAngle(0.0f);
}

void vekJigSawGame::releasePieces() {
    if (!completed) return;
    // The held piece is a child of neither container, so it goes back first. It is moved home at
    // once, without the timed return.
    if (held) {
        putDown(held, false);
        if (sendsMissedPieceHome()) held->moveTo(held->getHome().x, held->getHome().y);
        held = nullptr;
    }
    // Gathered first, since removing children while walking the container's own list would upset
    // the loop.
    std::vector<vekJigSawGamePiece*> placed;
    for (xuiNode* child : completed->getChildren())
        if (isPiece(child)) placed.push_back(static_cast<vekJigSawGamePiece*>(child));
    for (auto it = placed.rbegin(); it != placed.rend() && pieces; ++it) {
        vekJigSawGamePiece* piece = *it;
        completed->removeChild(piece);
        if (xuiImage* shadow = piece->getShadow()) {
            takeOut(shadow);
            pieces->addChild(shadow);
        }
        pieces->addChild(piece);
    }
    // With both pointers gone the loose count is 0, pick finds nothing and a second call returns
    // at once.
    completed = nullptr;
    pieces = nullptr;
}

// ---- The end ----

void vekJigSawGame::revealPicture() {
    // Both containers are gone through, because solve reaches the pause without calling placePiece
    // itself.
    for (xuiContainer* holder : {completed, pieces}) {
        if (!holder) continue;
        for (xuiNode* child : holder->getChildren()) {
            if (!isPiece(child)) continue;
            auto* piece = static_cast<vekJigSawGamePiece*>(child);
            piece->fadeTo(0.0f, kRevealSeconds, 0.0f);
            show(piece->getShadow(), false);
        }
    }
    if (picture) picture->setAlpha(kRevealedPictureAlpha);
}

void vekJigSawGame::finish() {
    if (application) application->onMiniGameComplete();
}

void vekJigSawGame::update(float dt) {
    xuiContainer::update(dt);
    switch (state) {
    case kJigSawWaitingForDoors:
        if (!application || !application->areMiniGameDoorsOpen()) return;
        application->showJigSawHowToPlay();
        state = kJigSawPlaying;
        return;
    case kJigSawPlaying:
        // The mouse may move during a turn, and handleEvent ignores motion then, so the piece is
        // centred here on every update.
        if (held && held->getState() == kPieceTurning) {
            xuiPoint mouse = getMousePosition();
            centreHeldOn(mouse.x, mouse.y, false);
        }
        if (held) setHandCursor();
        // A level whose pieces were all left out has nothing to play.
        if (!held && loosePieceCount() == 0) {
            enablePanel(false);
            state = kJigSawAllPlaced;
        }
        return;
    case kJigSawAllPlaced:
        state = kJigSawPause;
        timer = 0.0f;
        duration = kPauseSeconds;
        return;
    case kJigSawPause:
        timer += dt;
        if (timer <= duration) return;
        timer = 0.0f;
        state = kJigSawLastWait;
        duration = kLastWaitSeconds;
        revealPicture();
        return;
    // Restarts only the timer; the duration of the last wait is whatever was set before.
    case kJigSawWaitingForReveal:
        if (!isRevealDone()) return;
        state = kJigSawLastWait;
        timer = 0.0f;
        return;
    case kJigSawLastWait:
        timer += dt;
        if (timer <= duration) return;
        // Set before finish, so that finish runs once and a state set during that call is not
        // overwritten.
        state = kJigSawEnded;
        finish();
        return;
    default:
        return;
    }
}

}  // namespace vek
