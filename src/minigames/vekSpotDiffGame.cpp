/*
 * Runs a round from choosing the differences to reporting the win. A round begins in setup or
 * restore, which open a layout, decide which twin of each pair is shown and finish in dress; dress
 * leaves the game stopped, so presses and win checks wait until playing is set to 1. From then on
 * handleEvent turns presses into finds or misses, while update moves the crosshair, frees finished
 * feedback copies and watches for the end. The objects list only borrows nodes from the level's
 * content, whereas the animation copies are owned here, and clear must run while those nodes still
 * exist. findAnimations has to run first for the crosshair, hint and feedback to appear.
 */
#include "vekSpotDiffGame.h"

#include <algorithm>
#include <cwchar>

#include "Random.h"
#include "gf.h"
#include "vekApplication.h"
#include "vekEyeSpyAnimation.h"
#include "vekFades.h"
#include "vekNodeKind.h"
#include "vekPanelButtons.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekScreenSpace.h"
#include "vekSpotDiffObject.h"
#include "vekSpotDiffObjects.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiImagePlayType.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPlaySound.h"

namespace vek {

namespace {

constexpr float kHintFrameSeconds = 0.14f;
constexpr float kFeedbackFrameSeconds = 0.09f;
constexpr float kCrosshairFadeSeconds = 1.0f;

struct Seam {
    const wchar_t* id;
    int x, y;
};
constexpr Seam kSeams[] = {{L"std_doorleftside", 396, 43},
                           {L"std_doorleftseam", 392, 43},
                           {L"std_doorrightside", 385, 43},
                           {L"std_doorrightseam", 401, 43}};

// The cast relies on the kind passed in, so T and kind must name the same class. A null root gives
// null, which lets callers chain lookups without checking each step.
template <typename T>
T* find(xuiNode* root, int kind, const std::wstring& id) {
    return root ? static_cast<T*>(xuiNodeSearchTraversal::findById(root, kind, id)) : nullptr;
}

std::vector<vekSpotDiffObject*> objectsOf(xuiContainer* side) {
    std::vector<vekSpotDiffObject*> found;
    if (!side) return found;
    for (xuiNode* child : side->getChildren())
        if (child->isA(vekKindSpotDiffObject)) found.push_back(static_cast<vekSpotDiffObject*>(child));
    return found;
}

vekSpotDiffObject* objectAt(xuiContainer* side, int index) {
    xuiNode* child = side ? side->getChild(index) : nullptr;
    return child && child->isA(vekKindSpotDiffObject) ? static_cast<vekSpotDiffObject*>(child) : nullptr;
}

// Hides both twins, so the caller has to show one of them again to make the difference visible.
// Each twin stores only its partner; the pointer for its own side stays null.
void linkTwins(vekSpotDiffObject* left, vekSpotDiffObject* right) {
    vekApplication::showNode(left, false);
    vekApplication::showNode(right, false);
    left->setTwins(nullptr, right);
    right->setTwins(left, nullptr);
}

void centreOn(vekEyeSpyAnimation* animation, int x, int y) { animation->setPosition(animation->frameTopLeftAt(x, y)); }

}  // namespace

vekSpotDiffGame::vekSpotDiffGame() : xuiContainer(vekKindSpotDiffGame) {}

bool vekSpotDiffGame::isA(int kind) const { return answersKind(kind, vekKindSpotDiffGame, {xuiKindContainer, xuiKindControl}); }

// Any of these images may be absent from the screen: the pointer is then null, and the code using
// it skips that effect while the round still plays.
void vekSpotDiffGame::findAnimations() {
    xuiNode* first = getChild(0);
    crosshair = find<xuiImage>(first, xuiKindImage, L"crosshairs");
    hintAnimation = find<vekEyeSpyAnimation>(first, vekKindEyeSpyAnimation, L"eyespyanimhint");
    successTemplate = find<vekEyeSpyAnimation>(first, vekKindEyeSpyAnimation, L"eyespyanimsucess");
    wrongTemplate = find<vekEyeSpyAnimation>(first, vekKindEyeSpyAnimation, L"eyespyanimwrong");
    if (hintAnimation) {
        hintAnimation->setFrameDuration(kHintFrameSeconds);
        hintAnimation->setPlayCount(1);
    }
    for (vekEyeSpyAnimation* feedback : {successTemplate, wrongTemplate}) {
        if (!feedback) continue;
        feedback->setFrameDuration(kFeedbackFrameSeconds);
        feedback->setPlayCount(1);
    }
}

// The profile is read at the moment of the call, so the application and its current profile must
// be set beforehand, or the name is stored without the prefix.
void vekSpotDiffGame::setSceneName(const std::wstring& name) {
    vekPlayerProfile* profile = application ? application->currentProfile : nullptr;
    sceneName = profile && profile->unlimitedModeActive ? vekPlayerProfile::kLocationKeyPrefix + name : name;
}

// ---- A round ----

// The layout chosen, or drawn, with both its sides' twins shown; false without that layout.
bool vekSpotDiffGame::openLayout(int layoutChoice, xuiContainer*& leftSide, xuiContainer*& rightSide) {
    layout = layoutChoice;
    // The draw replaces the random choice, so the stored layout is a real side afterwards: 0.3
    // gives right, 0.5 gives left.
    if (layoutChoice == kLayoutRandom) layout = randomFloat() < 0.5f ? kLayoutRight : kLayoutLeft;
    auto* chosen = find<xuiContainer>(content, xuiKindContainer, layout == kLayoutRight ? L"right" : L"left");
    if (!chosen) return false;
    leftSide = find<xuiContainer>(chosen, xuiKindContainer, L"leftside");
    rightSide = find<xuiContainer>(chosen, xuiKindContainer, L"rightside");
    // Earlier rounds leave twins hidden. Showing them all first makes every pair look the same on
    // both sides, and only the pairs chosen afterwards differ.
    for (xuiContainer* side : {leftSide, rightSide})
        for (vekSpotDiffObject* object : objectsOf(side)) vekApplication::showNode(object, true);
    return true;
}

void vekSpotDiffGame::setup(int count, int layoutChoice) {
    xuiContainer *leftSide = nullptr, *rightSide = nullptr;
    if (!openLayout(layoutChoice, leftSide, rightSide)) return;
    // A difference is a pair of twins at the same place of both sides; a place where either
    // side holds something else is no difference.
    std::vector<int> pairs;
    for (int k = 0; leftSide && k < leftSide->getChildCount(); ++k)
        if (objectAt(leftSide, k) && objectAt(rightSide, k)) pairs.push_back(k);
    pairCount = static_cast<int>(pairs.size());
    // A partial shuffle that keeps each index once, so the first total entries are a random choice
    // without repeats. With 4 pairs and i = 1, a draw of 5 swaps entry 1 with entry 1 + 5 % 3 = 3.
    // The loop stops before the last entry, which has nothing left to swap with.
    for (int i = 0; i + 1 < pairCount; ++i) std::swap(pairs[i], pairs[i + randomInt() % (pairCount - i)]);
    // A request beyond the level's supply is cut down: 10 wanted from 7 pairs gives 7, and a
    // negative count gives 0.
    total = std::clamp(count, 0, pairCount);
    objects.clear();
    for (int i = 0; i < total; ++i) {
        vekSpotDiffObject* left = objectAt(leftSide, pairs[i]);
        vekSpotDiffObject* right = objectAt(rightSide, pairs[i]);
        linkTwins(left, right);
        vekSpotDiffObject* shown = randomFloat() >= 0.5f ? right : left;
        vekApplication::showNode(shown, true);
        objects.push_back(shown);
    }
    dress(leftSide, rightSide);
}

void vekSpotDiffGame::restore(const std::vector<std::wstring>& entries, int layoutChoice) {
    xuiContainer *leftSide = nullptr, *rightSide = nullptr;
    if (!openLayout(layoutChoice, leftSide, rightSide)) return;
    pairCount = static_cast<int>(objectsOf(leftSide).size());
    total = 0;
    objects.clear();
    for (const std::wstring& entry : entries) {
        // Traced for "vase:right,0": the colon is at 4 and the comma at 10, so the id is "vase",
        // the side is the 5 characters "right", and the number after the comma is 0, not found. An
        // entry lacking either separator is skipped.
        size_t colon = entry.find(L':');
        size_t comma = colon == std::wstring::npos ? std::wstring::npos : entry.find(L',', colon + 1);
        if (comma == std::wstring::npos) continue;
        std::wstring id = entry.substr(0, colon);
        std::wstring side = entry.substr(colon + 1, comma - colon - 1);
        bool found = std::wcstol(entry.c_str() + comma + 1, nullptr, 10) == 1;
        auto* left = find<vekSpotDiffObject>(leftSide, vekKindSpotDiffObject, id);
        auto* right = find<vekSpotDiffObject>(rightSide, vekKindSpotDiffObject, id);
        if (!left || !right) continue;
        linkTwins(left, right);
        vekSpotDiffObject* shown = side == L"left" ? left : right;
        // A found difference keeps both twins hidden, as linkTwins left them, but still joins the
        // list so that it counts towards the total and as done.
        if (!found) vekApplication::showNode(shown, true);
        shown->setFound(found);
        objects.push_back(shown);
    }
    // Counted from the entries accepted, not from those passed in; an entry whose id is missing on
    // either side would otherwise leave a difference nobody could find.
    total = static_cast<int>(objects.size());
    dress(leftSide, rightSide);
}

void vekSpotDiffGame::dress(xuiContainer* leftSide, xuiContainer* rightSide) {
    foregroundLeft = find<xuiImage>(leftSide, xuiKindImage, L"foregroundleft");
    foregroundRight = find<xuiImage>(rightSide, xuiKindImage, L"foregroundright");
    vekApplication::showNode(foregroundLeft, true);
    vekApplication::showNode(foregroundRight, true);
    // These two numbers tie the pictures together: the width of the left foreground is the shift
    // between matching spots, and the left edge of the right one decides which picture a point is
    // on. The crosshair and the hit test both depend on them.
    mirrorOffset = foregroundLeft ? foregroundLeft->bounds().w : 0;
    split = foregroundRight ? foregroundRight->bounds().x : 0;
    vekApplication::showNode(find<xuiImage>(leftSide, xuiKindImage, L"backgroundleft"), true);
    vekApplication::showNode(find<xuiImage>(rightSide, xuiKindImage, L"backgroundright"), true);
    donePending = false;
    hintShowing = false;
    playing = 0;
    xuiNode* first = getChild(0);
    for (const Seam& seam : kSeams) {
        auto* image = find<xuiImage>(first, xuiKindImage, seam.id);
        if (!image) continue;
        vekApplication::showNode(image, true);
        holdAlpha(image, 1.0f);
        image->setPosition(seam.x, seam.y);
    }
    int x = 0, y = 0;
    gfSDLGetMouseState(&x, &y);
    placeCrosshair(x, y);
    if (crosshair) {
        crosshair->setAlpha(0.0f);
        crosshair->fadeTo(1.0f, kCrosshairFadeSeconds, 0.0f);
    }
}

// A found object counts as done only once it is still again, which holds the win back until its
// flight ends. With a total of 5, three found and one of those still flying, 3 remain.
int vekSpotDiffGame::countRemaining() const {
    if (total == 0) return 0;
    auto done = std::count_if(objects.begin(), objects.end(),
                              [](const vekSpotDiffObject* o) { return o->isFound() && !o->isAway(); });
    return total - static_cast<int>(done);
}

// ---- Play ----

// The same spot of the other picture.
void vekSpotDiffGame::placeCrosshair(int x, int y) {
    if (!crosshair) return;
    crosshair->changeFlags(xuiFlagRender, true);
    // With an offset and split of 400, a pointer at 500 mirrors to 100 and one at 100 to 500; a
    // pointer exactly on the split counts as left.
    x = x > split ? x - mirrorOffset : x + mirrorOffset;
    crosshair->setPosition(x - kCrosshairHalf, y - kCrosshairHalf);
    if (foregroundRight) foregroundRight->invalidate();
}

bool vekSpotDiffGame::handleEvent(const xuiEvent* ev) {
    if (ev->type != xuiMouseButtonDown || ev->button != 1 || playing != 1) return false;
    if (ev->x >= kPlayRight || ev->y <= kPlayTop || ev->y >= kPlayBottom) return false;
    // Both pictures are tested in the left one's coordinates.
    const int px = ev->x > split ? ev->x - mirrorOffset : ev->x;
    for (vekSpotDiffObject* object : objects) {
        if (object->isFound()) continue;
        // The rectangle is a local copy, so shifting it does not move the object. With an offset
        // and split of 400, a right-hand object at 520 is tested at 120, and presses at 130 and
        // 530 both test as 130.
        xuiRect r = object->bounds();
        if (object->getSide() == vekSpotDiffObject::kRight) r.x -= mirrorOffset;
        if (!r.containsPoint(px, ev->y) || !object->hitTestInRect(r, px, ev->y)) continue;
        playSuccess(r);
        playSuccess({r.x + mirrorOffset, r.y, r.w, r.h});
        object->startFound();
        if (scoreKeeper) {
            xuiRect at = object->bounds();
            scoreKeeper->awardStdObjectFound(at.x, at.y);
        }
        return true;
    }
    // Asked only after the objects, so a difference lying under a panel button is still found,
    // while a press that merely hits the button costs no miss.
    if (onPanelButton(ev->x, ev->y)) return false;
    if (scoreKeeper) scoreKeeper->registerMiss(ev->x, ev->y);
    playWrong(ev->x, ev->y);
    return false;
}

// The device panel lies below the pictures, inside the band this view takes presses in, and is
// offered them after it: a press on one of its buttons belongs to the panel.
bool vekSpotDiffGame::onPanelButton(int x, int y) const {
    vekPda* panel = application ? application->devicePanel : nullptr;
    // The press arrives in the coordinates of this view's parent, but the panel is asked in screen
    // coordinates.
    xuiPoint screen = parentToScreen(this, {x, y});
    return panel && panel->showsButtonAt(screen.x, screen.y);
}

bool vekSpotDiffGame::addCopy(vekEyeSpyAnimation* templ, int centreX, int centreY, xuiSFX* sound) {
    templ->setDone(false);
    centreOn(templ, centreX, centreY);
    // Success copies go below the wrong template's parent too, so both callers check that template
    // before coming here. Without a container there, no copy is made and no sound plays.
    xuiNode* holder = wrongTemplate->getParent();
    if (!holder || !holder->isA(xuiKindContainer)) return false;
    auto* copy = new vekEyeSpyAnimation(*templ);
    animations.push_back(copy);
    static_cast<xuiContainer*>(holder)->addChild(copy);
    vekApplication::showNode(copy, true);
    playSound(sound);
    return true;
}

void vekSpotDiffGame::playSuccess(const xuiRect& r) {
    if (successTemplate && wrongTemplate) addCopy(successTemplate, r.x + r.w / 2, r.y + r.h / 2, foundSound);
}

void vekSpotDiffGame::playWrong(int x, int y) {
    if (wrongTemplate) addCopy(wrongTemplate, x, y, notFoundSound);
}

void vekSpotDiffGame::showHint() {
    std::vector<vekSpotDiffObject*> left;
    for (vekSpotDiffObject* object : objects)
        if (!object->isFound()) left.push_back(object);
    if (left.empty()) return;
    vekSpotDiffObject* chosen = left[randomInt() % left.size()];
    // The penalty falls before the animation is looked up, so a hint is charged even on a screen
    // without one, but not when everything has been found.
    if (scoreKeeper) scoreKeeper->applyHintPenalty();
    if (!hintAnimation) return;
    hintShowing = true;
    hintAnimation->setDone(false);
    xuiRect at = chosen->bounds();
    centreOn(hintAnimation, at.x + at.w / 2, at.y + at.h / 2);
    hintAnimation->setFrame(0);
    hintAnimation->setPlayType(xuiPlaySingleShot);
    vekApplication::showNode(hintAnimation, true);
}

void vekSpotDiffGame::update(float dt) {
    xuiContainer::update(dt);
    if (playing != 1) return;
    int x = 0, y = 0;
    gfSDLGetMouseState(&x, &y);
    placeCrosshair(x, y);
    // The flag makes this step run once, so the panel buttons are disabled a single time while the
    // last feedback plays out. A round with a total of 0 gets here on its first playing update.
    if (countRemaining() == 0 && !donePending) {
        disablePanelButtons(application);
        donePending = true;
    }
    sweepAnimations();
    if (!donePending || !animations.empty()) return;
    donePending = false;
    if (hintAnimation && hintAnimation->isDone()) hintShowing = false;
    if (!application) return;
    // Stopped before the report, so a playing value set during that call is not overwritten here.
    playing = 0;
    application->onMiniGameWon();
}

void vekSpotDiffGame::sweepAnimations() {
    // The predicate deletes as it goes, which works because erase_if tests each element exactly
    // once. Detaching comes before the delete so that the parent is not left holding a freed
    // child.
    std::erase_if(animations, [](vekEyeSpyAnimation* copy) {
        if (!copy->isDone()) return false;
        vekApplication::detachFromParent(copy);
        delete copy;
        return true;
    });
}

void vekSpotDiffGame::deleteAnimations() {
    // Marking every copy done lets the sweep free those still playing as well.
    for (vekEyeSpyAnimation* copy : animations) copy->setDone(true);
    sweepAnimations();
}

void vekSpotDiffGame::clear() {
    donePending = false;
    hintShowing = false;
    // A difference still pulsing or flying belongs to the level's document: it goes home
    // before that document goes.
    for (vekSpotDiffObject* object : objects) {
        if (object->isAway()) object->returnHome();
        vekApplication::showNode(object, false);
    }
    objects.clear();
    deleteAnimations();
    total = 0;
    playing = 0;
}

}  // namespace vek
