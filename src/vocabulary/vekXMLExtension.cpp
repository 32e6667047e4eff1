/*
 * Turns the game's document elements into nodes and their attributes into settings. Two tables
 * drive it: one maps an element name to a function that makes the node, the other maps a node kind
 * to the function that reads its attributes and the passes it runs in. A node is first made by
 * name, then handed back with its attributes and a pass number, and the first row whose kind it
 * answers to takes care of it. The static helpers at the end convert attribute text for the
 * readers and keep numbers finite and within fixed limits.
 */
#include "vekXMLExtension.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "vekAllButton.h"
#include "vekBlockPuzzleGame.h"
#include "vekBlockPuzzleGameBlock.h"
#include "vekBlockPuzzleGameBoard.h"
#include "vekClock.h"
#include "vekCluesFoundContainer.h"
#include "vekDialogImage.h"
#include "vekEditBox.h"
#include "vekEyeSpyAnimation.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyObjects.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekFloatingPoints.h"
#include "vekHiddenItem.h"
#include "vekHint.h"
#include "vekHScoreRow.h"
#include "vekHScoreTable.h"
#include "vekImage.h"
#include "vekImageFader.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekJigSawGame.h"
#include "vekJigSawGamePiece.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawGameScrollBox.h"
#include "vekJigSawImageInfo.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekListBox.h"
#include "vekMainMenu.h"
#include "vekMap.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameItemType.h"
#include "vekMatchThreeGameTile.h"
#include "vekMatchTwoGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekMatchTwoGameTile.h"
#include "vekMiniGameDoors.h"
#include "vekMission.h"
#include "vekMissionDialog.h"
#include "vekMissions.h"
#include "vekNodeKind.h"
#include "vekOstrelPlayerProfile.h"
#include "vekOstrelSceneButton.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekPlaceGame.h"
#include "vekPlaceGameObject.h"
#include "vekPlaceGameObjects.h"
#include "vekPlayerOnList.h"
#include "vekQuitButton.h"
#include "vekRadioButton.h"
#include "vekScore.h"
#include "vekSlider.h"
#include "vekSpecialItem2.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekSpotDiffObjects.h"
#include "vekTileGame.h"
#include "vekTileGameObject.h"
#include "vekTileGameObjects.h"
#include "vekTileRotGame.h"
#include "vekTileRotGameObject.h"
#include "vekTileRotGameObjects.h"
#include "vekUnpauseHotSpot.h"
#include "vekWinContainer.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTile.h"
#include "vekWordSearchGameTiles.h"
#include "vekXMLReaders.h"
#include "xuiContainer.h"
#include "xuiXMLNodeCache.h"

