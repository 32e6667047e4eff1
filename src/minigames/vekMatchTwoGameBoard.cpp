/*
 * Runs a match-two round as a small state machine over three tile pointers. Mouse motion sets
 * hovered, a click turns that tile and makes it first or second, and update waits for the second
 * turn, counts down the compare delay and judges the pair. A click in the meantime settles the
 * open compare at once. One timer serves both the compare delay and the wait after the last pair,
 * so starting either overwrites the other's time. reset must run after the tiles are loaded,
 * because it counts the pairs they can form.
 */
#include "vekMatchTwoGameBoard.h"

#include <algorithm>
#include <map>

#include "Random.h"
#include "vekApplication.h"
#include "vekMatchTwoGameTile.h"
#include "vekScore.h"
#include "vekText.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPickingTraversal.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

bool isTile(const xuiNode* node) { return node && node->isA(vekKindMatchTwoGameTile); }

}  // namespace

vekMatchTwoGameBoard::vekMatchTwoGameBoard() : xuiContainer(vekKindMatchTwoGameBoard) {}

void vekMatchTwoGameBoard::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

void vekMatchTwoGameBoard::setTexture(int index, xuiTexture* texture) {
    if (index >= 0 && index < kTextureCount) textures[index] = texture;
}

xuiTexture* vekMatchTwoGameBoard::getTexture(int index) const {
    return index >= 0 && index < kTextureCount ? textures[index] : nullptr;
}

void vekMatchTwoGameBoard::setLabel(int index, xuiLabel* label) {
    if (index >= 0 && index < kLabelCount) labels[index] = label;
}

xuiLabel* vekMatchTwoGameBoard::getLabel(int index) const {
    return index >= 0 && index < kLabelCount ? labels[index] : nullptr;
}

void vekMatchTwoGameBoard::playSound(int index) {
    if (index >= 0 && index < kSoundCount && sounds[index]) sounds[index]->play();
}

// Group 0 pairs with any tile of the same value. For value 5, groups 1 and 2 pair and so do 0 and
// 0, but 1 and 1 do not.
bool vekMatchTwoGameBoard::isPair(const vekMatchTwoGameTile& a, const vekMatchTwoGameTile& b) {
    return a.getValue() == b.getValue() && (a.getGroup() == 0 || a.getGroup() != b.getGroup());
}

// Tiles of one value pair across groups, and a tile outside every group pairs with any; the
// most pairs of such a set is half of it, unless one group is larger than all the rest.
int vekMatchTwoGameBoard::formablePairs() const {
    std::map<int, std::array<int, 4>> groupsByValue;
    for (xuiNode* child : getChildren()) {
        if (!isTile(child)) continue;
        auto* tile = static_cast<vekMatchTwoGameTile*>(child);
        int group = tile->getGroup() >= 1 && tile->getGroup() <= 3 ? tile->getGroup() : 0;
        ++groupsByValue[tile->getValue()][group];
    }
    int pairs = 0;
    for (const auto& [value, groups] : groupsByValue) {
        int count = groups[0] + groups[1] + groups[2] + groups[3];
        // Each ungrouped tile acts as a group of its own, so together they give a largest group of
        // 1. With three tiles in group 1 and one ungrouped, count is 4 and largest 3, which makes
        // min(2, 1) = 1 pair.
        int largest = std::max({groups[0] > 0 ? 1 : 0, groups[1], groups[2], groups[3]});
        pairs += std::min(count / 2, count - largest);
    }
    return pairs;
}

// ---- The deal ----

void vekMatchTwoGameBoard::reset() {
    pairsFound = tries = 0;
    comparePending = won = secondTurning = releasePending = false;
    // The four mode values equal the first four label slots, so the mode serves as the slot; any
    // other mode leaves the labels as they are.
    if (mode >= kMatchIdentical && mode <= kMatchUsedTogether) showLabel(mode);
    first = hovered = second = nullptr;
    showInstructions(L"instructions_indentical", L"instructionsimg_indentical", mode == kMatchIdentical);
    showInstructions(L"instructions_similar", L"instructionsimg_similar", mode == kMatchSameType);
    changeFlags(kShown, true);
    invalidate();

    problems.clear();
    int formable = formablePairs();
    pairsToFind = pairsCount >= 1 && pairsCount <= formable ? pairsCount : formable;
    if (pairsToFind != pairsCount)
        problems.add(L"pairscount " + std::to_wstring(pairsCount) + L" cannot be reached; the tiles form " +
                     std::to_wstring(formable) + L" pairs");
    if (pairsToFind == 0) {
        problems.add(L"no pair can be formed");
        // With the timer at 0, the next update that advances time drops below zero and finishes
        // the game without the end wait.
        won = true;
        timer = 0.0f;
    }
}

