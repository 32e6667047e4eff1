/*
 * Edits one line of text in two stages. Events change the text at once for typed characters and
 * backspace, but store caret moves, selection, Delete and mouse positions as one pending action,
 * which the next drawing applies. The caret is an index split into the first shown character and a
 * column after it, and a selection runs between the caret and an anchor, where -1 means none.
 * Moves may leave these values out of range for a moment; keepInsideText then brings them back,
 * and it must run before they are used as positions in the text.
 */
#include "vekEditBox.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiCursor.h"
#include "xuiEvent.h"
#include "xuiFont.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// Key symbols and modifier bits as the display library numbers them.
constexpr int32_t kKeyBackspace = 8;
constexpr int32_t kKeyReturn = 13;
constexpr int32_t kKeyDelete = 127;
constexpr int32_t kKeyPad0 = 256, kKeyPad9 = 265;
constexpr int32_t kKeyPadEnter = 271;
constexpr int32_t kKeyUp = 273, kKeyDown = 274, kKeyRight = 275, kKeyLeft = 276;
constexpr int32_t kKeyHome = 278, kKeyEnd = 279;
constexpr int32_t kShiftKeys = 0x0001 | 0x0002;
constexpr uint8_t kLeftButton = 1;

constexpr int kTextInsetX = 2, kTextInsetY = 3, kCaretInsetY = 4;
// Where a move left of the view puts it: four characters back, the caret on the fourth.
constexpr int kScrollBackStep = 4;
// After a selection is deleted, up to this many characters before the caret stay in view.
constexpr int kAnchorColumn = 4;

struct KeyAction {
    int32_t key;
    int pending;
};

constexpr KeyAction kPlainKeys[] = {
    {kKeyLeft, vekEditBox::kLeft}, {kKeyRight, vekEditBox::kRight}, {kKeyUp, vekEditBox::kUp},
    {kKeyDown, vekEditBox::kDown}, {kKeyDelete, vekEditBox::kDelete}, {kKeyHome, vekEditBox::kHome},
    {kKeyEnd, vekEditBox::kEnd},
};

constexpr KeyAction kShiftedKeys[] = {
    {kKeyRight, vekEditBox::kSelectRight}, {kKeyLeft, vekEditBox::kSelectLeft},
    {kKeyDown, vekEditBox::kSelectDown},   {kKeyUp, vekEditBox::kSelectUp},
    {kKeyHome, vekEditBox::kSelectHome},   {kKeyEnd, vekEditBox::kSelectEnd},
};

// The result for an unknown key is kNone, which is 0, so callers can test the action as a
// condition.
int pendingFor(const KeyAction* begin, const KeyAction* end, int32_t key) {
    for (const KeyAction* action = begin; action != end; ++action)
        if (action->key == key) return action->pending;
    return vekEditBox::kNone;
}

}  // namespace

vekEditBox::vekEditBox() : xuiControl(vekKindEditBox) {}

bool vekEditBox::isA(int kind) const { return answersKind(kind, vekKindEditBox, {xuiKindControl}); }

bool vekEditBox::isNameCharacter(uint8_t c) {
    constexpr uint8_t kMultiply = 0xD7, kDivide = 0xF7;
    if (c >= ' ' && c <= 'z') return true;
    // The multiplication and division signs lie in the middle of the accented letters and have to
    // be left out one by one.
    return c >= 0xC0 && c != kMultiply && c != kDivide;
}

void vekEditBox::setText(const std::wstring& value) {
    text = value;
    keepInsideText();
    invalidate();
}

void vekEditBox::setCaption(const std::wstring& value) {
    shownText = value;
    invalidate();
}

void vekEditBox::takeFocus() {
    state = kFocused;
    invalidate();
}

void vekEditBox::setFont(xuiFont* value) {
    font = value;
    invalidate();
}

bool vekEditBox::applyCursor(xuiCursor* cursor) {
    if (!cursor) return false;
    cursor->setShape(L"ibeam");
    return true;
}

// ---- Input ----

bool vekEditBox::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    bool inside = bounds().containsPoint(ev->x, ev->y);
    switch (ev->type) {
    case xuiKeyDown: {
        // Keys count only in the focused state, so they are also ignored while the mouse is
        // dragging.
        if (!(ev->state & 1) || state != kFocused) return false;
        bool shifted = (ev->modifiers & kShiftKeys) != 0;
        // Shift with a letter carries a character, such as 65 for "A", and is handled as ordinary
        // typing. Shift with an arrow key and character 0 goes to the selection keys instead.
        bool consumed = !shifted || ev->character != 0 ? handleKey(*ev) : handleShiftKey(*ev);
        if (consumed) invalidate();
        return consumed;
    }
    case xuiMouseMotion:
        if (ev->state == 0 || !inside) return false;
        if (state == kFocused) {
            // The first motion with a button held only starts the drag; the caret follows from the
            // next motion on.
            state = kDragging;
        } else if (state == kDragging) {
            pointAt(*ev, kDrag);
        }
        return false;
    case xuiMouseButtonDown:
        if (ev->button != kLeftButton) return false;
        // A press outside takes the focus and the selection away, but is reported as not consumed.
        if (!inside) {
            if (state == kFocused) {
                anchor = -1;
                state = kUnfocused;
                invalidate();
            }
            return false;
        }
        state = kFocused;
        anchor = -1;
        pointAt(*ev, kClick);
        return true;
    case xuiMouseButtonUp:
        // A drag released outside the box also costs it the focus.
        if (ev->button == kLeftButton && state == kDragging) state = inside ? kFocused : kUnfocused;
        return false;
    default:
        return false;
    }
}

