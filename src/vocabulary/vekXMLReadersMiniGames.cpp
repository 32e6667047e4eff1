// The readers of the mini-game elements: the doors, and each game's level elements.
#include <initializer_list>
#include <string>
#include <utility>

#include "vekBlockPuzzleGame.h"
#include "vekBlockPuzzleGameBlock.h"
#include "vekBlockPuzzleGameBoard.h"
#include "vekJigSawGame.h"
#include "vekJigSawGamePiece.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawGameScrollBox.h"
#include "vekJigSawImageInfo.h"
#include "vekMatchTwoGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekMatchTwoGameTile.h"
#include "vekClock.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItemType.h"
#include "vekMiniGameDoors.h"
#include "vekPlaceGame.h"
#include "vekPlaceGameObject.h"
#include "vekScore.h"
#include "vekNodeKind.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekTileGame.h"
#include "vekTileGameObject.h"
#include "vekTileGameObjects.h"
#include "vekTileRotGame.h"
#include "vekTileRotGameObject.h"
#include "vekTileRotGameObjects.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTiles.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiButton.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// The node an attribute names, when it is of the class its kind stands for.
template <typename T>
T* reference(const vekXMLReadContext& c, const wchar_t* name, int kind) {
    // The cast is unchecked: the kind passed in must be one whose nodes really are of class T. A
    // pair such as xuiFont with xuiKindTexture would compile and return a pointer of the wrong
    // type.
    return static_cast<T*>(vekXMLExtension::readReference(c.attributes, name, kind, c.cache));
}

xuiSFX* sound(const vekXMLReadContext& c, const wchar_t* name) { return reference<xuiSFX>(c, name, xuiKindSFX); }
xuiTexture* texture(const vekXMLReadContext& c, const wchar_t* name) {
    return reference<xuiTexture>(c, name, xuiKindTexture);
}
// Returned as a plain node, which is what the setClock() of the games using this helper is given;
// readMiniGameReferences casts to vekClock for those that need the class.
xuiNode* clock(const vekXMLReadContext& c) { return vekXMLExtension::readReference(c.attributes, L"clock", vekKindClock, c.cache); }
vekScore* scoreKeeper(const vekXMLReadContext& c) { return reference<vekScore>(c, L"scorekeeper", vekKindScore); }

// The found and clicked sounds, then the clock and the score keeper.
template <typename Game>
void readPlayReferences(const vekXMLReadContext& c, Game* game) {
    // Taken into a local so that "foundsfx" is read before "clickedsfx"; C++ does not fix the
    // order in which the arguments of one call are evaluated.
    xuiSFX* found = sound(c, L"foundsfx");
    game->setSounds(found, sound(c, L"clickedsfx"));
    game->setClock(clock(c));
    game->setScoreKeeper(scoreKeeper(c));
}

}  // namespace

vekMiniGameReferences readMiniGameReferences(const vekXMLReadContext& c, std::initializer_list<const wchar_t*> sounds) {
    vekMiniGameReferences found;
    // An entry is added for each name even when nothing was found, so positions keep matching the
    // caller's list: if the second of three sounds is absent, the third is still at index 2.
    for (const wchar_t* name : sounds) found.sounds.push_back(sound(c, name));
    found.clock = static_cast<vekClock*>(vekXMLExtension::readReference(c.attributes, L"clock", vekKindClock, c.cache));
    found.scoreKeeper =
        static_cast<vekScore*>(vekXMLExtension::readReference(c.attributes, L"scorekeeper", vekKindScore, c.cache));
    return found;
}

void readMiniGameDoors(const vekXMLReadContext& c) {
    auto* doors = static_cast<vekMiniGameDoors*>(c.node);
    // The doors use a checked cast, so a node that is not of the expected class gives null instead
    // of a wrong pointer.
    doors->setOpenSound(dynamic_cast<xuiSFX*>(vekXMLExtension::readReference(c.attributes, L"doorsopensfx", xuiKindSFX, c.cache)));
    // The order gives the door slots, each door directly followed by its shadow: the right door is
    // slot 2 and its shadow slot 3. There must be at least kDoorCount names.
    static constexpr const wchar_t* kDoors[] = {L"doorleft", L"doorleftshadow", L"doorright", L"doorrightshadow"};
    for (int i = 0; i < vekMiniGameDoors::kDoorCount; ++i)
        doors->setDoor(i, dynamic_cast<xuiImage*>(vekXMLExtension::readReference(c.attributes, kDoors[i], xuiKindImage, c.cache)));
}

void readSpotDiffGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekSpotDiffGame*>(c.node);
    // The first two sounds are read into locals, which keeps the reads in the order door, found,
    // not found.
    xuiSFX* door = sound(c, L"doorsfx");
    xuiSFX* found = sound(c, L"foundsfx");
    game->setSounds(door, found, sound(c, L"notfoundsfx"));
    game->setClock(clock(c));
    game->setScoreKeeper(scoreKeeper(c));
}

void readSpotDiffObject(const vekXMLReadContext& c) {
    auto* object = static_cast<vekSpotDiffObject*>(c.node);
    std::wstring side = vekXMLExtension::readText(c.attributes, L"side");
    // The side changes only on an exact "left" or "right"; with other text the object keeps the
    // side it had.
    if (side == L"left") object->setSide(vekSpotDiffObject::kLeft);
    if (side == L"right") object->setSide(vekSpotDiffObject::kRight);
    int originX = vekXMLExtension::readInt(c.attributes, L"ox", L"0");
    // Each coordinate falls back to 0 separately, so oy="12" alone gives the origin (0, 12).
    object->setFrameOrigin(originX, vekXMLExtension::readInt(c.attributes, L"oy", L"0"));
}

void readTileGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekTileGame*>(c.node);
    int originX = vekXMLExtension::readInt(c.attributes, L"originx");
    game->setOrigin(originX, vekXMLExtension::readInt(c.attributes, L"originy"));
    // The sounds, clock and score keeper are read by the helper shared with the rotating-tile and
    // word-search games, so a change there reaches all three.
    readPlayReferences(c, game);
}

void readTileGameObjects(const vekXMLReadContext& c) {
    auto* grid = static_cast<vekTileGameObjects*>(c.node);
    int rows = vekXMLExtension::readInt(c.attributes, L"rows");
    // Rows go first and columns second, the reverse of the x, y order used for the offset below.
    grid->setSize(rows, vekXMLExtension::readInt(c.attributes, L"columns"));
    int offsetX = vekXMLExtension::readInt(c.attributes, L"ox");
    grid->setOverlayOffset(offsetX, vekXMLExtension::readInt(c.attributes, L"oy"));
}

// A tile written in a document is numbered from 1; its cell is one less.
void readTileGameObject(const vekXMLReadContext& c) {
    static_cast<vekTileGameObject*>(c.node)->setHomeIndex(vekXMLExtension::readInt(c.attributes, L"id") - 1);
}

// This game adds no attributes of its own to the shared ones; its grid and mask are read by
// readTileRotGameObjects.
void readTileRotGame(const vekXMLReadContext& c) { readPlayReferences(c, static_cast<vekTileRotGame*>(c.node)); }

void readTileRotGameObjects(const vekXMLReadContext& c) {
    auto* grid = static_cast<vekTileRotGameObjects*>(c.node);
    int rows = vekXMLExtension::readInt(c.attributes, L"rows");
    grid->setSize(rows, vekXMLExtension::readInt(c.attributes, L"columns"));
    // Unlike the rows and columns, the mask corner has an explicit default, so a grid that leaves
    // out maskx and masky gets (0, 0).
    int maskX = vekXMLExtension::readInt(c.attributes, L"maskx", L"0");
    grid->setMaskCorner(maskX, vekXMLExtension::readInt(c.attributes, L"masky", L"0"));
    grid->setSquare(vekXMLExtension::readBool(c.attributes, L"issquare", L"false"));
    grid->setMask(texture(c, L"mask"));
}

