/*
 * Keeps the score rows as one run at the end of the table's children, sorted by falling score, and
 * shows a window of them starting at firstVisible. insertRow and removeRowsNamed change the run
 * and then call scroll(0), which brings firstVisible back into range, updates the arrows and lays
 * out the visible rows. Other children have to stay in front of the run, because firstRowIndex
 * counts backwards from the end and stops at the first child that is not a row.
 */
#include "vekHScoreTable.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekHScoreRow.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "xuiButton.h"

namespace vek {

vekHScoreTable::vekHScoreTable() : xuiContainer(vekKindHScoreTable) {}

bool vekHScoreTable::isA(int kind) const {
    return answersKind(kind, vekKindHScoreTable, {xuiKindContainer, xuiKindControl});
}

bool vekHScoreTable::isRowAt(int index) const {
    xuiNode* child = getChild(index);
    return child && child->isA(vekKindHScoreRow);
}

// The cast is unchecked, so the index must come from the run of rows or have passed isRowAt.
vekHScoreRow* vekHScoreTable::rowAt(int index) const { return static_cast<vekHScoreRow*>(getChild(index)); }

// With three other children followed by four rows the result is 3; without rows it is the child
// count, which makes the loops over the run empty.
int vekHScoreTable::firstRowIndex() const {
    int index = getChildCount();
    while (index > 0 && isRowAt(index - 1)) --index;
    return index;
}

std::vector<vekHScoreRow*> vekHScoreTable::rows() const {
    std::vector<vekHScoreRow*> found;
    for (xuiNode* child : getChildren())
        if (child->isA(vekKindHScoreRow)) found.push_back(static_cast<vekHScoreRow*>(child));
    return found;
}

void vekHScoreTable::insertRow(const vekPlayerProfile* profile) {
    if (!profile) return;
    for (int i = getChildCount() - 1; i >= firstRowIndex(); --i) {
        vekHScoreRow* row = rowAt(i);
        // A game is identified by user name and games played together, so one player can have
        // several rows.
        if (row->name != profile->username || row->gamesplayed != profile->gamesplayed) continue;
        // An equal or better score already recorded leaves the table unchanged.
        if (row->score >= profile->score) return;
        removeChildAt(i);
        delete row;
        break;
    }
    // Walking up from the end past every lower score: equal scores keep the older row first.
    int position = getChildCount();
    while (position > firstRowIndex() && rowAt(position - 1)->score < profile->score) --position;

    auto* row = new vekHScoreRow();
    row->name = profile->username;
    row->gamesplayed = profile->gamesplayed;
    row->score = profile->score;
    row->rank = profile->rank;
    row->time = profile->time;
    row->specialitem1 = profile->specialitem1;
    row->specialitem2 = profile->specialitem2;
    row->hiddenitem = profile->hiddenitem;
    row->maxspecialitem1 = profile->itemMaximum[vekPlayerProfile::kSpecialItems1];
    row->gender = profile->gender == 1 || profile->gender == 2 ? profile->gender : 0;
    row->setFont(font);
    // The position is provisional; scroll below places the row if it falls into view.
    row->setBounds(0, 0, kScreenWidth, rowHeight, false);
    insertChild(row, position);
    scroll(0);
}

void vekHScoreTable::removeRowsNamed(const std::wstring& name) {
    // Going backwards keeps the indices still to be visited valid after a removal.
    for (int i = getChildCount() - 1; i >= 0; --i) {
        if (!isRowAt(i) || rowAt(i)->name != name) continue;
        delete removeChildAt(i);
    }
    scroll(0);
}

void vekHScoreTable::scroll(int delta) {
    std::vector<vekHScoreRow*> all = rows();
    int count = static_cast<int>(all.size());
    firstVisible = std::max(firstVisible + delta, 0);
    // With 12 rows the last allowed start is 12 - 10 = 2; with 10 or fewer it is 0. This also
    // pulls the window back after rows have been removed.
    if (firstVisible > count - kVisibleRows) firstVisible = std::max(count - kVisibleRows, 0);
    // Follows the clamping because the arrow states depend on the final firstVisible.
    updateArrows();
    for (int index = 0; index < count; ++index) {
        vekHScoreRow* row = all[index];
        bool inView = index >= firstVisible && index < firstVisible + kVisibleRows;
        // Row 5 with firstVisible 3 is placed at twice the row height. Rows out of view keep their
        // old bounds and are only hidden.
        if (inView) row->setBounds(0, rowHeight * (index - firstVisible), w, rowHeight, true);
        vekApplication::showNode(row, inView);
    }
}

void vekHScoreTable::updateArrows() {
    int count = static_cast<int>(rows().size());
    bool scrolls = count > kVisibleRows;
    vekApplication::showNode(upArrow, scrolls);
    vekApplication::showNode(downArrow, scrolls);
    if (upArrow) upArrow->setState(scrolls && firstVisible > 0 ? xuiButtonNormal : xuiButtonDisabled);
    if (downArrow)
        downArrow->setState(scrolls && firstVisible < count - kVisibleRows ? xuiButtonNormal : xuiButtonDisabled);
}

void vekHScoreTable::setFont(xuiFont* value) {
    font = value;
    // Rows inserted later take the font from the table in insertRow.
    for (vekHScoreRow* row : rows()) row->setFont(value);
}

void vekHScoreTable::setGenderIcon(int index, xuiTexture* icon) {
    if (index >= 0 && index < 3) genderIcons[index] = icon;
}

// Folding other values to 0 also keeps the array index in range.
xuiTexture* vekHScoreTable::getGenderIcon(int gender) const { return genderIcons[gender == 1 || gender == 2 ? gender : 0]; }

}  // namespace vek
