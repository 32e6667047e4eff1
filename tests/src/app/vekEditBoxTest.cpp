// The name entry: typed characters and their limits, the editing keys, the shift selection, the
// mouse and Return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pointerEvent.h"
#include "vekEditBox.h"
#include "vekOstrel.h"
#include "xuiCharInfo.h"
#include "xuiEvent.h"
#include "xuiFont.h"
#include "xuiTexture.h"

namespace vek {
namespace {

using test::pointerEvent;

constexpr int kBackspace = 8, kReturn = 13, kDelete = 127, kKeyPad1 = 257, kKeyPadEnter = 271;
constexpr int kRight = 275, kLeft = 276, kHome = 278, kEnd = 279;
constexpr int kShift = 0x0001;

// Overriding onCommand without calling the base keeps the id and does nothing else, so a test can
// compare the ids in the order they came.
class RecordingApplication : public vekOstrel {
public:
    void onCommand(const std::wstring& id) override { commands.push_back(id); }
    std::vector<std::wstring> commands;
};

// A box at (100, 50), 10 pixels a character, wide enough for 12 of them unless told otherwise.
class EditBox : public ::testing::Test {
protected:
    // The loop starts at 33, so the space needs its own width. The box is handed pointers to the
    // font and the application, and is declared after both so that it is destroyed before them.
    EditBox() {
        font.setTexture(&sheet);
        font.setSpaceWidth(10);
        for (wchar_t c = 33; c < 256; ++c) font.addGlyph(xuiCharInfo(c, 0, 10));
        box.setFont(&font);
        box.setBounds(100, 50, 200, 30, false);
        box.setApplication(&app);
    }
    void send(int key, uint8_t character = 0, int modifiers = 0) {
        xuiEvent ev = test::keyPressEvent(key, character, modifiers);
        box.handleEvent(&ev);
        box.render(nullptr);  // the box applies what a key asked for when it is drawn next
    }
    // The unsigned char keeps codes above 127 from turning into negative key numbers.
    void type(const std::string& text) {
        for (unsigned char c : text) send(c, c);
    }
    // The height is fixed at 60, inside the box's 50 to 80, so x alone decides whether the pointer
    // hits the box.
    void mouse(int type, int x, bool held = false) {
        xuiEvent ev = pointerEvent(type, x, 60, 1, held);
        box.handleEvent(&ev);
        box.render(nullptr);
    }