void readTileRotGameObject(const vekXMLReadContext& c) {
    // The id is passed on as written, without the step down by one that readTileGameObject makes,
    // so the two kinds of tile number differently: id="1" gives index 1 here and home 0 there.
    static_cast<vekTileRotGameObject*>(c.node)->setIndex(vekXMLExtension::readInt(c.attributes, L"id"));
}

void readWordSearchGame(const vekXMLReadContext& c) { readPlayReferences(c, static_cast<vekWordSearchGame*>(c.node)); }

void readWordSearchGameTiles(const vekXMLReadContext& c) {
    auto* grid = static_cast<vekWordSearchGameTiles*>(c.node);
    int rows = vekXMLExtension::readInt(c.attributes, L"rows");
    grid->setSize(rows, vekXMLExtension::readInt(c.attributes, L"columns"));
    // The first font is kept in a local so that it is read before the second.
    xuiFont* first = reference<xuiFont>(c, L"font1", xuiKindFont);
    grid->setFonts(first, reference<xuiFont>(c, L"font2", xuiKindFont));
    // The nine names fill looks 0 to 8, so "normal01" is look 0. The array takes its size from
    // kNormalLooks: raising that constant without adding names would leave null pointers for the
    // loop.
    static constexpr const wchar_t* kLooks[vekWordSearchGameTiles::kNormalLooks] = {
        L"normal01", L"normal02", L"normal03", L"normal04", L"normal05",
        L"normal06", L"normal07", L"normal08", L"normal09"};
    for (int i = 0; i < vekWordSearchGameTiles::kNormalLooks; ++i) grid->setNormalTexture(i, texture(c, kLooks[i]));
    xuiTexture* selected = texture(c, L"selected");
    grid->setMarkTextures(selected, texture(c, L"locked"));
    // The line textures are named by compass direction: "we" runs across, "ns" runs down, "se"
    // falls to the right, and "sw" runs down to the left, which is a rising line when followed
    // from left to right.
    grid->setLineTexture(vekWordSearchGameTiles::kHorizontal, texture(c, L"we"));
    grid->setLineTexture(vekWordSearchGameTiles::kVertical, texture(c, L"ns"));
    grid->setLineTexture(vekWordSearchGameTiles::kFalling, texture(c, L"se"));
    grid->setLineTexture(vekWordSearchGameTiles::kRising, texture(c, L"sw"));
    // The words arrive as one text and are handed over whole; nothing is split here.
    grid->setWordList(vekXMLExtension::readText(c.attributes, L"text"));
}

}  // namespace vek

// ---- Sliding blocks ----

namespace vek {

namespace {

using X = vekXMLExtension;

// All unnamed namespaces in a source file are one and the same, so this helper cannot be called
// sound: the function of that name above has the same parameters and the two would clash. The same
// holds for readTexture and clockOf.
xuiSFX* readSound(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<xuiSFX*>(X::readReference(c.attributes, name, xuiKindSFX, c.cache));
}

xuiTexture* readTexture(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<xuiTexture*>(X::readReference(c.attributes, name, xuiKindTexture, c.cache));
}

// For links that must be image nodes, as opposed to the bare textures that readTexture returns.
xuiImage* readImageLink(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<xuiImage*>(X::readReference(c.attributes, name, xuiKindImage, c.cache));
}

xuiLabel* readLabel(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<xuiLabel*>(X::readReference(c.attributes, name, xuiKindLabel, c.cache));
}

xuiNode* clockOf(const vekXMLReadContext& c) { return X::readReference(c.attributes, L"clock", vekKindClock, c.cache); }

// The attribute's name is a parameter because not every element uses "scorekeeper": the match-two
// board calls it "score".
vekScore* readScoreKeeper(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<vekScore*>(X::readReference(c.attributes, name, vekKindScore, c.cache));
}

// The references every mini-game reads: its sounds in their order, then "clock" and
// "scorekeeper".
template <typename Game>
void readGameLinks(const vekXMLReadContext& c, Game* game, std::initializer_list<const wchar_t*> sounds) {
    int index = 0;
    // The slot number rises with every name, found or not, so an absent sound does not shift those
    // after it. The order of the caller's list is therefore the game's slot order.
    for (const wchar_t* name : sounds) game->setSound(index++, readSound(c, name));
    game->setClock(clockOf(c));
    game->setScoreKeeper(readScoreKeeper(c, L"scorekeeper"));
}

using Word = std::pair<const wchar_t*, int>;

// The value of the attribute's word in the table; any other word leaves the field as it is.
template <size_t N, typename Set>
void readWord(const vekXMLReadContext& c, const wchar_t* name, const Word (&words)[N], Set set) {
    // The attribute is read once and compared exactly with each word in the table. The search does
    // not stop at a match, so if a word were listed twice, set would be called twice and the later
    // value would be the last one given.
    std::wstring text = X::readText(c.attributes, name);
    for (const Word& word : words)
        if (text == word.first) set(word.second);
}

}  // namespace

void readBlockPuzzleGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekBlockPuzzleGame*>(c.node);
    // "clicksfx" becomes sound 0 and "completedsfx" sound 1.
    readGameLinks(c, game, {L"clicksfx", L"completedsfx"});
    // An absent offset counts as 0, which adds no shift on that axis.
    game->setBoardOffset(X::readInt(c.attributes, L"xoff", L"0"), X::readInt(c.attributes, L"yoff", L"0"));
}