namespace vek {

namespace {

// One row of the name table. It holds a function pointer and not a node, so the table can be a
// compile-time constant and nothing is allocated until a name matches.
struct Element {
    const wchar_t* name;
    xuiNode* (*make)();
};

// Gives each class a plain function of the same signature, which is what lets unrelated
// constructors sit in one table. A class used here needs a default constructor and must convert to
// xuiNode*.
template <typename T>
xuiNode* make() {
    // Nothing here keeps the new node; the raw pointer travels through createNode to its caller.
    return new T();
}

// The game's elements, in the order their names are compared.
constexpr Element kElements[] = {
    {L"allbutton", make<vekAllButton>},
    {L"clock", make<vekClock>},
    {L"container", make<xuiContainer>},
    {L"dialogimg", make<vekDialogImage>},
    {L"editbox", make<vekEditBox>},
    {L"eyespyanimation", make<vekEyeSpyAnimation>},
    {L"eyespyarea", make<vekEyeSpyArea>},
    {L"eyespyimage", make<vekEyeSpyImage>},
    {L"eyespyset", make<vekEyeSpySet>},
    {L"interactiveset", make<vekInteractiveSet>},
    {L"interactivestart", make<vekInteractiveStartItem>},
    {L"interactiveend", make<vekInteractiveEndItem>},
    {L"eyespyobjects", make<vekEyeSpyObjects>},
    {L"eyespyplaylist", make<vekEyeSpyPlaylist>},
    {L"spotdiffgame", make<vekSpotDiffGame>},
    {L"spotdiffobjects", make<vekSpotDiffObjects>},
    {L"spotdiffobject", make<vekSpotDiffObject>},
    {L"tilegame", make<vekTileGame>},
    {L"tilegameobjects", make<vekTileGameObjects>},
    {L"tilegameobject", make<vekTileGameObject>},
    {L"tilerotgame", make<vekTileRotGame>},
    {L"tilerotgameobjects", make<vekTileRotGameObjects>},
    {L"tilerotgameobject", make<vekTileRotGameObject>},
    {L"wordsearchgame", make<vekWordSearchGame>},
    {L"wordsearchgametiles", make<vekWordSearchGameTiles>},
    {L"wordsearchgametile", make<vekWordSearchGameTile>},
    {L"matchtwogame", make<vekMatchTwoGame>},
    {L"matchtwogameboard", make<vekMatchTwoGameBoard>},
    {L"matchtwogametile", make<vekMatchTwoGameTile>},
    {L"matchthreegame", make<vekMatchThreeGame>},
    {L"matchthreegameboard", make<vekMatchThreeGameBoard>},
    {L"matchthreegametile", make<vekMatchThreeGameTile>},
    {L"matchthreegameitem", make<vekMatchThreeGameItem>},
    {L"matchthreegameitemtype", make<vekMatchThreeGameItemType>},
    {L"blockpuzzlegame", make<vekBlockPuzzleGame>},
    {L"blockpuzzlegameboard", make<vekBlockPuzzleGameBoard>},
    {L"blockpuzzlegameblock", make<vekBlockPuzzleGameBlock>},
    {L"placegame", make<vekPlaceGame>},
    {L"placegameobjects", make<vekPlaceGameObjects>},
    {L"placegameobject", make<vekPlaceGameObject>},
    {L"finaljswgame", make<vekFinalJigSawGame>},
    {L"finalpuzzle", make<vekFinalPuzzle>},
    {L"finalpuzzleobject", make<vekFinalPuzzleObject>},
    {L"finalpuzzlemineobject", make<vekFinalPuzzleMineObject>},
    {L"finalsilhouettepuzzle", make<vekFinalSilhouettePuzzle>},
    {L"finalsilhouettepuzzleobject", make<vekFinalSilhouettePuzzleObject>},
    {L"finalpuzzlescrollitembox", make<vekFinalPuzzleScrollItemBox>},
    {L"floatingpoints", make<vekFloatingPoints>},
    {L"hscorerow", make<vekHScoreRow>},
    {L"hscoretable", make<vekHScoreTable>},
    {L"imagefader", make<vekImageFader>},
    {L"jswgame", make<vekJigSawGame>},
    {L"jswgamescrollbox", make<vekJigSawGameScrollBox>},
    {L"jswgamepiece", make<vekJigSawGamePiece>},
    {L"jswgamepuzzle", make<vekJigSawGamePuzzle>},
    {L"jswimageinfo", make<vekJigSawImageInfo>},
    {L"lock", make<vekSpecialItem1>},
    {L"key", make<vekSpecialItem2>},
    {L"handcuffs", make<vekHiddenItem>},
    {L"level", make<vekLevel>},
    {L"levels", make<vekLevels>},
    {L"mission", make<vekMission>},
    {L"missions", make<vekMissions>},
    {L"listbox", make<vekListBox>},
    {L"leavedialog", make<vekLeaveDialog>},
    {L"mainmenu", make<vekMainMenu>},
    {L"map", make<vekMap>},
    {L"missiondialog", make<vekMissionDialog>},
    {L"pausebutton", make<vekPauseButton>},
    {L"pda", make<vekPda>},
    {L"playeronlist", make<vekPlayerOnList>},
    {L"playerprofile", make<vekOstrelPlayerProfile>},
    {L"quitbutton", make<vekQuitButton>},
    {L"radiobutton", make<vekRadioButton>},
    {L"score", make<vekScore>},
    {L"slider", make<vekSlider>},
    {L"scenebutton", make<vekOstrelSceneButton>},
    {L"unpausehotspot", make<vekUnpauseHotSpot>},
    {L"wincontainer", make<vekWinContainer>},
    {L"cluesfoundcontainer", make<vekCluesFoundContainer>},
    {L"haimage", make<vekImage>},
    {L"hahint", make<vekHint>},
    {L"minigamedoors", make<vekMiniGameDoors>},
};

// The values are bits, so a row can ask for either pass or both: 3 is 1 | 2.
enum Passes { kFirstPass = 1, kSecondPass = 2, kBothPasses = 3 };

// One row of the attribute table. A row with a null reader still matters: it claims its kind, so
// the search stops there and does not go on to a more general row.
struct Reader {
    int kind;
    vekXMLReader read;  // null: the element has no attributes of its own
    // A mask of Passes bits, not the pass number that applyAttributes receives.
    int passes;
};

// The kind tests in the order they are asked; the first that holds decides, and nothing else
// is tried afterwards. Plain containers come last.
constexpr Reader kReaders[] = {
    {vekKindAllButton, readAllButton, kSecondPass},
    {vekKindClock, readClock, kSecondPass},
    {vekKindDialogImage, readDialogImage, kSecondPass},
    {vekKindEditBox, readEditBox, kSecondPass},
    {vekKindEyeSpyAnimation, nullptr, kSecondPass},
    {vekKindEyeSpyArea, readEyeSpyArea, kSecondPass},
    {vekKindEyeSpyImage, readEyeSpyImage, kFirstPass},
    {vekKindEyeSpySet, readEyeSpySet, kFirstPass},
    {vekKindInteractiveSet, readInteractiveSet, kFirstPass},
    {vekKindInteractiveStartItem, readInteractiveStart, kSecondPass},
    {vekKindInteractiveEndItem, readInteractiveEnd, kSecondPass},
    {vekKindEyeSpyObjects, nullptr, kSecondPass},
    {vekKindEyeSpyPlaylist, readEyeSpyPlaylist, kSecondPass},
    {vekKindFinalJigSawGame, readFinalJigSawGame, kBothPasses},
    {vekKindFinalPuzzle, readFinalPuzzle, kSecondPass},
    {vekKindFinalPuzzleObject, readFinalPuzzleObject, kSecondPass},
    {vekKindFinalPuzzleMineObject, readFinalPuzzleMineObject, kSecondPass},
    {vekKindFinalSilhouettePuzzle, readFinalPuzzle, kSecondPass},
    {vekKindFinalSilhouettePuzzleObject, readFinalSilhouettePuzzleObject, kSecondPass},
    {vekKindFinalPuzzleScrollItemBox, readFinalPuzzleScrollItemBox, kSecondPass},
    {vekKindFloatingPoints, readFloatingPoints, kSecondPass},
    {vekKindHScoreRow, readHScoreRow, kSecondPass},
    {vekKindHScoreTable, readHScoreTable, kSecondPass},
    {vekKindImageFader, readImageFader, kSecondPass},
    {vekKindJigSawGame, readJigSawGame, kSecondPass},
    {vekKindJigSawGameScrollBox, readJigSawGameScrollBox, kSecondPass},
    {vekKindJigSawGamePiece, readJigSawGamePiece, kSecondPass},
    {vekKindJigSawGamePuzzle, readJigSawGamePuzzle, kSecondPass},
    {vekKindJigSawImageInfo, readJigSawImageInfo, kSecondPass},
    {vekKindSpecialItem1, readSpecialItem, kSecondPass},
    {vekKindSpecialItem2, readSpecialItem, kSecondPass},
    {vekKindHiddenItem, readSpecialItem, kSecondPass},
    {vekKindLevel, readLevel, kSecondPass},
    {vekKindLevels, readLevels, kSecondPass},
    {vekKindMission, nullptr, kSecondPass},
    {vekKindMissions, readMissions, kSecondPass},
    {vekKindListBox, readListBox, kSecondPass},
    {vekKindLeaveDialog, readLeaveDialog, kSecondPass},
    {vekKindMainMenu, readMainMenu, kSecondPass},
    {vekKindMap, readMap, kSecondPass},
    {vekKindMissionDialog, readMissionDialog, kSecondPass},
    {vekKindPauseButton, readPauseButton, kSecondPass},
    {vekKindPda, readPda, kSecondPass},
    {vekKindPlayerProfile, readPlayerProfile, kSecondPass},
    {vekKindPlayerOnList, readPlayerOnList, kSecondPass},
    {vekKindQuitButton, nullptr, kSecondPass},
    {vekKindRadioButton, readRadioButton, kSecondPass},
    {vekKindScore, readScore, kSecondPass},
    {vekKindSlider, readSlider, kSecondPass},
    {vekKindSceneButton, readSceneButton, kSecondPass},
    {vekKindUnpauseHotSpot, readUnpauseHotSpot, kSecondPass},
    {vekKindImage, readImage, kSecondPass},
    {vekKindHint, readHint, kSecondPass},
    {vekKindSpotDiffGame, readSpotDiffGame, kSecondPass},
    {vekKindSpotDiffObjects, nullptr, kSecondPass},
    {vekKindSpotDiffObject, readSpotDiffObject, kSecondPass},
    {vekKindTileGame, readTileGame, kSecondPass},
    {vekKindTileGameObjects, readTileGameObjects, kSecondPass},
    {vekKindTileGameObject, readTileGameObject, kSecondPass},
    {vekKindTileRotGame, readTileRotGame, kSecondPass},
    {vekKindTileRotGameObjects, readTileRotGameObjects, kSecondPass},
    {vekKindTileRotGameObject, readTileRotGameObject, kSecondPass},
    {vekKindWordSearchGame, readWordSearchGame, kSecondPass},
    {vekKindWordSearchGameTiles, readWordSearchGameTiles, kSecondPass},
    {vekKindWordSearchGameTile, nullptr, kSecondPass},
    {vekKindMatchTwoGame, readMatchTwoGame, kSecondPass},
    {vekKindMatchTwoGameBoard, readMatchTwoGameBoard, kSecondPass},
    {vekKindMatchTwoGameTile, readMatchTwoGameTile, kSecondPass},
    {vekKindMatchThreeGame, readMatchThreeGame, kSecondPass},
    {vekKindMatchThreeGameBoard, readMatchThreeGameBoard, kSecondPass},
    {vekKindMatchThreeGameTile, nullptr, kSecondPass},
    {vekKindMatchThreeGameItem, nullptr, kSecondPass},
    {vekKindMatchThreeGameItemType, readMatchThreeGameItemType, kSecondPass},
    {vekKindBlockPuzzleGame, readBlockPuzzleGame, kSecondPass},
    {vekKindBlockPuzzleGameBoard, readBlockPuzzleGameBoard, kSecondPass},
    {vekKindBlockPuzzleGameBlock, readBlockPuzzleGameBlock, kSecondPass},
    {vekKindPlaceGame, readPlaceGame, kSecondPass},
    {vekKindPlaceGameObjects, nullptr, kSecondPass},
    {vekKindPlaceGameObject, readPlaceGameObject, kSecondPass},
    {vekKindWinContainer, readWinContainer, kSecondPass},
    {vekKindCluesFoundContainer, readCluesFoundContainer, kSecondPass},
    {vekKindMiniGameDoors, readMiniGameDoors, kSecondPass},
    {xuiKindContainer, readContainer, kSecondPass},
};

// This is 1073741824. Both it and its negative fit a 32-bit int, so the cast in readInt loses
// nothing.
constexpr long kMaxGameInteger = 1L << 30;
// Being below 2147483647, this limit also lets parseNumberList convert a clamped value to a 32-bit
// int without overflow.
constexpr double kMaxGameNumber = 1e9;

}  // namespace

// The string is built on the first call, so it is ready even if the prefix is asked for while
// other global objects are still being constructed. Later calls return a reference to that same
// string.
const std::wstring& vekXMLExtension::elementPrefix() {
    static const std::wstring prefix = L"ost";
    return prefix;
}

// The base class is built before any member of this one. Calling elementPrefix here works because
// it is static and touches no member.
vekXMLExtension::vekXMLExtension() : xuiXMLExtension(elementPrefix(), L"") {}

xuiNode* vekXMLExtension::createNode(const std::wstring& localName) {
    // Names are compared whole and with case, so "levels" does not stop at the row for "level",
    // and "Clock" finds nothing. An unknown name runs through the table and gives null.
    for (const Element& element : kElements)
        if (localName == element.name) return element.make();
    return nullptr;
}

void vekXMLExtension::applyAttributes(xuiNode* parent, xuiNode* node, const xmlAttributes& attributes,
                                      xuiXMLNodeCache* cache, int pass) {
    // createNode answers null for a name it does not know, so a null node is accepted here and has
    // no attributes read.
    if (!node) return;
    for (const Reader& reader : kReaders) {
        // The row order matters because a node can answer to several kinds. A
        // vekWordSearchGameTiles node also answers to xuiKindContainer; if the container row stood
        // first, readContainer would take it and readWordSearchGameTiles would not run. A row for
        // a more specific kind therefore has to stand above the rows for its bases.
        if (!node->isA(reader.kind)) continue;
        // Pass 0 becomes bit 1 and any other pass number becomes bit 2.
        int passBit = pass == 0 ? kFirstPass : kSecondPass;
        // With kBothPasses, 3 & 1 and 3 & 2 are both nonzero, so the reader runs each time and can
        // tell the passes apart by the pass value it is given. With kSecondPass, 2 & 1 is 0 and
        // pass 0 does nothing. Passing this object along lets a reader reach the shared pause
        // button.
        if (reader.read && (reader.passes & passBit)) reader.read({*this, parent, node, attributes, cache, pass});
        // The search ends at the first matching kind even if its reader was null or belongs to the
        // other pass. Moving this return inside the condition above would let a specific container
        // fall through to the plain container row.
        return;
    }
}

int vekXMLExtension::getElementKind(const std::wstring&, const std::wstring& localName) {
    // The prefix is not looked at. The answer 0 stands for no particular kind and cannot be
    // mistaken for a game kind, as those begin at 101.
    return localName == L"imagefader" ? vekKindImageFader : 0;
}

// ---- The value conventions ----

std::vector<std::wstring> vekXMLExtension::splitCommaList(std::wstring_view text) {
    std::vector<std::wstring> pieces;
    // Empty text gives no pieces at all. Without this return the loop would add one empty piece.
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(L',', start);
        // Text with n commas gives n + 1 pieces, empty ones included: "a,,b," becomes "a", "",
        // "b", "". Blanks around a piece are kept. Each piece is copied into its own string, so
        // the result does not depend on the text staying alive.
        pieces.emplace_back(text.substr(start, comma == std::wstring_view::npos ? std::wstring_view::npos : comma - start));
        if (comma == std::wstring_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

std::vector<int> vekXMLExtension::parseNumberList(std::wstring_view text) {
    std::vector<int> numbers;
    // A list is recognised by its comma. "5" alone gives an empty result, while "5," gives 5 and
    // 0.
    if (text.find(L',') == std::wstring_view::npos) return numbers;
    for (const std::wstring& piece : splitCommaList(text)) {
        // wcstod needs terminated text, which the piece provides and a view into the list would
        // not. Text that does not start with a number reads as 0, so "3,x,4" keeps three entries
        // and later values stay at their positions.
        double value = std::wcstod(piece.c_str(), nullptr);
        // This has to come before the clamp: fmin and fmax prefer the ordinary number over an
        // undefined one, so "nan" would otherwise end up as 1000000000 and not 0.
        if (!std::isfinite(value)) value = 0;
        value = std::fmax(-kMaxGameNumber, std::fmin(kMaxGameNumber, value));
        // The cast drops the fraction toward zero: 4.9 becomes 4 and -2.7 becomes -2.
        numbers.push_back(static_cast<int>(value));
    }
    return numbers;
}

std::wstring vekXMLExtension::readText(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    // The attribute text is copied into the returned string, so the caller may keep it longer than
    // the attributes.
    return getAttribute(a, name, fallback);
}

bool vekXMLExtension::readBool(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    // The comparison is exact, so "True", "1" and " true" all read as false. The fallback goes
    // through the same comparison, which makes L"true" the way to give a default of true.
    return std::wcscmp(getAttribute(a, name, fallback), L"true") == 0;
}

int vekXMLExtension::readInt(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    // Parsing stops at the first character that is not a decimal digit, after leading blanks and a
    // sign: "12px" gives 12, "0x10" gives 0, and empty text gives 0. Text too large for a long
    // comes back as the largest long, which the next line cuts down, so 99999999999 gives
    // 1073741824 whatever the width of long.
    long value = std::wcstol(getAttribute(a, name, fallback), nullptr, 10);
    if (value > kMaxGameInteger) value = kMaxGameInteger;
    if (value < -kMaxGameInteger) value = -kMaxGameInteger;
    return static_cast<int>(value);
}

float vekXMLExtension::readFloat(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    double value = std::wcstod(getAttribute(a, name, fallback), nullptr);
    // Infinite and undefined numbers would reach float-to-int conversions downstream.
    if (!std::isfinite(value)) return 0.0f;
    // The clamp is done in double, before narrowing, because a value such as 1e300 is outside the
    // range of float. Both limits are exactly representable as float, so "1e12" gives exactly
    // 1000000000.
    return static_cast<float>(std::fmax(-kMaxGameNumber, std::fmin(kMaxGameNumber, value)));
}

int vekXMLExtension::horizontalAlignment(std::wstring_view word) {
    // An unknown or empty word falls through to 0, the same answer as for "left". The vertical
    // word "middle" is not accepted here.
    if (word == L"center") return 1;
    if (word == L"right") return 2;
    return 0;
}

int vekXMLExtension::verticalAlignment(std::wstring_view word) {
    // The middle position has its own word on this axis: "center" matches nothing here and gives
    // 0, as "top" does.
    if (word == L"middle") return 1;
    if (word == L"bottom") return 2;
    return 0;
}

xuiNode* vekXMLExtension::readReference(const xmlAttributes& a, std::wstring_view name, int kind,
                                        xuiXMLNodeCache* cache) {
    // Null is the one answer for every failure: no cache, an absent or empty id, an id the cache
    // does not find, or a node of another kind. A caller cannot tell these apart and has to be
    // ready for null.
    if (!cache) return nullptr;
    const wchar_t* id = getAttribute(a, name, L"");
    if (!*id) return nullptr;
    xuiNode* node = cache->find(id);
    // Kind 0 is checked first, so isA is not asked in that case. Otherwise a node passes for its
    // base kinds too: asking for xuiKindContainer accepts a vekWordSearchGameTiles node. The
    // result is a plain xuiNode*, so the kind asked for must justify whatever cast the caller
    // makes.
    return node && (kind == 0 || node->isA(kind)) ? node : nullptr;
}

}  // namespace vek