    xuiTexture sheet;
    xuiFont font;
    RecordingApplication app;
    vekEditBox box;
};

TEST_F(EditBox, TakesAtMostTwelveCharactersOfANamesRange) {
    type("Abcdefghijklmn");
    EXPECT_EQ(box.getText(), L"Abcdefghijkl") << "the 13th character is refused";
    box.setText(L"");
    const struct {
        uint8_t character;
        bool taken;
    } cases[] = {{' ', true},  {'z', true},  {'0', true},  {'{', false}, {'}', false}, {'~', false},
                 {127, false}, {0xA9, false}, {0xD7, false}, {0xC4, true}, {0xE9, true}, {0xFF, true}};
    // The key code is 0 here, so the character byte alone decides what is taken.
    for (const auto& c : cases) {
        box.setText(L"");
        send(0, c.character);
        EXPECT_EQ(box.getText().size(), c.taken ? 1u : 0u) << int(c.character);
    }
    box.setText(L"");
    send(kKeyPad1, 0);
    send(kKeyPad1, 'x');
    EXPECT_EQ(box.getText(), L"11") << "keypad digits type digits whatever the character byte";
}

TEST_F(EditBox, EditingKeysMoveTheCaretAndRemoveCharacters) {
    const struct {
        const char* typed;
        std::vector<int> keys;
        const wchar_t* text;
        int caret;
    } cases[] = {
        {"abcd", {kBackspace}, L"abc", 3},
        {"abcd", {kHome, kBackspace}, L"abcd", 0},
        {"abcd", {kHome, kRight, kDelete}, L"acd", 1},
        {"abcd", {kLeft, kLeft, kBackspace}, L"acd", 1},
        {"abcd", {kHome, kEnd}, L"abcd", 4},
        {"abcd", {kDelete}, L"abcd", 4},
        {"abcd", {kRight, kRight}, L"abcd", 4},
        {"ab", {kLeft, kLeft, kLeft}, L"ab", 0},
    };
    for (const auto& c : cases) {
        box.setText(L"");
        // Home puts the caret at 0 whatever the case before left. In the fourth case two steps
        // left bring it from 4 to 2, and Backspace then removes the b and leaves it at 1.
        send(kHome);
        type(c.typed);
        for (int key : c.keys) send(key);
        EXPECT_EQ(box.getText(), c.text) << c.typed << " and " << c.keys.size() << " keys";
        EXPECT_EQ(box.caretIndex(), c.caret) << c.typed;
    }
}

TEST_F(EditBox, AShiftSelectionIsReplacedOrDeleted) {
    type("abcd");
    // The caret goes from 4 to 2 while the anchor stays at 4, so the X replaces "cd". Typing also
    // drops the selection, which an anchor of -1 stands for.
    send(kLeft, 0, kShift);
    send(kLeft, 0, kShift);
    EXPECT_EQ(box.getAnchor(), 4);
    type("X");
    EXPECT_EQ(box.getText(), L"abX");
    EXPECT_EQ(box.getAnchor(), -1);
    send(kHome, 0, kShift);
    send(kDelete);
    EXPECT_EQ(box.getText(), L"");
    EXPECT_EQ(box.caretIndex(), 0);
    type("abcd");
    send(kHome);
    send(kEnd, 0, kShift);
    // The selection ran from 0 to 4 and the text now has two characters, so its end must be held
    // to 2 before anything is deleted.
    box.setText(L"ab");
    send(kDelete);
    EXPECT_EQ(box.getText(), L"") << "a selection past a shortened text stays inside it";
}

TEST_F(EditBox, TextWiderThanTheBoxLosesItsLastCharacterWhenDrawn) {
    box.setBounds(100, 50, 52, 30, false);
    // The sixth character would need 60 pixels. It goes at the drawing that send does after each
    // key, so the loss shows in the text itself and not just on the screen.
    type("abcdef");
    EXPECT_EQ(box.getText(), L"abcde") << "five characters fill the 50 pixels inside the box";
    EXPECT_EQ(box.getShownText(), L"abcde");
    EXPECT_LE(box.caretIndex(), 5);
}

TEST_F(EditBox, ReturnConfirmsTheNameEvenAnEmptyOne) {
    send(kReturn);
    send(kKeyPadEnter);
    EXPECT_EQ(app.commands, (std::vector<std::wstring>{L"newPlayerOkBtn", L"newPlayerOkBtn"}));
}

TEST_F(EditBox, AClickPlacesTheCaretAndOneOutsideTakesTheKeyboardAway) {
    type("abcd");
    // A click inside a character puts the caret before it: 125 is 25 pixels into the box, within
    // the third character, which gives 2. A click past the text, as at 299, gives its end.
    const struct {
        int x, caret;
    } clicks[] = {{125, 2}, {299, 4}, {100, 0}, {131, 3}};
    for (const auto& c : clicks) {
        mouse(xuiMouseButtonDown, c.x);
        EXPECT_EQ(box.caretIndex(), c.caret) << c.x;
    }
    mouse(xuiMouseButtonDown, 400);
    EXPECT_EQ(box.getState(), vekEditBox::kUnfocused);
    type("e");
    EXPECT_EQ(box.getText(), L"abcd") << "no keys without the keyboard";
    box.takeFocus();
    // The last click inside the box was at 131 and left the caret at 3, so the e lands between c
    // and d.
    type("e");
    EXPECT_EQ(box.getText(), L"abced") << "typed where the last click left the caret";
}

TEST_F(EditBox, DraggingMovesTheCaret) {
    type("abcd");
    mouse(xuiMouseButtonDown, 299);
    mouse(xuiMouseMotion, 150, true);
    EXPECT_EQ(box.getState(), vekEditBox::kDragging);
    // The pointer is 12 pixels into the box, within the second character, so the caret stands at
    // 1.
    mouse(xuiMouseMotion, 112, true);
    EXPECT_EQ(box.caretIndex(), 1);
    mouse(xuiMouseButtonUp, 112);
    EXPECT_EQ(box.getState(), vekEditBox::kFocused);
}

TEST_F(EditBox, TheCaretBlinks) {
    bool before = box.isCaretVisible();
    // The time adds up over the calls: 0.5 s is too short for a change and 0.56 s is enough.
    box.update(0.5f);
    EXPECT_EQ(box.isCaretVisible(), before);
    box.update(0.06f);
    EXPECT_NE(box.isCaretVisible(), before);
}

}  // namespace
}  // namespace vek
