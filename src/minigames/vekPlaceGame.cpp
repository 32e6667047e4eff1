/*
 * Runs a game in which objects missing from one of two side-by-side pictures are dragged back from
 * a tray. setup pairs the objects of both sides by index, hides one of each chosen pair and puts a
 * copy of it up for the tray. A press picks a copy up, and a drop either places it, scores and
 * refills the tray, or sends it back. When the tray stays empty the state turns to finishing, and
 * update tells the application once the success animations are done. findAnimations has to run
 * before setup, which needs the tray image it binds.
 */
#include "vekPlaceGame.h"

#include <algorithm>
#include <cstdlib>

#include "Random.h"
#include "vekApplication.h"
#include "vekEyeSpyAnimation.h"
#include "vekPlaceGameObject.h"
#include "vekPlaceGameObjects.h"
#include "vekScore.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace vek {

namespace {

constexpr float kHintFrameSeconds = 0.14f;
constexpr float kFeedbackFrameSeconds = 0.09f;
// The other picture lies this far to the right of the left one.
constexpr int kPictureDistance = 400;
// An object belongs to the right half when its x is greater than this, so from 400 on.
constexpr int kRightHalf = 399;

void show(xuiNode* node, bool on) { vekApplication::showNode(node, on); }

// A null node is no object, which lets findTwins ask for an index that only the longer side has.
bool isObject(const xuiNode* node) { return node && node->isA(vekKindPlaceGameObject); }

}  // namespace

vekPlaceGame::vekPlaceGame() : xuiContainer(vekKindPlaceGame) {}

// The copies sit in a container below the game, which is still whole here.
vekPlaceGame::~vekPlaceGame() { clear(); }

// An index out of range is ignored here; playSound does not check its own, so it must be given one
// of the sound constants.
void vekPlaceGame::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

void vekPlaceGame::playSound(int index) {
    if (sounds[index]) sounds[index]->play();
}

// Searches from the game's first child, and finds nothing while there is none. Callers cast the
// result to the class of the kind they ask for, so kind and cast must agree.
xuiNode* vekPlaceGame::below(const wchar_t* id, int kind) const {
    xuiNode* first = getChild(0);
    return first ? xuiNodeSearchTraversal::findById(first, kind, id) : nullptr;
}

// ---- Binding ----

void vekPlaceGame::findAnimations() {
    auto animation = [this](const wchar_t* id, float frameSeconds) {
        auto* found = static_cast<vekEyeSpyAnimation*>(below(id, vekKindEyeSpyAnimation));
        if (found) {
            found->setFrameDuration(frameSeconds);
            // One play lets the animation come to an end, which update waits for before it reports
            // the win.
            found->setPlayCount(1);
        }
        return found;
    };
    hintAnimation = animation(L"eyespyanimhint", kHintFrameSeconds);
    successTemplate = animation(L"eyespyanimsucess", kFeedbackFrameSeconds);
    wrongTemplate = animation(L"eyespyanimwrong", kFeedbackFrameSeconds);
    trayArea = static_cast<xuiImage*>(below(L"pog_trayarea", xuiKindImage));
    leftSide = static_cast<xuiImage*>(below(L"pog_doorleftside", xuiKindImage));
    leftSeam = static_cast<xuiImage*>(below(L"pog_doorleftseam", xuiKindImage));
    rightSide = static_cast<xuiImage*>(below(L"pog_doorrightside", xuiKindImage));
    rightSeam = static_cast<xuiImage*>(below(L"pog_doorrightseam", xuiKindImage));
    if (!trayArea)
        problems.add(L"the place game has no tray image \"pog_trayarea\"");
    else if (!hasUsableTray())
        problems.add(L"the tray image \"pog_trayarea\" is smaller than 40 x 61 pixels");
}

// The minimum keeps the slots from vanishing: a tray of 40 x 61 gives setup slots of (40 - 30) /
// 10 = 1 by 61 - 60 = 1 pixel.
bool vekPlaceGame::hasUsableTray() const {
    if (!trayArea) return false;
    xuiRect r = trayArea->bounds();
    return r.w >= kMinTrayWidth && r.h >= kMinTrayHeight;
}

// ---- Setup ----

