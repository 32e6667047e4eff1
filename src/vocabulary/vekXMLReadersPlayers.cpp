// The readers of the players' elements: the save file's profile, the player list's entries, the
// high-score table and its rows, and the list box and edit box of the player dialogs.
#include "vekEditBox.h"
#include "vekHScoreRow.h"
#include "vekHScoreTable.h"
#include "vekListBox.h"
#include "vekNodeKind.h"
#include "vekPlayerFiles.h"
#include "vekPlayerOnList.h"
#include "vekPlayerProfile.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiButton.h"
#include "xuiFont.h"
#include "xuiLabel.h"
#include "xuiTexture.h"

namespace vek {

namespace {

using X = vekXMLExtension;

}  // namespace

// Works from a table: each entry supplies an attribute name, the fallback text for a profile that
// lacks it, and the function that stores the text in the profile. The cap after the loop needs
// both level fields already read, whatever their order in the table; a bonus level of 7 with a
// maximum of 5 becomes 5.
void readPlayerProfile(const vekXMLReadContext& c) {
    auto* profile = static_cast<vekPlayerProfile*>(c.node);
    for (const vekProfileAttribute& attribute : vekPlayerFiles::profileAttributes())
        attribute.read(*profile, X::readText(c.attributes, attribute.name, attribute.fallback), c.cache);
    // The bonus level cannot lie beyond the levels there are.
    profile->bonusgamelevel = std::min(profile->bonusgamelevel, profile->maxbonusgamelevel);
}

// The fallbacks cover an entry that omits these attributes: the gender then goes through genderOf
// as the text generic, and the default flag is false.
void readPlayerOnList(const vekXMLReadContext& c) {
    auto* entry = static_cast<vekPlayerOnList*>(c.node);
    entry->name = X::readText(c.attributes, L"name");
    entry->file = X::readText(c.attributes, L"file");
    entry->gender = vekPlayerFiles::genderOf(X::readText(c.attributes, L"gender", L"generic"));
    entry->isDefault = X::readBool(c.attributes, L"default", L"false");
}

void readHScoreRow(const vekXMLReadContext& c) {
    auto* row = static_cast<vekHScoreRow*>(c.node);
    const xmlAttributes& a = c.attributes;
    // Negative numbers are raised to zero, so -5 is stored as 0 while 12 stays 12. The score and
    // the item and game counts below go through here.
    auto count = [&](const wchar_t* name) { return std::max(X::readInt(a, name), 0); };
    row->name = X::readText(a, L"name");
    row->score = count(L"score");
    // Unlike the counts, the rank keeps -1 as a legal value, and it stops at the last index: if
    // kRankCount were 10, a stored 14 would become 9 and -3 would become -1.
    row->rank = std::clamp(X::readInt(a, L"rank"), -1, vekPlayerProfile::kRankCount - 1);
    row->specialitem1 = count(L"specialitem1");
    row->specialitem2 = count(L"specialitem2");
    row->maxspecialitem1 = count(L"maxspecialitem1");
    row->hiddenitem = count(L"hiddenitem");
    row->gamesplayed = count(L"gamesplayed");
    row->time = std::max(vekPlayerFiles::parseFloat(X::readText(a, L"time")), 0.0f);
    row->gender = vekPlayerFiles::genderOf(X::readText(a, L"gender"));
}

void readHScoreTable(const vekXMLReadContext& c) {
    auto* table = static_cast<vekHScoreTable*>(c.node);
    const xmlAttributes& a = c.attributes;
    table->setRowHeight(std::max(X::readInt(a, L"rowheight"), 0));
    table->setCountFormat(X::readText(a, L"string"));
    table->setFont(ref<xuiFont>(c, L"font", xuiKindFont));
    // The position in this array is the index handed to setGenderIcon, so reordering the names
    // would attach textures to the wrong gender.
    static constexpr const wchar_t* kIcons[] = {L"genic", L"maleic", L"femaleic"};
    for (int i = 0; i < 3; ++i) table->setGenderIcon(i, ref<xuiTexture>(c, kIcons[i], xuiKindTexture));
    using Column = vekHScoreTable::Column;
    // Each attribute carries its own column, so the rows may stand in any order; a column without
    // a row here gets no label from this reader.
    static constexpr std::pair<const wchar_t*, Column> kColumns[] = {
        {L"labelname", Column::kName},
        {L"labelscore", Column::kScore},
        {L"labelrank", Column::kRank},
        {L"labeltime", Column::kTime},
        {L"labelspecialitem1", Column::kSpecialItem1},
        {L"labelspecialitem2", Column::kSpecialItem2},
        {L"labelhiddenitem", Column::kHiddenItem},
    };
    for (const auto& [attribute, column] : kColumns) table->setColumn(column, ref<xuiLabel>(c, attribute, xuiKindLabel));
    table->setArrows(ref<xuiButton>(c, L"uparrowbutton", xuiKindButton),
                     ref<xuiButton>(c, L"downarrowbutton", xuiKindButton));
}

void readListBox(const vekXMLReadContext& c) {
    auto* list = static_cast<vekListBox*>(c.node);
    list->setFont(ref<xuiFont>(c, L"font", xuiKindFont));
    list->setHighlight(ref<xuiTexture>(c, L"highlight", xuiKindTexture));
    static constexpr const wchar_t* kIcons[] = {L"generic", L"male", L"female"};
    for (int i = 0; i < 3; ++i) list->setGenderIcon(i, ref<xuiTexture>(c, kIcons[i], xuiKindTexture));
    list->setScrollOffset(X::readInt(c.attributes, L"offset"));
    // Looked up under vekKindAllButton, not the xuiKindButton of the high-score table, though both
    // results are xuiButton pointers. Up comes first, and the compiler would not notice the two
    // swapped.
    list->setArrows(ref<xuiButton>(c, L"uparrow", vekKindAllButton), ref<xuiButton>(c, L"downarrow", vekKindAllButton));
}

void readEditBox(const vekXMLReadContext& c) {
    auto* box = static_cast<vekEditBox*>(c.node);
    box->setFont(ref<xuiFont>(c, L"font", xuiKindFont));
    box->setCaption(X::readText(c.attributes, L"caption"));
    box->setCaretTexture(ref<xuiTexture>(c, L"caretcursor", xuiKindTexture));
}

}  // namespace vek
