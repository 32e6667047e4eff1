/*
 * Keeps rows with one selected index, scrolls them by pixels and draws them. Key presses, clicks,
 * removals and outside moves go through step(), which applies the current action, clamps the
 * index, scrolls, rewrites the marks and tells the application. The action outlives a key press,
 * so code that wants no move has to reset it first. step(), click() and render() each work out the
 * row bands from the scroll offset, so their arithmetic has to change together.
 */
#include "vekListBox.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiButton.h"
#include "xuiEvent.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int32_t kKeyUp = 273;
constexpr int32_t kKeyDown = 274;
constexpr uint8_t kLeftButton = 1;
// The running bottom of the first band lies this far below its top.
constexpr int kFirstBottom = 30;
constexpr int kTextInset = 4;
constexpr int kPlayerTextInset = 30;
constexpr int kBandTextTop = 6;
constexpr int kHitMargin = 2;

}  // namespace

vekListBox::vekListBox() : xuiControl(vekKindListBox) {}

bool vekListBox::isA(int kind) const { return answersKind(kind, vekKindListBox, {xuiKindControl}); }

// ---- Rows ----

void vekListBox::addRow(const std::wstring& text, int value, int gender) {
    rows.push_back({text, value, false, gender});
    invalidate();
}

void vekListBox::removeRow(int index) {
    if (index < 0 || index >= getRowCount()) return;
    rows.erase(rows.begin() + index);
    // With the selection on row 3, removing row 1 makes it 2, still the same row; removing row 3
    // also makes it 2, the row above. Selection 0 stays 0 and then means the row that moved up.
    if (selection >= index && selection > 0) --selection;
    // A key still held may have left a move in action; without this reset step() would shift the
    // selection once more.
    action = kNoMove;
    step();
    invalidate();
}

void vekListBox::clearRows() {
    rows.clear();
    selection = -1;
    scrollOffset = 0;
    invalidate();
}

int vekListBox::findRow(const std::wstring& text) const {
    for (int i = 0; i < getRowCount(); ++i)
        if (rows[i].text == text) return i;
    return -1;
}

std::wstring vekListBox::selectedText() const {
    return selection >= 0 && selection < getRowCount() ? rows[selection].text : std::wstring();
}

// Changes the drawn mark alone: selection stays, and the next step() writes all marks afresh from
// it.
void vekListBox::setRowSelected(int index, bool selected) {
    if (index < 0 || index >= getRowCount()) return;
    rows[index].selected = selected;
    invalidate();
}

void vekListBox::markSelected() {
    for (int i = 0; i < getRowCount(); ++i) rows[i].selected = i == selection;
}

void vekListBox::select(int index) {
    // The check also guarantees that the loop ends: step() clamps at the last row, so an index
    // past it would never be reached.
    if (index < 0 || index >= getRowCount()) return;
    selection = 0;
    scrollOffset = 0;
    action = kMoveDown;
    while (selection < index) step();
    action = kNoMove;
    // Index 0 takes no step at all, so the marks have to be set here.
    markSelected();
    invalidate();
}

void vekListBox::moveSelection(int move) {
    focus = 1;
    action = move;
    step();
    action = kNoMove;
    invalidate();
}

void vekListBox::setScrollOffset(int pixels) {
    scrollOffset = std::max(pixels, 0);
    invalidate();
}

void vekListBox::setFont(xuiFont* value) {
    font = value;
    invalidate();
}

void vekListBox::setGenderIcon(int index, xuiTexture* icon) {
    if (index >= 0 && index < 3) genderIcons[index] = icon;
}

xuiTexture* vekListBox::iconOf(int row) const {
    if (row <= 0) return nullptr;
    int gender = rows[row].gender;
    return genderIcons[gender >= 0 && gender < 3 ? gender : 0];
}

void vekListBox::updateArrows(bool enable) {
    // With one row and selection -1 the test for the down arrow would fail, as -1 is below the
    // last index 0; few disables it.
    bool few = getRowCount() < 2;
    auto place = [](xuiButton* arrow, bool disabled) {
        if (arrow) arrow->setState(disabled ? xuiButtonDisabled : xuiButtonNormal);
    };
    place(upArrow, enable && (few || selection <= 0));
    place(downArrow, enable && (few || selection >= getRowCount() - 1));
}

// ---- Moving the selection ----