void vekPlaceGame::setup(int count) {
    // The copies of an earlier round go first. Each early return below ends in the finishing
    // state, so a level that cannot be played is passed over by update instead of holding the
    // player up.
    clear();
    problems.clear();
    auto* left = content ? static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(content, xuiKindContainer, L"left")) : nullptr;
    if (!left) return nothingToPlace(content ? L"the level has no container \"left\"" : L"no level is loaded");
    // These two locals are the level's containers and hide the members of the same name, which are
    // door images; placeSeams works on the members.
    auto* leftSide = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(left, xuiKindContainer, L"leftside"));
    auto* rightSide = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(left, xuiKindContainer, L"rightside"));
    if (!leftSide || !rightSide) return nothingToPlace(L"the level lacks \"leftside\" or \"rightside\"");
    std::vector<int> twins = findTwins(leftSide, rightSide);
    chooseCopies(leftSide, rightSide, twins, count);
    showPictures(leftSide, rightSide);
    auto* trayContainer = static_cast<xuiContainer*>(below(L"poguicontainer", xuiKindContainer));
    for (vekPlaceGameObject* copy : copies) {
        // pick uses the tray to bring a copy to the front. Being a child of it does not change who
        // deletes the copy: clear does.
        copy->setTray(trayContainer);
        if (trayContainer) trayContainer->addChild(copy);
    }
    // Done before the checks below, so the door seams are in position even when there is nothing
    // to place.
    placeSeams();
    if (copies.empty()) return nothingToPlace(L"the level has no twins to place");
    if (!hasUsableTray() || !trayContainer) return nothingToPlace(L"the screen has no usable tray");
    xuiRect area = trayArea->bounds();
    // Ten slots share the width left by a margin of 15 on each side: a tray 800 x 100 gives slots
    // of 77 x 40.
    slotWidth = (area.w - 30) / 10;
    slotHeight = area.h - 60;
    shown.clear();
    fillTray();
    hintShowing = false;
    state = kPlacePlaying;
    invalidate();
}

// Records the reason and lets the game end by the same way as a finished one.
void vekPlaceGame::nothingToPlace(const std::wstring& reason) {
    problems.add(reason);
    state = kPlaceFinishing;
}

// Objects are twins when they have the same index on both sides, so the order of the children in
// the level matters. Showing each object again undoes the hiding that chooseCopies did in an
// earlier round.
std::vector<int> vekPlaceGame::findTwins(xuiContainer* leftSide, xuiContainer* rightSide) {
    std::vector<int> twins;
    int n = std::max(leftSide->getChildCount(), rightSide->getChildCount());
    for (int k = 0; k < n; ++k) {
        xuiNode* l = leftSide->getChild(k);
        xuiNode* r = rightSide->getChild(k);
        if (isObject(l)) show(l, true);
        if (isObject(r)) show(r, true);
        if (isObject(l) && isObject(r)) {
            twins.push_back(k);
        } else if (isObject(l) || isObject(r)) {
            problems.add(L"the object at index " + std::to_wstring(k) + L" of \"" + (isObject(l) ? L"leftside" : L"rightside") +
                         L"\" has no twin on the other side");
        }
    }
    return twins;
}

void vekPlaceGame::chooseCopies(xuiContainer* leftSide, xuiContainer* rightSide, std::vector<int>& twins, int count) {
    int n = static_cast<int>(twins.size());
    // Shuffles by swapping each place with itself or a later one, so the first entries are a
    // random choice without repeats; the last place has nothing left to swap with.
    for (int i = 0; i + 1 < n; ++i) std::swap(twins[i], twins[i + randomInt() % (n - i)]);
    // A count of 10 with 4 twins gives 4, a negative one 0.
    total = std::max(0, std::min(count, n));
    for (int i = 0; i < total; ++i) {
        auto* l = static_cast<vekPlaceGameObject*>(leftSide->getChild(twins[i]));
        auto* r = static_cast<vekPlaceGameObject*>(rightSide->getChild(twins[i]));
        // The right twin is taken only when the draw allows it and it really lies in the right
        // half; otherwise the left one is.
        vekPlaceGameObject* chosen = randomFloat() >= 0.5f && r->bounds().x > kRightHalf ? r : l;
        // Hidden before it is copied: fillTray passes over copies that have the render flag, so a
        // copy must start without it.
        show(chosen, false);
        auto* copy = new vekPlaceGameObject(*chosen);
        copy->setSource(chosen);
        copies.push_back(copy);
    }
}

void vekPlaceGame::showPictures(xuiContainer* leftSide, xuiContainer* rightSide) {
    for (auto [side, id] : {std::pair{leftSide, L"foregroundleft"}, {leftSide, L"backgroundleft"},
                            {rightSide, L"foregroundright"}, {rightSide, L"backgroundright"}})
        show(xuiNodeSearchTraversal::findById(side, xuiKindImage, id), true);
}

void vekPlaceGame::placeSeams() {
    for (auto [seam, x] : {std::pair{leftSide, 396}, {leftSeam, 392}, {rightSide, 385}, {rightSeam, 401}}) {
        if (!seam) continue;
        show(seam, true);
        seam->setAlpha(1.0f);
        seam->fadeTo(1.0f, 0.0f, 0.0f);
        seam->setPosition(x, kSeamY);
    }
}