void vekEditBox::pointAt(const xuiEvent& ev, int action) {
    pointX = ev.x;
    pointY = ev.y;
    // There is a single slot, so a newer action replaces one that has not been drawn yet.
    pending = action;
    invalidate();
}

bool vekEditBox::handleKey(const xuiEvent& ev) {
    if (ev.key == kKeyReturn || ev.key == kKeyPadEnter) {
        // The key is consumed even when no application is set to receive the command.
        if (application) application->onCommand(kConfirmCommand);
        return true;
    }
    if (int action = pendingFor(std::begin(kPlainKeys), std::end(kPlainKeys), ev.key)) {
        pending = action;
        return true;
    }
    if (ev.key == kKeyBackspace) {
        backspace();
        return true;
    }
    wchar_t c = 0;
    // Keypad digits are worked out from the key and not from the character: key 263 is 256 + 7 and
    // gives "7".
    if (ev.key >= kKeyPad0 && ev.key <= kKeyPad9)
        c = static_cast<wchar_t>(L'0' + (ev.key - kKeyPad0));
    else if (isNameCharacter(ev.character))
        c = static_cast<wchar_t>(ev.character);
    if (!c) return false;
    typeCharacter(c);
    return true;
}

bool vekEditBox::handleShiftKey(const xuiEvent& ev) {
    int action = pendingFor(std::begin(kShiftedKeys), std::end(kShiftedKeys), ev.key);
    if (action) pending = action;
    return action != kNone;
}

// ---- Editing ----

void vekEditBox::typeCharacter(wchar_t c) {
    if (static_cast<int>(text.size()) >= maxLength) return;
    if (anchor >= 0) deleteSelection();
    keepInsideText();
    text.insert(static_cast<size_t>(caretIndex()), 1, c);
    // The caret steps past the new character, either by moving its column or, at the last visible
    // column, by moving the view.
    if (caretColumn == visibleColumns)
        ++firstShown;
    else
        ++caretColumn;
    // At the next drawing this clears the anchor and leaves the caret where the insertion put it.
    pending = kTyped;
}

void vekEditBox::backspace() {
    keepInsideText();
    // At the start of the text there is no character to remove, and the index below would be
    // negative.
    if (anchor >= 0 || caretIndex() <= 0) return;
    text.erase(static_cast<size_t>(caretIndex() - 1), 1);
    if (--caretColumn < 0) scrollBack();
}

void vekEditBox::scrollBack() {
    // Called with the caret one step left of the view, it keeps that position. With firstShown 10
    // the view moves to 6 and the column to 3, which is index 9; with firstShown 2 they become 0
    // and 1, which is index 1.
    if (firstShown < kScrollBackStep) {
        caretColumn = firstShown - 1;
        firstShown = 0;
    } else {
        firstShown -= kScrollBackStep;
        caretColumn = kScrollBackStep - 1;
    }
}

// Needs an anchor of 0 or more, since it is used as a position in the text. If anchor and caret
// are equal, no text is removed and only the anchor is cleared.
void vekEditBox::deleteSelection() {
    keepInsideText();
    int caret = caretIndex();
    if (anchor < caret) {
        text.erase(static_cast<size_t>(anchor), static_cast<size_t>(caret - anchor));
        if (anchor <= kAnchorColumn) {
            firstShown = 0;
            caretColumn = anchor;
        } else {
            // The caret must land on the anchor: an anchor of 7 gives firstShown 3 and column 4.
            // The caret's old index is no longer valid once the text before it is gone.
            firstShown = anchor - kAnchorColumn;
            caretColumn = kAnchorColumn;
        }
    } else if (anchor > caret) {
        text.erase(static_cast<size_t>(caret), static_cast<size_t>(anchor - caret));
        if (caretColumn == 0) scrollBack();
    }
    anchor = -1;
    keepInsideText();
}

void vekEditBox::moveCaretRight() { caretColumn = std::min(caretColumn + 1, static_cast<int>(text.size())); }