void vekMatchTwoGameBoard::showInstructions(const wchar_t* labelId, const wchar_t* imageId, bool show) {
    xuiNode* root = getParent();
    if (!root) return;
    for (auto [id, kind] : {std::pair{labelId, static_cast<int>(xuiKindLabel)}, std::pair{imageId, static_cast<int>(xuiKindImage)}})
        if (xuiNode* node = xuiNodeSearchTraversal::findById(root, kind, id)) node->changeFlags(kShown, show);
}

void vekMatchTwoGameBoard::shuffleTiles() {
    int n = getChildCount();
    for (int i = 0; i + 1 < n; ++i) {
        int d = randomInt() % (n - i);
        // d is below n - i, so the partner lies in the part not yet settled. Both places must hold
        // tiles, which keeps other children at their index.
        if (d != 0 && isTile(getChild(i)) && isTile(getChild(i + d))) swapChildren(i, i + d);
    }
}

void vekMatchTwoGameBoard::layoutTiles() {
    int k = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++k) {
            xuiNode* child = getChild(k);
            // k counts every child, so one that is no tile leaves its cell empty.
            if (!isTile(child)) continue;
            auto* tile = static_cast<vekMatchTwoGameTile*>(child);
            xuiTexture* look = tile->getLookTexture(tile->getLook());
            int w = look ? look->getWidth() : 0, h = look ? look->getHeight() : 0;
            // The step is the tile's own look size: column 2, row 1 with a 60 by 50 look gives
            // (120, 50). A tile without a look texture lands at (0, 0).
            tile->setPosition(c * w, r * h);
        }
    }
}

void vekMatchTwoGameBoard::hideTiles() {
    for (xuiNode* child : getChildren())
        if (isTile(child)) child->changeFlags(kShown, false);
}

// ---- Input ----

bool vekMatchTwoGameBoard::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    // Like every game behind the doors, play starts once they have opened.
    if (application && !application->areMiniGameDoorsOpen()) return false;
    if (ev->type == xuiMouseMotion) hoverTile(pickTile(ev->x, ev->y));
    if (ev->type == xuiMouseButtonDown && ev->button == 1) {
        clickX = ev->x;
        clickY = ev->y;
        clickTile(pickTile(ev->x, ev->y));
    }
    return false;
}

// Tiles have no transparent parts to fall through, so the framework's pass picks them.
vekMatchTwoGameTile* vekMatchTwoGameBoard::pickTile(int x, int y) {
    xuiControl* picked = xuiPickingTraversal().pickAt(this, x, y, 1);
    return isTile(picked) ? static_cast<vekMatchTwoGameTile*>(picked) : nullptr;
}

void vekMatchTwoGameBoard::hoverTile(vekMatchTwoGameTile* tile) {
    if (!tile) {
        if (hovered) hovered->setLook(vekMatchTwoGameTile::kNormal);
        hovered = nullptr;
        return;
    }
    if (tile == hovered || tile == first || tile == second) return;
    if (hovered) hovered->setLook(vekMatchTwoGameTile::kNormal);
    // Only a resting face-down tile becomes hovered, and clickTile turns no other, so this test
    // also keeps turned tiles from being picked.
    if (tile->getFaceUp() || tile->isTurning()) {
        hovered = nullptr;
        return;
    }
    tile->setLook(vekMatchTwoGameTile::kHighlighted);
    hovered = tile;
}