void readBlockPuzzleGameBoard(const vekXMLReadContext& c) {
    auto* board = static_cast<vekBlockPuzzleGameBoard*>(c.node);
    // The grid size is counted in cells, rows first, while the cell size below is given width
    // first.
    board->setGridSize(X::readInt(c.attributes, L"rows"), X::readInt(c.attributes, L"cols"));
    board->setCellSize(X::readInt(c.attributes, L"blockwidth"), X::readInt(c.attributes, L"blockheight"));
}

void readBlockPuzzleGameBlock(const vekXMLReadContext& c) {
    auto* block = static_cast<vekBlockPuzzleGameBlock*>(c.node);
    // The position is the texture slot, from normal at 0 to shadow at 3, and the loop needs at
    // least kTextureCount names here.
    static constexpr const wchar_t* kTextures[] = {L"texnormal", L"texover", L"texdown", L"texshadow"};
    for (int i = 0; i < vekBlockPuzzleGameBlock::kTextureCount; ++i) block->setTexture(i, readTexture(c, kTextures[i]));
    // Unlike the tiles numbered from 1, a block's row and column are used as written, and both
    // default to 0, so a block with neither is placed at row 0, column 0.
    block->setCell(X::readInt(c.attributes, L"row", L"0"), X::readInt(c.attributes, L"col", L"0"));
    block->setLength(X::readInt(c.attributes, L"numblocks", L"0"));
    block->setKey(X::readBool(c.attributes, L"iskey", L"false"));
    static constexpr Word kDirections[] = {{L"vertical", vekBlockPuzzleGameBlock::kVertical},
                                           {L"horizontal", vekBlockPuzzleGameBlock::kHorizontal}};
    // With blockdir="vertical" the lambda is called once with kVertical; with a word such as
    // "diagonal" it is not called and the block keeps its direction.
    readWord(c, L"blockdir", kDirections, [block](int value) { block->setDirection(value); });
}

}  // namespace vek

// ---- Match two ----