void vekEditBox::moveCaretLeft() {
    // At the very start this leaves the column at -1, which keepInsideText turns back into 0.
    if (--caretColumn < 0) scrollBack();
}

// Every edit ends with the caret, the view and the anchor inside the text.
void vekEditBox::keepInsideText() {
    int length = static_cast<int>(text.size());
    // The view is clamped first because the limit of the column depends on it.
    firstShown = std::clamp(firstShown, 0, length);
    caretColumn = std::clamp(caretColumn, 0, length - firstShown);
    if (anchor > length) anchor = length;
}

void vekEditBox::fitText() {
    // Text that is too wide loses its last character, one per drawing, wherever the caret is. The
    // shown text keeps its former value until the text fits.
    if (widthOf(text, text.size()) > w - 2)
        text.pop_back();
    else
        shownText = text;
}

int vekEditBox::widthOf(const std::wstring& value, size_t count) const {
    if (!font) return 0;
    int width = 0;
    // Callers may ask for more characters than there are, for example when the caret index lies
    // beyond the shown text.
    count = std::min(count, value.size());
    for (size_t i = 0; i < count; ++i) width += font->getCharAdvance(value[i], i + 1 < count);
    return width;
}

int vekEditBox::columnAt(int px) const {
    if (text.empty()) return 0;
    int distance = px - x;
    // A point right of the whole text puts the caret at its end. Otherwise, with characters 10
    // wide, a distance of 25 passes the widths 10 and 20 but not 30 and gives column 2, before the
    // character that was hit. A point left of the box gives 0.
    if (distance > widthOf(text, text.size())) return static_cast<int>(text.size());
    int column = 0;
    while (column < static_cast<int>(text.size()) && widthOf(text, column + 1) < distance) ++column;
    return column;
}

void vekEditBox::applyPending() {
    int length = static_cast<int>(text.size());
    switch (pending) {
    case kClick:
    case kDrag:
        // columnAt counts from the start of the text, so the view has to start there too.
        firstShown = 0;
        caretColumn = columnAt(pointX);
        if (pending == kClick) anchor = -1;
        break;
    case kLeft: moveCaretLeft(); break;
    case kRight: moveCaretRight(); break;
    case kSelectRight:
    case kSelectLeft:
        // Set only by the first step of a selection, so further steps extend it from the same
        // place.
        if (anchor < 0) anchor = caretIndex();
        if (pending == kSelectRight)
            moveCaretRight();
        else
            moveCaretLeft();
        break;
    case kSelectHome:
    case kSelectEnd:
        if (anchor < 0) anchor = caretIndex();
        caretColumn = pending == kSelectHome ? 0 : visibleColumns;
        firstShown = pending == kSelectHome ? 0 : length - visibleColumns;
        break;
    case kDelete:
        if (anchor >= 0)
            deleteSelection();
        else if (caretIndex() < length)
            text.erase(static_cast<size_t>(caretIndex()), 1);
        break;
    case kHome:
    case kEnd:
        caretColumn = pending == kHome ? 0 : visibleColumns;
        // For End with five characters this gives firstShown -295 and column 300, which
        // keepInsideText turns into 0 and 5.
        firstShown = pending == kHome ? 0 : length - visibleColumns;
        anchor = -1;
        break;
    case kTyped: anchor = -1; break;
    default: break;  // up and down change nothing in one line
    }
    keepInsideText();
    pending = kNone;
}

// ---- Drawing and blinking ----

void vekEditBox::render(xuiRenderContext* ctx) {
    visibleColumns = 300;
    // The text is fitted before the pending action, so that clicks and moves are worked out on
    // text already trimmed. Both steps come before the context test because they must also run
    // without one.
    fitText();
    applyPending();
    if (!ctx) return;
    ctx->setFont(font);
    ctx->setAlignment(xuiAlignLeft);
    ctx->setTextAnchor(xuiAnchorTop);
    ctx->setTextAlpha(255);
    if (font) ctx->drawTextLine(shownText, x + kTextInsetX, y + kTextInsetY);
    if (state == kFocused && caretVisible && caretTexture) {
        int caretX = x + widthOf(shownText, static_cast<size_t>(caretIndex()));
        ctx->drawTexture({0, 0, caretTexture->getWidth(), caretTexture->getHeight()}, caretTexture, caretX,
                         y + kCaretInsetY);
    }
}

void vekEditBox::update(float dt) {
    xuiControl::update(dt);
    // A period of zero or less stops the blinking and leaves the caret as it is.
    if (caretPeriod <= 0.0f) return;
    blinkTimer += dt;
    if (blinkTimer < caretPeriod) return;
    // Time beyond the period is dropped: with steps of 0.1 and a period of 0.55, the caret
    // switches on every sixth step.
    blinkTimer = 0.0f;
    caretVisible = !caretVisible;
    invalidate();
}

}  // namespace vek