// ---- The tray ----

void vekPlaceGame::fillTray() {
    // The copies already in the tray take one slot each, whatever their own width, so shown must
    // be up to date before this runs.
    int used = slotWidth * static_cast<int>(shown.size());
    int width = trayArea->getFrameWidth() - 30;
    for (vekPlaceGameObject* copy : copies) {
        if (used >= width) break;
        // Passes over copies that are placed, already visible or too wide for the rest of the row.
        // The search goes on after a wide one, so a narrower copy further on can still get the
        // slot.
        if (copy->isPlaced() || copy->hasFlags(xuiFlagRender) || copy->getTextureWidth() + used >= width) continue;
        // The smaller ratio makes both sides fit: 154 x 100 in a slot of 77 x 40 gives min(0.5,
        // 0.4) = 0.4. Copies that fit are never enlarged.
        int fw = copy->getFrameWidth(), fh = copy->getFrameHeight();
        // A copy without a picture has no size to fit into a slot.
        if (fw > 0 && fh > 0 && (slotWidth < fw || slotHeight < fh))
            copy->applyScale(std::min(static_cast<float>(slotWidth) / static_cast<float>(fw),
                                      static_cast<float>(slotHeight) / static_cast<float>(fh)));
        copy->lift();
        show(copy, true);
        used += slotWidth;
        shown.push_back(copy);
    }
    layoutTray(used, width);
}

void vekPlaceGame::layoutTray(int used, int width) {
    // Centres the row: three slots of 77 in a width of 770 at tray x 0 start at 269.5 + 15, cut to
    // 284. All shown copies are laid out anew, which closes the gap a placed one leaves.
    int x = static_cast<int>(static_cast<float>(width - used) / 2.0f + static_cast<float>(trayArea->bounds().x) + 15.0f);
    for (vekPlaceGameObject* copy : shown) {
        int w = copy->getTextureWidth(), h = copy->getTextureHeight();
        copy->takeSlot(x + (slotWidth - w) / 2, static_cast<int>(static_cast<float>(slotHeight - h) / 2.0f + kSlotBase));
        x += slotWidth;
    }
}

// ---- Play ----

bool vekPlaceGame::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    if (state == kPlacePlaying) {
        // Only button 1 in the strip from y 500 to 599 picks a copy up; anything else is left to
        // others by answering false.
        if (ev->type != xuiMouseButtonDown || ev->button != 1 || ev->x >= 800 || ev->y <= 499 || ev->y >= 600) return false;
        return pick(ev->x, ev->y);
    }
    if (state != kPlaceHolding || !held) return false;
    if (ev->type == xuiMouseMotion) {
        // Keeps the middle of the copy under the pointer.
        held->setPosition(ev->x - held->getFrameWidth() / 2, ev->y - held->getFrameHeight() / 2);
        return true;
    }
    if (ev->type == xuiMouseButtonDown && ev->button == 1) drop(ev->x, ev->y);
    // A copy dragged away from where it was pressed is dropped where the button lets go; a
    // press and release in place keeps it held, for a second press to drop it.
    if (ev->type == xuiMouseButtonUp && ev->button == 1 && isDrag(ev->x, ev->y)) drop(ev->x, ev->y);
    // While a copy is held, presses and releases of any button count as handled, even those that
    // do not drop it.
    return ev->type == xuiMouseButtonDown || ev->type == xuiMouseButtonUp;
}

// Either axis is enough, and a move of exactly kDragDistance is still a click.
bool vekPlaceGame::isDrag(int x, int y) const {
    return std::abs(x - pressX) > kDragDistance || std::abs(y - pressY) > kDragDistance;
}

bool vekPlaceGame::pick(int x, int y) {
    // From the last shown to the first, so where two copies overlap the later one is taken.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        vekPlaceGameObject* copy = *it;
        if (copy->isPlaced() || !copy->hitTest(x, y)) continue;
        playSound(kPickupSound);
        // The tray scale has to be saved before the next line sets full size.
        copy->setEndScale(copy->getScale());
        copy->applyScale(1.0f);
        xuiRect b = copy->bounds();
        copy->setBounds(b.x, b.y, copy->getFrameWidth(), copy->getFrameHeight(), true);
        if (copy->getTray()) copy->getTray()->moveChildToFront(copy);
        // The copy stays in shown while held, so its slot is kept for a miss.
        held = copy;
        pressX = x;
        pressY = y;
        state = kPlaceHolding;
        return true;
    }
    return false;
}