namespace vek {

void readMatchTwoGame(const vekXMLReadContext& c) {
    // The game element itself supplies only this label; the sounds, textures and score keeper of
    // match two are read by the board.
    static_cast<vekMatchTwoGame*>(c.node)->setCongratulationsLabel(readLabel(c, L"congratulationslbl"));
}

void readMatchTwoGameBoard(const vekXMLReadContext& c) {
    auto* board = static_cast<vekMatchTwoGameBoard*>(c.node);
    board->setPairsCount(X::readInt(c.attributes, L"pairscount"));
    // The board holds the textures its tiles share; readMatchTwoGameTile copies the select,
    // highlight and shadow ones from here, so the board has to be read before its tiles.
    board->setTexture(vekMatchTwoGameBoard::kBack, readTexture(c, L"tileback"));
    board->setTexture(vekMatchTwoGameBoard::kSelect, readTexture(c, L"select"));
    board->setTexture(vekMatchTwoGameBoard::kHighlight, readTexture(c, L"highlight"));
    board->setTexture(vekMatchTwoGameBoard::kShadow, readTexture(c, L"shadow"));
    board->setSound(vekMatchTwoGameBoard::kClickedSound, readSound(c, L"sfxtileclicked"));
    board->setSound(vekMatchTwoGameBoard::kMatchedSound, readSound(c, L"sfxtilesmatched"));
    board->setSound(vekMatchTwoGameBoard::kWinSound, readSound(c, L"levelwinsfx"));
    // Each word carries its mode, so the order of the entries does not matter, and an unknown type
    // leaves the board's mode alone.
    static constexpr Word kModes[] = {{L"identical", kMatchIdentical}, {L"samecolor", kMatchSameColour},
                                      {L"sametype", kMatchSameType}, {L"usedtogether", kMatchUsedTogether}};
    readWord(c, L"type", kModes, [board](int mode) { board->setMode(mode); });
    // Each name is paired with its slot, so entries can be reordered or added without counting
    // positions. Attribute names are matched letter for letter, so they must stay as spelled here.
    static constexpr std::pair<const wchar_t*, int> kLabels[] = {
        {L"labelindentical", vekMatchTwoGameBoard::kLabelIdentical},
        {L"labelsamecolor", vekMatchTwoGameBoard::kLabelSameColour},
        {L"labelusedtogether", vekMatchTwoGameBoard::kLabelUsedTogether},
        {L"labelsametype", vekMatchTwoGameBoard::kLabelSameType},
        {L"labelmiss", vekMatchTwoGameBoard::kLabelMiss},
        {L"labelmatch", vekMatchTwoGameBoard::kLabelMatch},
        {L"labelend", vekMatchTwoGameBoard::kLabelEnd},
        {L"labelmatchof", vekMatchTwoGameBoard::kLabelMatchOf},
        {L"labelmatchedin", vekMatchTwoGameBoard::kLabelMatchedIn}};
    // A label that is not found is still passed on, so each listed slot is set on every read.
    for (auto [name, slot] : kLabels) board->setLabel(slot, readLabel(c, name));
    board->setGridSize(X::readInt(c.attributes, L"rows"), X::readInt(c.attributes, L"cols"));
    board->setScoreKeeper(readScoreKeeper(c, L"score"));
}

void readMatchTwoGameTile(const vekXMLReadContext& c) {
    auto* tile = static_cast<vekMatchTwoGameTile*>(c.node);
    tile->setValue(X::readInt(c.attributes, L"value"));
    tile->invalidate();
    // The tile's looks are its board's; a tile outside a board has none.
    if (c.parent && c.parent->isA(vekKindMatchTwoGameBoard)) {
        auto* board = static_cast<vekMatchTwoGameBoard*>(c.parent);
        tile->setLookTexture(vekMatchTwoGameTile::kNormal, board->getTexture(vekMatchTwoGameBoard::kSelect));
        tile->setLookTexture(vekMatchTwoGameTile::kHighlighted, board->getTexture(vekMatchTwoGameBoard::kHighlight));
        tile->setLookTexture(vekMatchTwoGameTile::kPressed, board->getTexture(vekMatchTwoGameBoard::kSelect));
        tile->setShadow(board->getTexture(vekMatchTwoGameBoard::kShadow));
    }
    // The face is the tile's own picture, not its board's, so it is set outside the test and also
    // reaches a tile without a board.
    tile->setFace(readTexture(c, L"image"));
    static constexpr Word kGroups[] = {
        {L"first", vekMatchTwoGameTile::kFirst}, {L"second", vekMatchTwoGameTile::kSecond}, {L"third", vekMatchTwoGameTile::kThird}};
    // The group changes only for "first", "second" or "third"; digits such as "1" do not match.
    readWord(c, L"group", kGroups, [tile](int group) { tile->setGroup(group); });
}

}  // namespace vek

// ---- Place objects ----

