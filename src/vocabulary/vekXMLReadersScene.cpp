// The readers of a hidden-object scene and its panel: the area, items and find-list entries,
// interactive and collectible items, the hint button, the score keeper, the clock, the score
// pop-up, the pause, clue and level-complete panels and the device panel.
#include "vekClock.h"
#include "vekCluesFoundContainer.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekFloatingPoints.h"
#include "vekHint.h"
#include "vekImage.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekScore.h"
#include "vekUnpauseHotSpot.h"
#include "vekWinContainer.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiButton.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiUse.h"
#include "xuiXMLNodeCache.h"

namespace vek {

namespace {

using X = vekXMLExtension;

// Ties the sound class to its kind number in one place, so the readers below cannot pair the cast
// with the wrong kind.
xuiSFX* sound(const vekXMLReadContext& c, std::wstring_view name) { return ref<xuiSFX>(c, name, xuiKindSFX); }

xuiFont* font(const vekXMLReadContext& c, std::wstring_view name) { return ref<xuiFont>(c, name, xuiKindFont); }

// Each side falls back to 0 by itself, so an element with only pw and ph gives a rectangle at the
// origin, and one with none of the four gives an empty rectangle at (0, 0).
xuiRect rectAttributes(const xmlAttributes& a) {
    return {X::readInt(a, L"px", L"0"), X::readInt(a, L"py", L"0"), X::readInt(a, L"pw", L"0"), X::readInt(a, L"ph", L"0")};
}

// The names and the items of an entry; items must come earlier in the document.
void readEntryLists(const vekXMLReadContext& c, vekEyeSpySet* entry, int itemKind) {
    // Names are plain text and need no lookup, so they are added before the cache is tested; an
    // entry read without a cache still gets its names but no items.
    for (const std::wstring& name : X::splitCommaList(X::readText(c.attributes, L"itemnamelist"))) entry->addName(name);
    if (!c.cache) return;
    for (const std::wstring& id : X::splitCommaList(X::readText(c.attributes, L"objects"))) {
        // An id that is unknown or names a node of another kind is skipped silently. The kind test
        // has to come before the static_cast, which checks nothing itself, and itemKind must
        // therefore stand for a class derived from vekEyeSpyImage.
        xuiNode* found = c.cache->find(id);
        if (found && found->isA(itemKind)) entry->addItem(static_cast<vekEyeSpyImage*>(found));
    }
}

}  // namespace

void readEyeSpyArea(const vekXMLReadContext& c) {
    auto* area = static_cast<vekEyeSpyArea*>(c.node);
    // The order is that of the area's sound indices, since the loop passes the position on as the
    // index. The array is sized by kSoundCount: raising that constant without adding a name would
    // leave a null pointer at the end.
    static constexpr const wchar_t* kSounds[vekEyeSpyArea::kSoundCount] = {
        L"foundsfx", L"notfoundsfx", L"interactivepickupsfx", L"cluerevealsfx", L"itemfillsfx"};
    for (int i = 0; i < vekEyeSpyArea::kSoundCount; ++i) area->setSound(i, sound(c, kSounds[i]));
    area->setClock(ref<vekClock>(c, L"clockeyespy", vekKindClock));
    area->setScoreKeeper(ref<vekScore>(c, L"scorekeeper", vekKindScore));
    area->setFont(0, font(c, L"font1"));
    area->setFont(1, font(c, L"font2"));
    // The click rectangle comes from px, py, pw and ph, so an area that omits them is given an
    // empty one.
    area->setClickRect(rectAttributes(c.attributes));
}

void readEyeSpyImage(const vekXMLReadContext& c) {
    static_cast<vekEyeSpyImage*>(c.node)->setClue(X::readBool(c.attributes, L"isclue", L"false"));
}

// The kind passed on limits the objects list to find-list images; readInteractiveSet uses the same
// helper with its own kind.
void readEyeSpySet(const vekXMLReadContext& c) {
    readEntryLists(c, static_cast<vekEyeSpySet*>(c.node), vekKindEyeSpyImage);
}

// Runs in a fixed order: the multistep flag and the name list must be in place before the names
// are topped up, because that step reads both back from the set.
void readInteractiveSet(const vekXMLReadContext& c) {
    auto* set = static_cast<vekInteractiveSet*>(c.node);
    set->setMultistep(X::readBool(c.attributes, L"ismultistep", L"false"));
    readEntryLists(c, set, vekKindInteractiveStartItem);
    // Counts the ids written in the attribute, not the items found, so an id that could not be
    // resolved still gets a name.
    size_t listed = X::splitCommaList(X::readText(c.attributes, L"objects")).size();
    // A single-step set names its objects once: every further object shows the same name.
    if (set->isMultistep() || listed < 2 || set->getNames().empty()) return;
    // A name index past the end of the list falls back to the first name; the early return above
    // guarantees there is one. The name is copied because the loop adds to the same list, and
    // growing it could invalidate a reference into it.
    std::wstring name = set->getNames()[static_cast<size_t>(set->getNameIndex()) < set->getNames().size() ? set->getNameIndex() : 0];
    // Starts at 1 because the first object already has its name. With three ids in objects and the
    // single name key, two more are added and the set ends with key three times.
    for (size_t i = 1; i < listed; ++i) set->addName(name);
}

// The start item holds the link to its end item, through refers; the end item's reader sets no
// link back. For both, leaving out onactivedisplayon means true, so hiding on use has to be asked
// for.
void readInteractiveStart(const vekXMLReadContext& c) {
    auto* item = static_cast<vekInteractiveStartItem*>(c.node);
    item->setTarget(ref<vekInteractiveEndItem>(c, L"refers", vekKindInteractiveEndItem));
    item->setDisplayOnUse(X::readBool(c.attributes, L"onactivedisplayon", L"true"));
}

void readInteractiveEnd(const vekXMLReadContext& c) {
    static_cast<vekInteractiveEndItem*>(c.node)->setDisplayOnUse(X::readBool(c.attributes, L"onactivedisplayon", L"true"));
}

// Reuses the rectangle attributes as the layout of the find list, passing position first and then
// size.
void readEyeSpyPlaylist(const vekXMLReadContext& c) {
    xuiRect grid = rectAttributes(c.attributes);
    static_cast<vekEyeSpyPlaylist*>(c.node)->setLayout(grid.x, grid.y, grid.w, grid.h);
}

// The framework's image reader took the events away; a collectible is found by a click.
void readSpecialItem(const vekXMLReadContext& c) { c.node->changeFlags(xuiFlagEvents, true); }

void readHint(const vekXMLReadContext& c) {
    auto* hint = static_cast<vekHint*>(c.node);
    hint->setMeterSound(sound(c, L"hintmetersfx"));
    hint->setArea(ref<vekEyeSpyArea>(c, L"area", vekKindEyeSpyArea));
    // The row number is the target index, so the rows must keep the order vekHint expects. The
    // kind stands beside the name because each game has a different one, which is also why the
    // loop calls readReference directly instead of naming one class in ref.
    static constexpr struct {
        const wchar_t* name;
        int kind;
    } kTargets[vekHint::kTargetCount] = {{L"spotdiffgame", vekKindSpotDiffGame},
                                         {L"tilegame", vekKindTileGame},
                                         {L"placegame", vekKindPlaceGame},
                                         {L"wordsearchgame", vekKindWordSearchGame},
                                         {L"matchthreegame", vekKindMatchThreeGame}};
    for (int i = 0; i < vekHint::kTargetCount; ++i)
        hint->setTarget(i, X::readReference(c.attributes, kTargets[i].name, kTargets[i].kind, c.cache));
    hint->setDivider(ref<xuiImage>(c, L"hintdivider", xuiKindImage));
}

// Texts and sounds without an attribute go to the keeper as whatever the lookup gives for a
// missing name; the alignment alone has explicit fallbacks, left and top.
void readScore(const vekXMLReadContext& c) {
    auto* score = static_cast<vekScore*>(c.node);
    const xmlAttributes& a = c.attributes;
    score->setLabelFont(font(c, L"font"));
    score->setPopupTemplate(ref<vekFloatingPoints>(c, L"points", vekKindFloatingPoints));
    score->setSound(vekScore::kPenaltySound, sound(c, L"penaltysfx"));
    score->setSound(vekScore::kBonusSound, sound(c, L"bonussfx"));
    // The two words are converted separately, so an element giving just halign="right" ends up
    // right and top.
    score->setLabelAlignment(X::horizontalAlignment(X::readText(a, L"halign", L"left")),
                             X::verticalAlignment(X::readText(a, L"valign", L"top")));
    score->setSpeedBonusText(X::readText(a, L"speedbonusstring"));
    score->setHiddenItemText(X::readText(a, L"hiddenitemstring"));
    score->setCaption(X::readText(a, L"caption"));
}

void readClock(const vekXMLReadContext& c) {
    auto* clock = static_cast<vekClock*>(c.node);
    clock->setLabelFont(font(c, L"font"));
    clock->setCaption(X::readText(c.attributes, L"caption"));
    // Comes last, once the font and the caption are both set.
    clock->invalidate();
}

void readFloatingPoints(const vekXMLReadContext& c) { static_cast<vekFloatingPoints*>(c.node)->setFont(font(c, L"font")); }

void readUnpauseHotSpot(const vekXMLReadContext& c) {
    auto* spot = static_cast<vekUnpauseHotSpot*>(c.node);
    // Both lookups pass 0 where the other readers name a kind, and the result is handed on without
    // a cast to a particular class.
    spot->setUnderlay(X::readReference(c.attributes, L"underlay", 0, c.cache));
    spot->setOverlay(X::readReference(c.attributes, L"overlay", 0, c.cache));
}

void readCluesFoundContainer(const vekXMLReadContext& c) {
    static_cast<vekCluesFoundContainer*>(c.node)->setSound(sound(c, L"sfx"));
}

void readWinContainer(const vekXMLReadContext& c) {
    auto* panel = static_cast<vekWinContainer*>(c.node);
    // The position is the text index, so a new text needs its name at the matching place as well
    // as a larger kTextCount. A name too many fails to compile, but one too few leaves a null
    // pointer.
    static constexpr const wchar_t* kTexts[vekWinContainer::kTextCount] = {
        L"stringyes", L"stringmaybe", L"stringcluescollected", L"stringlastcluecollected",
        L"stringrank", L"stringmission", L"stringitemsfound"};
    for (int i = 0; i < vekWinContainer::kTextCount; ++i) panel->setText(i, X::readText(c.attributes, kTexts[i]));
    panel->setUnderline(0, ref<xuiImage>(c, L"imageunderline1", xuiKindImage));
    panel->setUnderline(1, ref<xuiImage>(c, L"imageunderline2", xuiKindImage));
    panel->setSound(sound(c, L"sfx"));
}

// Driven by tables that pair an attribute name with the index its setter takes. The index is
// written in the row, so rows can be added or moved without shifting the others, unlike the
// position-based arrays in the readers above.
void readPda(const vekXMLReadContext& c) {
    auto* pda = static_cast<vekPda*>(c.node);
    const xmlAttributes& a = c.attributes;
    // One unnamed struct serves all five tables, which is why they form a single declaration.
    // Nothing but the table says which setter an index belongs to: a button index placed among the
    // labels would compile and go to setLabel.
    static constexpr struct {
        const wchar_t* name;
        int index;
    } kLabels[] = {{L"levellabel", kPdaLevelLabel},
                   {L"unlimitedlevellabel", kPdaUnlimitedLevelLabel},
                   {L"finalpuzzlelabel", kPdaFinalPuzzleLabel},
                   {L"bonusgamelabel", kPdaBonusGameLabel},
                   {L"sceneitemslabel", kPdaSceneItemsLabel},
                   {L"totalitemslabel", kPdaTotalItemsLabel},
                   {L"itemsleftlabel", kPdaItemsLeftLabel},
                   {L"roundsleftlabel", kPdaRoundsLeftLabel},
                   {L"totalitemsdata", kPdaTotalItemsData},
                   {L"itemsdata", kPdaItemsData},
                   {L"specialitem1spickedlabel", kPdaSpecialItem1Label},
                   {L"specialitem1spickeddatalabel", kPdaSpecialItem1DataLabel},
                   {L"specialitem2spickedlabel", kPdaSpecialItem2Label},
                   {L"specialitem2spickeddatalabel", kPdaSpecialItem2DataLabel},
                   {L"timelabel", kPdaTimeLabel},
                   {L"relaxedlabel", kPdaRelaxedLabel},
                   {L"totalscorelabel", kPdaTotalScoreLabel}},
      kButtons[] = {{L"shufflebutton", kPdaShuffleButton}, {L"menubutton", kPdaMenuButton},
                    {L"hintbutton", kPdaHintButton},       {L"mapbutton", kPdaMapButton},
                    {L"pausebutton", kPdaPauseButton},     {L"skipbutton", kPdaSkipButton},
                    {L"solvebutton", kPdaButton2}},
      kHeights[] = {{L"slidebaryup1", vekPda::kUp1},
                    {L"slidebaryupmap", vekPda::kUpMap},
                    {L"slidebaryup2", vekPda::kUp2},
                    {L"slidebarydown", vekPda::kDown}},
      kTexts[] = {{L"maptext", kPdaMapText},
                  {L"mapsolvetext", kPdaMapSolveText},
                  {L"eyespytext", kPdaEyeSpyText},
                  {L"finalsimonsaystext", kPdaFinalSimonSaysText},
                  {L"finalpuzzletext", kPdaFinalPuzzleText},
                  {L"mappuzzlefinaletext", kPdaMapPuzzleFinaleText},
                  {L"mapfinaletext", kPdaMapFinaleText},
                  {L"eyespyunlimitedtext", kPdaEyeSpyUnlimitedText},
                  {L"mapunlimitedtext", kPdaMapUnlimitedText},
                  {L"mapunlimitedstdtext", kPdaMapUnlimitedStdText},
                  {L"mapunlimitedscenenametext", kPdaMapUnlimitedSceneNameText},
                  {L"jigsawgametext", kPdaJigsawGameText}},
      kSounds[] = {{L"specialitem1foundsfx", vekPda::kSpecialItem1Sound},
                   {L"specialitem2foundsfx", vekPda::kSpecialItem2Sound},
                   {L"hiddenitemfoundsfx", vekPda::kHiddenItemSound}};
    for (const auto& label : kLabels) pda->setLabel(label.index, ref<xuiLabel>(c, label.name, xuiKindLabel));
    for (const auto& button : kButtons) pda->setButton(button.index, ref<xuiButton>(c, button.name, xuiKindButton));
    // Heights are plain numbers, not references, and one left out becomes 0.
    for (const auto& height : kHeights) pda->setSlideHeight(height.index, X::readInt(a, height.name, L"0"));
    pda->setScoreKeeper(ref<vekScore>(c, L"score", vekKindScore));
    pda->setClock(ref<vekClock>(c, L"clock", vekKindClock));
    pda->setTextUse(ref<xuiUse>(c, L"usetext", xuiKindUse));
    // Text panels are accepted as any xuiKindControl, so they go through readReference; the labels
    // and buttons above are fetched as their exact classes.
    for (const auto& text : kTexts) pda->setTextPanel(text.index, X::readReference(a, text.name, xuiKindControl, c.cache));
    for (const auto& s : kSounds) pda->setSound(s.index, sound(c, s.name));
    // The two bars share one setter and differ by slot: slidebar is 0 and slidebar2 is 1. They are
    // looked up as vekKindImage, not the framework's xuiKindImage.
    pda->setSlideBar(0, ref<vekImage>(c, L"slidebar", vekKindImage));
    pda->setSlideBar(1, ref<vekImage>(c, L"slidebar2", vekKindImage));
}

}  // namespace vek
