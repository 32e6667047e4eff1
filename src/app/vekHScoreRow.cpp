/*
 * Draws one game as a line of cells whose horizontal place and alignment come from the parent
 * table's column headers. render fetches the icon, headers and count format from the table on each
 * call, turns every value into text and passes it to renderColumn, which sets up the single shared
 * label again and draws it. The row therefore stores values only and follows the table's layout.
 */
#include "vekHScoreRow.h"

#include <cwchar>

#include "vekApplication.h"
#include "vekHScoreTable.h"
#include "vekNodeKind.h"
#include "vekText.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kIconX = 63;
constexpr xuiRect kIconPart{1, 1, 21, 22};

std::wstring countText(const std::wstring& format, int found, int maximum) {
    return substituteNumber(substituteNumber(format, found), maximum);
}

}  // namespace

vekHScoreRow::vekHScoreRow() : xuiControl(vekKindHScoreRow) {
    // The cell lives outside every tree; only its drawing is borrowed.
    cell.setAutoInvalidate(false);
    cell.setHAlign(xuiAlignCentre);
    cell.setVAlign(xuiVAlignMiddle);
}

bool vekHScoreRow::isA(int kind) const { return answersKind(kind, vekKindHScoreRow, {xuiKindControl}); }

void vekHScoreRow::setFont(xuiFont* value) {
    font = value;
    invalidate();
}

std::wstring vekHScoreRow::timeText(float seconds) {
    // The fraction is cut off and negative times count as 0: 3725.9 becomes 3725, which gives 3600
    // + 2 * 60 + 5, or "01:02:05".
    long whole = seconds > 0.0f ? static_cast<long>(seconds) : 0;
    wchar_t text[32];
    std::swprintf(text, 32, L"%.02ld:%.02ld:%.02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void vekHScoreRow::renderColumn(xuiRenderContext* ctx, xuiLabel* column, const std::wstring& text) {
    // A table without this header simply leaves the column out.
    if (!column) return;
    xuiRect header = column->bounds();
    xuiRect own = bounds();
    // The header supplies x and width, the row y and height, so the text lines up with both.
    cell.setBounds(header.x, own.y, header.w, own.h, false);
    cell.setHAlign(column->getHAlign());
    cell.setFont(font);
    cell.setCaption(text);
    cell.render(ctx);
}

void vekHScoreRow::render(xuiRenderContext* ctx) {
    if (!ctx) return;
    // The parent's kind is checked before the cast; a row standing outside a table draws nothing,
    // since it has no headers to go by.
    auto* table = getParent() && getParent()->isA(vekKindHScoreTable) ? static_cast<vekHScoreTable*>(getParent()) : nullptr;
    if (!table) return;
    xuiRect own = bounds();
    if (xuiTexture* icon = table->getGenderIcon(gender)) ctx->drawTexture(kIconPart, icon, own.x + kIconX, own.y);
    using Column = vekHScoreTable::Column;
    renderColumn(ctx, table->getColumn(Column::kName), name);
    renderColumn(ctx, table->getColumn(Column::kScore), vekApplication::formatNumber(score));
    // Ranks are stored from 0 and shown from 1.
    if (table->getMapLink()) renderColumn(ctx, table->getColumn(Column::kRank), std::to_wstring(rank + 1));
    renderColumn(ctx, table->getColumn(Column::kTime), timeText(time));
    const std::wstring& format = table->getCountFormat();
    renderColumn(ctx, table->getColumn(Column::kSpecialItem1), countText(format, specialitem1, maxspecialitem1));
    renderColumn(ctx, table->getColumn(Column::kSpecialItem2), countText(format, specialitem2, maxspecialitem1));
    renderColumn(ctx, table->getColumn(Column::kHiddenItem), countText(format, hiddenitem, maxspecialitem1));
}

}  // namespace vek