namespace vek {

void readPlaceGame(const vekXMLReadContext& c) {
    // The slots follow the list: picking up is 0, placing 1, misplacing 2 and the door 3.
    readGameLinks(c, static_cast<vekPlaceGame*>(c.node), {L"pickupsfx", L"placedsfx", L"missplacedsfx", L"doorsfx"});
}

void readPlaceGameObject(const vekXMLReadContext& c) {
    auto* object = static_cast<vekPlaceGameObject*>(c.node);
    static constexpr Word kSides[] = {{L"left", vekPlaceGameObject::kLeft}, {L"right", vekPlaceGameObject::kRight}};
    // With any word but "left" or "right" the object keeps its current side.
    readWord(c, L"side", kSides, [object](int side) { object->setSide(side); });
    object->setFrameOrigin(X::readInt(c.attributes, L"ox", L"0"), X::readInt(c.attributes, L"oy", L"0"));
}

}  // namespace vek

// ---- Jigsaw ----

namespace vek {

void readJigSawGame(const vekXMLReadContext& c) {
    // Slot 0 is the placed sound and slot 1 the clicked one, the same first two as in the final
    // jigsaw.
    readGameLinks(c, static_cast<vekJigSawGame*>(c.node), {L"placedsfx", L"clickedsfx"});
}

void readJigSawGameScrollBox(const vekXMLReadContext& c) {
    auto arrow = [&](const wchar_t* name) {
        // The lookup asks for the vekAllButton kind, while the scroll box keeps the base class
        // xuiButton.
        return static_cast<xuiButton*>(X::readReference(c.attributes, name, vekKindAllButton, c.cache));
    };
    static_cast<vekJigSawGameScrollBox*>(c.node)->setArrows(arrow(L"arrowup"), arrow(L"arrowdown"));
}

void readJigSawGamePiece(const vekXMLReadContext& c) {
    // The value is handed over as text and not resolved through the cache here, so this reader
    // does not need the image info to have been read before the piece.
    static_cast<vekJigSawGamePiece*>(c.node)->setImageInfo(X::readText(c.attributes, L"imageinfo"));
}

void readJigSawGamePuzzle(const vekXMLReadContext& c) {
    auto* puzzle = static_cast<vekJigSawGamePuzzle*>(c.node);
    // All six offsets share this lambda and its default of 0, so a puzzle need write only those
    // that differ from 0. They go straight into the fields, and reading again overwrites them.
    auto offset = [&](const wchar_t* name) { return X::readInt(c.attributes, name, L"0"); };
    puzzle->maskxoff = offset(L"maskxoff");
    puzzle->maskyoff = offset(L"maskyoff");
    puzzle->xoff = offset(L"xoff");
    puzzle->yoff = offset(L"yoff");
    puzzle->originxoff = offset(L"originxoff");
    puzzle->originyoff = offset(L"originyoff");
}

void readJigSawImageInfo(const vekXMLReadContext& c) {
    auto* info = static_cast<vekJigSawImageInfo*>(c.node);
    // The piece, alpha and emboss layers are bare textures, whereas the two shadows are image
    // nodes, so the attributes must name elements of those different kinds.
    info->piece = readTexture(c, L"piece");
    info->alpha = readTexture(c, L"alpha");
    info->emboss = readTexture(c, L"emboss");
    info->shadow = readImageLink(c, L"shadow");
    info->shadow2 = readImageLink(c, L"shadow2");
    info->x = X::readInt(c.attributes, L"x");
    info->y = X::readInt(c.attributes, L"y");
    std::vector<int> margin = X::parseNumberList(X::readText(c.attributes, L"margin"));
    // The margin is copied only when the list has exactly as many numbers as the field. A list
    // that is one short or one long leaves the old margin whole instead of filling part of it.
    if (margin.size() == info->margin.size()) std::copy(margin.begin(), margin.end(), info->margin.begin());
    info->fixed = X::readBool(c.attributes, L"isfixed", L"false");
}

// The seven sounds land in the game's slots by meaning; slot 6, the last bonus level's, comes
// from an attribute of its own.
void readMatchThreeGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekMatchThreeGame*>(c.node);
    // The seven names and kSlots below are parallel lists: the i-th name goes to the i-th slot, so
    // any change must be made to both at the same place.
    vekMiniGameReferences refs = readMiniGameReferences(
        c, {L"clickedsfx", L"match3startsfx", L"itemdropinsfx", L"matchsfx", L"matchbombsfx", L"matchpowerupsfx", L"dialogsfx"});
    // The slots are given by name because the attribute order is not the slot order. The fifth
    // name, "matchbombsfx", goes to the power-up fired slot, and the sixth, "matchpowerupsfx", to
    // the power-up made slot.
    constexpr int kSlots[] = {vekMatchThreeGame::kSoundClicked,      vekMatchThreeGame::kSoundStart,
                              vekMatchThreeGame::kSoundDropIn,       vekMatchThreeGame::kSoundMatch,
                              vekMatchThreeGame::kSoundPowerUpFired, vekMatchThreeGame::kSoundPowerUpMade,
                              vekMatchThreeGame::kSoundDialog};
    // The bound is the number of names passed above, since each gets an entry whether found or
    // not. An eighth name without an eighth slot would read past the end of kSlots.
    for (size_t i = 0; i < refs.sounds.size(); ++i) game->setSound(kSlots[i], refs.sounds[i]);
    game->setSound(vekMatchThreeGame::kSoundLastBonusLevel, sound(c, L"lastbonuslevelsfx"));
    game->setClock(refs.clock);
    game->setScoreKeeper(refs.scoreKeeper);
    game->setNumBonusLevels(vekXMLExtension::readInt(c.attributes, L"numbonuslevels"));
    // The tile size defaults to 0 by 0 when the attributes are absent, and the width goes first.
    game->setTileSize(vekXMLExtension::readInt(c.attributes, L"tilew", L"0"),
                      vekXMLExtension::readInt(c.attributes, L"tileh", L"0"));
}