void vekPlaceGame::drop(int x, int y) {
    // Set before place runs, because place may move the state on to finishing and that must not be
    // overwritten.
    state = kPlacePlaying;
    vekPlaceGameObject* copy = held;
    held = nullptr;
    // The pointer decides, not the corner of the copy.
    if (copy->nearTarget(x, y, kDropMargin)) {
        place(copy);
        return;
    }
    copy->flyBack();
    playSound(kMisplacedSound);
}

void vekPlaceGame::place(vekPlaceGameObject* copy) {
    copy->putInPlace();
    playSound(kPlacedSound);
    xuiRect target = copy->getTarget();
    playSuccess(target);
    bool leftSource = copy->getSource() && copy->getSource()->getSide() == vekPlaceGameObject::kLeft;
    // Success plays on both pictures: a target at x 120 on the left is repeated at 520, one at 520
    // on the right at 120. Only the local rectangle moves, so the score below still uses the real
    // target.
    target.x += leftSource ? kPictureDistance : -kPictureDistance;
    playSuccess(target);
    if (scoreKeeper) scoreKeeper->awardStdObjectFound(copy->getTarget().x, copy->getTarget().y);
    if (application) application->decrementObjectsLeft();
    // Taken out before the refill, which counts the used slots from shown.
    shown.erase(std::remove(shown.begin(), shown.end(), copy), shown.end());
    fillTray();
    // Nothing left in the tray after a refill ends the round.
    if (shown.empty()) state = kPlaceFinishing;
}

void vekPlaceGame::playSuccess(const xuiRect& r) {
    // Both templates are needed: one is copied, the other's parent is the container that receives
    // the copy.
    if (!successTemplate || !wrongTemplate) return;
    // The template is reset and moved before it is copied, so that the copy begins unfinished and
    // in the right place.
    successTemplate->setDone(false);
    successTemplate->setPosition(successTemplate->frameTopLeftCentredOn(r));
    auto* copy = new vekEyeSpyAnimation(*successTemplate);
    animations.push_back(copy);
    if (wrongTemplate->getParent() && wrongTemplate->getParent()->isA(xuiKindContainer))
        static_cast<xuiContainer*>(wrongTemplate->getParent())->addChild(copy);
    show(copy, true);
    playSound(kPlacedSound);
}

void vekPlaceGame::showHint() {
    if (shown.empty()) return;
    // Picks among the copies in the tray only, so the hint points at a target the player can serve
    // now. The unsigned cast keeps the index in range for any random number.
    vekPlaceGameObject* copy = shown[static_cast<size_t>(randomInt()) % shown.size()];
    if (scoreKeeper) scoreKeeper->applyHintPenalty();
    if (!hintAnimation) return;
    hintShowing = true;
    // There is a single hint animation, so a new hint restarts it from frame 0 at the new target.
    hintAnimation->setDone(false);
    hintAnimation->setPosition(hintAnimation->frameTopLeftCentredOn(copy->getTarget()));
    hintAnimation->setFrame(0);
    hintAnimation->setPlayType(xuiPlaySingleShot);
    show(hintAnimation, true);
}

// ---- The end ----

void vekPlaceGame::update(float dt) {
    // The children advance first, so an animation that ends in this update can be freed below at
    // once.
    xuiContainer::update(dt);
    if (state != kPlaceFinishing) return;
    freeAnimations(true);
    if (!animations.empty()) return;
    if (hintAnimation && hintAnimation->isDone()) hintShowing = false;
    // Without an application the state stays finishing and the next update tries again.
    if (!application) return;
    // Left before the call, so the win is told once and a state set during the call is not
    // overwritten.
    state = kPlaceIdle;
    application->onMiniGameWon();
}

// From the last to the first; onlyDone stops at the first still playing.
void vekPlaceGame::freeAnimations(bool onlyDone) {
    while (!animations.empty()) {
        vekEyeSpyAnimation* last = animations.back();
        // A finished animation behind one still playing waits for it; the win needs all of them
        // gone anyway.
        if (onlyDone && !last->isDone()) return;
        // The parent must let go of the animation before it is deleted, or it would keep a
        // dangling pointer.
        if (last->getParent() && last->getParent()->isA(xuiKindContainer))
            static_cast<xuiContainer*>(last->getParent())->removeChild(last);
        delete last;
        animations.pop_back();
    }
}

void vekPlaceGame::clear() {
    for (vekPlaceGameObject* copy : copies) {
        copy->setTexture(nullptr);
        delete copy;
    }
    copies.clear();
    // shown and held only point at the copies deleted above, so they must be emptied with them.
    shown.clear();
    held = nullptr;
    // The animations belong to the game as well as to their parent: they go now, not later.
    freeAnimations(false);
    state = kPlaceIdle;
}

}  // namespace vek