void vekMatchTwoGameBoard::clickTile(vekMatchTwoGameTile* tile) {
    if (!tile) return;
    // Before the new click counts, the previous pair is settled, whether it is in the compare
    // delay, turning back, or has its second tile in mid-turn. Each path releases both tiles, so
    // the same click can start the next pair.
    if (comparePending) {
        comparePending = false;
        comparePair();
    }
    if (releasePending) {
        releasePending = false;
        release();
    }
    if (secondTurning && second && second->isTurning()) {
        secondTurning = false;
        // stopTurn comes first because setFaceUp ignores a turning tile. The tile must be face up
        // so that a miss turns it back down.
        second->stopTurn();
        second->setFaceUp(1);
        comparePair();
    }
    if (tile != hovered) return;
    if (!first) {
        first = tile;
        tile->startTurn();
        playSound(kClickedSound);
        hovered = nullptr;
        if (pairsFound == 0) showLabel(mode);
        return;
    }
    if (tile == first || second) return;
    second = tile;
    tile->startTurn();
    hovered = nullptr;
    playSound(kClickedSound);
    secondTurning = true;
}

// ---- Comparing ----

void vekMatchTwoGameBoard::comparePair() {
    judgePair(false);
    release();
}

void vekMatchTwoGameBoard::judgePair(bool timed) {
    ++tries;
    if (!first || !second) return;
    if (!isPair(*first, *second)) {
        showLabel(kLabelMiss);
        for (vekMatchTwoGameTile* tile : {first, second}) {
            tile->setLook(vekMatchTwoGameTile::kNormal);
            tile->startTurn();
        }
        return;
    }
    playSound(kMatchedSound);
    // The found tiles are hidden but stay children, so the child indexes do not shift.
    first->changeFlags(kShown, false);
    second->changeFlags(kShown, false);
    ++pairsFound;
    if (scoreKeeper) scoreKeeper->awardMatchTwoPair(clickX, clickY);
    if (application) application->rankAfterMatchTwo();
    if (pairsFound == pairsToFind) {
        won = true;
        // Only the timed compare switches the panel off; a forced one leaves it as it is.
        if (timed && application) application->enablePdaButtons(false, true, true);
    }
    if (won) {
        showTries();
        showLabel(kLabelEnd);
        timer = kEndSeconds;
    } else {
        showMatchCount();
        showLabel(kLabelMatch);
    }
}

void vekMatchTwoGameBoard::update(float dt) {
    // The compare delay starts once the second tile has fully turned, so it is seen for about 0.35
    // s before a timed compare.
    if (secondTurning && second && !second->isTurning()) {
        secondTurning = false;
        timer = kCompareSeconds;
        comparePending = true;
    }
    if (won) {
        // This block stands before the compare, so a win judged below starts its 3.3 s with the
        // next update.
        timer -= dt;
        if (timer < 0.0f) {
            timer = 0.0f;
            playSound(kWinSound);
            if (application) application->finishMatchTwoGame();
            won = false;
        }
    }
    if (comparePending) {
        timer -= dt;
        if (timer < 0.0f) {
            comparePending = false;
            if (first) {
                judgePair(true);
            } else {
                ++tries;
            }
            // A missed pair is held until both tiles have turned back, while a found pair, whose
            // tiles are at rest, is released in this same update.
            releasePending = true;
        }
    }
    if (releasePending && first && second && !first->isTurning() && !second->isTurning()) {
        releasePending = false;
        release();
    }
}

// ---- Labels ----

void vekMatchTwoGameBoard::showLabel(int slot) {
    // A slot outside the table changes nothing, but a valid slot without a label still hides the
    // others.
    if (slot < 0 || slot >= kLabelCount) return;
    for (xuiLabel* label : labels)
        if (label) label->changeFlags(kShown, false);
    if (labels[slot]) labels[slot]->changeFlags(kShown, true);
}

void vekMatchTwoGameBoard::showMatchCount() { showNumber(kLabelMatch, kLabelMatchOf, pairsFound); }

void vekMatchTwoGameBoard::showTries() { showNumber(kLabelEnd, kLabelMatchedIn, tries); }

// The format label's caption takes the number into its slot; the caption is never a format.
void vekMatchTwoGameBoard::showNumber(int labelSlot, int formatSlot, int value) {
    xuiLabel* label = labels[labelSlot];
    xuiLabel* format = labels[formatSlot];
    if (!label || !format) return;
    std::wstring text = substituteNumber(format->getCaption(), value);
    // The cut comes after the number is inserted, so the finished caption stays within 80
    // characters.
    if (text.size() > kMaxCaption) text.resize(kMaxCaption);
    label->setCaption(text);
    label->invalidate();
}

}  // namespace vek
