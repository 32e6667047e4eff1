// The one-line text entry of the new-player dialog: at most 12 characters, never wider than the
// box, a blinking caret placed by keys or the mouse, a shift selection, and Return to confirm.
#pragma once

#include <cstdint>
#include <string>

#include "xuiControl.h"

namespace vek {

class vekApplication;
class xuiCursor;
class xuiFont;
class xuiTexture;

class vekEditBox : public xuiControl {
public:
    enum State { kUnfocused = 0, kFocused = 2, kDragging = 3 };
    // The key or mouse action that the next drawing applies.
    enum Pending {
        kNone = 0,
        kDelete = 1,
        kLeft = 3,
        kRight = 4,
        kUp = 5,
        kDown = 6,
        kHome = 7,
        kEnd = 8,
        kSelectRight = 11,
        kSelectLeft = 12,
        kSelectDown = 13,
        kSelectUp = 14,
        kSelectHome = 15,
        kSelectEnd = 16,
        kClick = 19,
        kDrag = 20,
        kTyped = 22,
    };
    static constexpr int kMaxLength = 12;
    static constexpr float kCaretPeriod = 0.55f;
    static constexpr const wchar_t* kConfirmCommand = L"newPlayerOkBtn";

    vekEditBox();

    bool isA(int kind) const override;
    void update(float dt) override;
    // Applies the pending action, then draws; without a context only the action is applied.
    void render(xuiRenderContext* ctx) override;
    bool handleEvent(const xuiEvent* ev) override;
    // The text cursor while the pointer is over the box.
    bool applyCursor(xuiCursor* cursor);

    void setText(const std::wstring& value);
    const std::wstring& getText() const { return text; }
    const std::wstring& getShownText() const { return shownText; }
    // The initial text of the document.
    void setCaption(const std::wstring& value);
    // Takes the keyboard again (the box starts with it).
    void takeFocus();

    // Whether a typed character may go into a name: the printable ASCII range up to "z" and the
    // accented Latin letters.
    static bool isNameCharacter(uint8_t character);

    void setFont(xuiFont* value);
    xuiFont* getFont() const { return font; }
    void setCaretTexture(xuiTexture* texture) { caretTexture = texture; }
    void setApplication(vekApplication* app) { application = app; }
    int getState() const { return state; }
    int getPending() const { return pending; }
    int caretIndex() const { return firstShown + caretColumn; }
    int getAnchor() const { return anchor; }
    bool isCaretVisible() const { return caretVisible; }

private:
    bool handleKey(const xuiEvent& ev);
    bool handleShiftKey(const xuiEvent& ev);
    // Keeps the pointer's position for the click or drag that the next drawing applies.
    void pointAt(const xuiEvent& ev, int action);
    void typeCharacter(wchar_t c);
    void backspace();
    void deleteSelection();
    // The caret stepped left of the view: the view moves back.
    void scrollBack();
    void fitText();
    void applyPending();
    void moveCaretRight();
    void moveCaretLeft();
    void keepInsideText();
    int columnAt(int px) const;
    int widthOf(const std::wstring& value, size_t count) const;

    int state = kFocused;
    xuiFont* font = nullptr;
    std::wstring text;
    std::wstring shownText;
    int pending = kNone;
    float caretPeriod = kCaretPeriod;
    float blinkTimer = 0.0f;
    bool caretVisible = false;
    int caretColumn = 0;
    int firstShown = 0;
    int visibleColumns = 300;
    int pointX = 0, pointY = 0;
    int anchor = -1;
    xuiTexture* caretTexture = nullptr;
    vekApplication* application = nullptr;
    int maxLength = kMaxLength;
};

}  // namespace vek