void vekListBox::step() {
    int count = getRowCount();
    if (action == kMoveUp) --selection;
    if (action == kMoveDown) ++selection;
    // The order of the limits matters for an empty list: 0 is then cut to count - 1, so the
    // selection becomes -1.
    selection = std::min(std::max(selection, 0), count - 1);

    auto correctOffset = [&] {
        if (scrollOffset < 0 || firstVisibleRow() >= count) scrollOffset = 0;
    };
    // At offset 56 row 2 is the first visible; moving up to row 1 takes off 28, which puts row 1
    // on top.
    if (selection == firstVisibleRow() - 1) {
        int part = scrollOffset % kRowHeight;
        scrollOffset -= part != 0 ? part : kRowHeight;
        correctOffset();
    }
    markSelected();
    // A row whose band reaches the limit (where the last band is cut) scrolls the list by a row.
    int bottom = firstBandTop() + kFirstBottom;
    for (int i = firstVisibleRow(); i < count; ++i) {
        if (i == selection) {
            // With y 0, h 100 and offset 0 the limit is 96 and the bands end at 30, 58, 86 and 96.
            // Choosing row 3 meets the limit exactly, so the offset grows by 28 and row 3 then
            // ends at 86. Only the first band can lie beyond the limit, since later ones are
            // capped at it.
            if (bottom >= limit()) scrollOffset += bottom == limit() ? kRowHeight : bottom - limit();
            break;
        }
        bottom = std::min(bottom + kRowHeight, limit());
    }
    correctOffset();
    if (application) application->enableSelectPlayerDialog(true);
}

void vekListBox::click(int px, int py) {
    int hit = -1;
    int top = y + kHitMargin;
    // With y 0 and offset 0 the bands run from 2 to 30 and from 30 to 58, so a click at 30 sets
    // hit to 0 and then to 1.
    int bottom = firstBandTop() + kFirstBottom;
    for (int i = firstVisibleRow(); i < getRowCount(); ++i) {
        bool across = px >= x + kHitMargin && px <= x + w - kHitMargin;
        // Both ends count: a point on a border goes to the lower band, met later.
        if (across && py >= top && py <= bottom) hit = i;
        if (bottom >= limit()) break;
        top = bottom;
        bottom = std::min(bottom + kRowHeight, limit());
    }
    if (hit < 0) {
        // A click that meets no row clears the marks but keeps selection, so the arrow keys go on
        // from the old row.
        for (Row& row : rows) row.selected = false;
        invalidate();
        return;
    }
    selection = hit;
    action = kNoMove;
    // Without a move, step() still scrolls a cut last row into view and marks the clicked one.
    step();
    invalidate();
    if (!application) return;
    if (hit == 0)
        application->showNewPlayerDialog(true);
    else
        application->enableSelectPlayerDialog(true);
}

bool vekListBox::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    bool focused = focus == 1 || focus == 2;
    switch (ev->type) {
    case xuiKeyDown:
        if (!focused || !(ev->state & 1) || (ev->key != kKeyUp && ev->key != kKeyDown)) return false;
        action = ev->key == kKeyUp ? kMoveUp : kMoveDown;
        step();
        focus = 1;
        invalidate();
        return true;
    case xuiKeyUp:
        if (!focused) return false;
        action = kNoMove;
        invalidate();
        return true;
    case xuiMouseButtonDown:
        if (ev->button != kLeftButton || !bounds().containsPoint(ev->x, ev->y)) return false;
        if (focus == 0) focus = 1;
        click(ev->x, ev->y);
        return true;
    case xuiMouseButtonUp:
        // A release left of the list, level with it, takes the keyboard away from it.
        if (ev->button == kLeftButton && focus == 1 && ev->x < x && ev->y >= y && ev->y < y + h) focus = 0;
        return false;
    default:
        return false;
    }
}

// ---- Drawing ----

void vekListBox::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    ctx->pushClip();
    ctx->intersectClip({x, y, w, limit() - y});
    ctx->setFont(font);
    ctx->setAlignment(xuiAlignLeft);
    ctx->setTextAnchor(xuiAnchorMiddle);
    ctx->setTextAlpha(255);
    // At offset 40 the first row is 1 and its band starts 12 above y; the clip cuts off what
    // sticks out.
    int top = firstBandTop();
    for (int i = firstVisibleRow(); i < getRowCount() && top < limit(); ++i, top += kRowHeight) {
        int picturesX = x + kTextInset;
        if (xuiTexture* icon = iconOf(i)) {
            ctx->drawTexture({0, 0, icon->getWidth(), icon->getHeight()}, icon, picturesX, top + kBandTextTop);
            picturesX += icon->getWidth() + 2;
        }
        if (rows[i].selected && highlight)
            ctx->drawTexture({0, 0, highlight->getWidth(), highlight->getHeight()}, highlight, picturesX,
                             top + kBandTextTop);
        int textX = x + (i == 0 ? kTextInset : kPlayerTextInset);
        if (font) ctx->drawTextLine(rows[i].text, textX, top + kBandTextTop + kRowHeight / 2 - 1);
    }
    ctx->popClip();
}

}  // namespace vek
