/*
 * Shows part of a column of pieces and hands a pressed one to the game. The column is rebuilt by
 * layout from firstIndex, which moves in twos because pieces are looked for at odd child indices;
 * scrolling and taking a piece both end there, and it also sets the arrows. After a press,
 * lastTaken blocks further presses until forgetLastTaken or clear resets it.
 */
#include "vekJigSawGameScrollBox.h"

#include <algorithm>

#include "vekJigSawGame.h"
#include "vekJigSawGamePiece.h"
#include "xuiButton.h"
#include "xuiEvent.h"

namespace vek {

namespace {

bool isPiece(const xuiNode* node) { return node && node->isA(vekKindJigSawGamePiece); }

}  // namespace

vekJigSawGameScrollBox::vekJigSawGameScrollBox() : xuiContainer(vekKindJigSawGameScrollBox) {}

void vekJigSawGameScrollBox::showPiece(vekJigSawGamePiece* piece, bool on) {
    // The shadows are nodes of their own, so their render flags must follow the piece's; a missing
    // shadow is passed over.
    for (xuiNode* node : {static_cast<xuiNode*>(piece), static_cast<xuiNode*>(piece->getShadow()),
                          static_cast<xuiNode*>(piece->getShadow2())})
        if (node) node->changeFlags(xuiFlagRender, on);
}

void vekJigSawGameScrollBox::setArrowEnabled(xuiButton* arrow, bool enabled) {
    if (!arrow) return;
    // Only a disabled arrow goes back to normal, so any other state it is in survives a layout.
    if (!enabled)
        arrow->setState(xuiButtonDisabled);
    else if (arrow->getState() == xuiButtonDisabled)
        arrow->setState(xuiButtonNormal);
}

void vekJigSawGameScrollBox::layout() {
    for (vekJigSawGamePiece* piece : shown) showPiece(piece, false);
    shown.clear();
    xuiRect box = bounds();
    int children = getChildCount();
    int slots = std::max(1, std::min(visibleCount, children / 2));
    int step = (box.h - 2) / slots;
    int offset = 1;
    for (int i = firstIndex; i < children && static_cast<int>(shown.size()) < slots && offset + step - 2 < box.h - 1; i += 2) {
        if (!isPiece(getChild(i))) continue;
        auto* piece = static_cast<vekJigSawGamePiece*>(getChild(i));
        if (scale != 1.0f) piece->setPieceScale(scale);
        showPiece(piece, true);
        shown.push_back(piece);
        offset += step;
    }
    int n = static_cast<int>(shown.size());
    shownCount = n;
    if (n > 0) {
        // With a height of 402, visibleCount 4 and two pieces shown, the pitch is min(100, 200) =
        // 100 and start is (402 - 200) / 2 = 101: a short column sits in the middle instead of
        // spreading out.
        int pitch = std::min((box.h - 2) / visibleCount, (box.h - 2) / n);
        int start = (box.h - n * pitch) / 2;
        for (vekJigSawGamePiece* piece : shown) {
            piece->moveTo((box.w - piece->getTextureWidth()) / 2, start + (pitch - piece->getTextureHeight()) / 2);
            start += pitch;
        }
    }
    setArrowEnabled(arrowUp, firstIndex >= 2);
    // Ten children with four pieces shown give a limit of 2: index 1 can still scroll down, index
    // 3 already reaches the last piece.
    setArrowEnabled(arrowDown, firstIndex < children - 2 * shownCount);
}

void vekJigSawGameScrollBox::scrollDown() {
    if (arrowDown && firstIndex < getChildCount() - 2 * shownCount) firstIndex += 2;
    layout();
}

void vekJigSawGameScrollBox::scrollUp() {
    if (arrowUp && firstIndex > 1) firstIndex -= 2;
    layout();
}

void vekJigSawGameScrollBox::returnToOrigin(vekJigSawGamePiece* piece) {
    // The indices are read before the game takes the piece back, while it is still a child here.
    piece->trayIndex = indexOfChild(piece);
    piece->trayShadowIndex = piece->getShadow() ? indexOfChild(piece->getShadow()) : -1;
    piece->setInTray(false);
    if (game) game->returnToOrigin(piece);
}

bool vekJigSawGameScrollBox::handleEvent(const xuiEvent* ev) {
    if (!ev || ev->type != xuiMouseButtonDown || ev->button != 1 || lastTaken || !game) return false;
    if (!bounds().containsPoint(ev->x, ev->y)) return false;
    xuiRect box = bounds();
    int x = ev->x - box.x, y = ev->y - box.y;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        vekJigSawGamePiece* piece = *it;
        if (piece == game->getHeld() || !piece->hitsPoint(x, y)) continue;
        // Once off this list, the taken piece is not hidden by the layout below.
        shown.erase(it);
        lastTaken = piece;
        int childrenBefore = getChildCount();
        returnToOrigin(piece);
        // Scrolling back keeps the column full unless the piece came from its last screen.
        bool fromLastScreen = piece->trayIndex >= childrenBefore - 2 * shownCount &&
                              (getChildCount() - (firstIndex - 2)) / 2 < shownCount;
        if (firstIndex > 1 && !fromLastScreen) firstIndex -= 2;
        game->takeFromTray(piece, scale, ev->x, ev->y);
        layout();
        return true;
    }
    return false;
}

void vekJigSawGameScrollBox::clear() {
    // Pieces are gathered first, because handing them back can change the child list being walked.
    std::vector<vekJigSawGamePiece*> inTray;
    for (xuiNode* child : getChildren())
        if (isPiece(child)) inTray.push_back(static_cast<vekJigSawGamePiece*>(child));
    for (vekJigSawGamePiece* piece : inTray) returnToOrigin(piece);
    while (getChildCount() > 0) delete removeChildAt(0);
    shown.clear();
    lastTaken = nullptr;
}

}  // namespace vek