void readMatchThreeGameBoard(const vekXMLReadContext& c) {
    auto* board = static_cast<vekMatchThreeGameBoard*>(c.node);
    // A texture's position is its slot on the board, so "normal" is 0 and "powerupvh" is 5; the
    // table must hold at least kTextureCount names.
    static constexpr const wchar_t* kTextures[] = {L"normal",   L"cleared",  L"clearedover",
                                                   L"powerupv", L"poweruph", L"powerupvh"};
    for (int i = 0; i < vekMatchThreeGameBoard::kTextureCount; ++i) board->setTexture(i, texture(c, kTextures[i]));
    // The size is in rows and columns, but the origin that follows is in x, y order, so the
    // horizontal value comes second here and first there.
    board->setSize(vekXMLExtension::readInt(c.attributes, L"rows"), vekXMLExtension::readInt(c.attributes, L"cols"));
    board->setGridOrigin(vekXMLExtension::readInt(c.attributes, L"tilex", L"0"),
                         vekXMLExtension::readInt(c.attributes, L"tiley", L"0"));
}

void readMatchThreeGameItemType(const vekXMLReadContext& c) {
    auto* type = static_cast<vekMatchThreeGameItemType*>(c.node);
    type->setTextures(texture(c, L"statictex"), texture(c, L"animatedtex"), texture(c, L"bombtex"));
    // The key comes from the node's id, not from an attribute read here, so the id has to be set
    // before this reader runs.
    type->assignKeyFromId();
    int frameW = vekXMLExtension::readInt(c.attributes, L"framew", L"0");
    int frameH = vekXMLExtension::readInt(c.attributes, L"frameh", L"0");
    // Width and height are whole numbers and the duration may have a fraction. All three default
    // to 0 for a type that gives no frame attributes.
    type->setFrame(frameW, frameH, vekXMLExtension::readFloat(c.attributes, L"framedur", L"0"));
    type->setOffset(vekXMLExtension::readInt(c.attributes, L"ox", L"0"), vekXMLExtension::readInt(c.attributes, L"oy", L"0"));
}

}  // namespace vek
