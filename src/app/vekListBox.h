// The scrolling list of the select-player dialog: row 0 invites the player to create a profile,
// every further row is a player with a gender icon; the arrow keys, the mouse and two arrow
// buttons move the one selected row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "xuiControl.h"

namespace vek {

class vekApplication;
class xuiButton;
class xuiFont;
class xuiTexture;

class vekListBox : public xuiControl {
public:
    enum Action { kNoMove = 0, kMoveUp = 2, kMoveDown = 3 };
    static constexpr int kRowHeight = 28;

    struct Row {
        std::wstring text;
        int value = 0;
        bool selected = false;
        int gender = 0;
    };

    vekListBox();

    bool isA(int kind) const override;
    bool handleEvent(const xuiEvent* ev) override;
    void render(xuiRenderContext* ctx) override;

    void addRow(const std::wstring& text, int value, int gender);
    // The selection stays on the same row, or moves to the row above the one removed.
    void removeRow(int index);
    void clearRows();
    // The first row whose text is exactly the text, -1 when none.
    int findRow(const std::wstring& text) const;
    std::wstring selectedText() const;
    void setRowSelected(int index, bool selected);
    // Walks the selection down from row 0, scrolling as a keyboard user's would.
    void select(int index);
    void moveSelection(int action);
    // Disabled arrows where the selection cannot move; both plain when enable is false.
    void updateArrows(bool enable);

    int getSelection() const { return selection; }
    int getRowCount() const { return static_cast<int>(rows.size()); }
    const Row& getRow(int index) const { return rows.at(index); }
    int getScrollOffset() const { return scrollOffset; }
    void setScrollOffset(int pixels);
    void setFont(xuiFont* value);
    void setHighlight(xuiTexture* texture) { highlight = texture; }
    // index 0 generic, 1 male, 2 female
    void setGenderIcon(int index, xuiTexture* icon);
    void setArrows(xuiButton* up, xuiButton* down) {
        upArrow = up;
        downArrow = down;
    }
    void setApplication(vekApplication* app) { application = app; }
    int getFocus() const { return focus; }

private:
    // The common move: action, clamping, scrolling, marking and reporting.
    void step();
    void click(int px, int py);
    int limit() const { return y + h - 4; }
    int firstVisibleRow() const { return scrollOffset / kRowHeight; }
    int firstBandTop() const { return y - scrollOffset % kRowHeight; }
    void markSelected();
    xuiTexture* iconOf(int row) const;

    std::vector<Row> rows;
    int selection = -1;
    int scrollOffset = 0;
    int action = kNoMove;
    int focus = 1;
    xuiFont* font = nullptr;
    xuiTexture* highlight = nullptr;
    std::array<xuiTexture*, 3> genderIcons{};
    xuiButton* upArrow = nullptr;
    xuiButton* downArrow = nullptr;
    vekApplication* application = nullptr;
};

}  // namespace vek
