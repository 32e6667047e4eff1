// The attribute readers of the game's elements, one per element, grouped in files by family.
// Each reads the attributes of one node whose kind test chose it.
#pragma once

#include <string_view>

#include "vekXMLExtension.h"
#include <initializer_list>
#include <vector>

#include "xmlAttributes.h"

namespace vek {

class vekClock;
class vekScore;
class vekXMLExtension;
class xuiSFX;
class xuiNode;
class xuiXMLNodeCache;

struct vekXMLReadContext {
    vekXMLExtension& set;
    xuiNode* parent;
    xuiNode* node;
    const xmlAttributes& attributes;
    xuiXMLNodeCache* cache;
    int pass;
};

using vekXMLReader = void (*)(const vekXMLReadContext& context);

// The node an attribute names, when its kind test holds, as the class the reader stores.
template <typename T>
T* ref(const vekXMLReadContext& c, std::wstring_view name, int kind) {
    return dynamic_cast<T*>(vekXMLExtension::readReference(c.attributes, name, kind, c.cache));
}

// Application screens and widgets.
void readAllButton(const vekXMLReadContext& c);
void readDialogImage(const vekXMLReadContext& c);
void readLeaveDialog(const vekXMLReadContext& c);
void readMainMenu(const vekXMLReadContext& c);
void readPauseButton(const vekXMLReadContext& c);
void readRadioButton(const vekXMLReadContext& c);
void readSlider(const vekXMLReadContext& c);
void readImageFader(const vekXMLReadContext& c);
void readImage(const vekXMLReadContext& c);
// Mini-games.
// What every mini-game element names first: its sounds in their order, then "clock" and
// "scorekeeper".
struct vekMiniGameReferences {
    std::vector<xuiSFX*> sounds;
    vekClock* clock = nullptr;
    vekScore* scoreKeeper = nullptr;
};
vekMiniGameReferences readMiniGameReferences(const vekXMLReadContext& c, std::initializer_list<const wchar_t*> sounds);
void readMiniGameDoors(const vekXMLReadContext& c);
// Jigsaw.
void readJigSawGame(const vekXMLReadContext& c);
void readJigSawGameScrollBox(const vekXMLReadContext& c);
void readJigSawGamePiece(const vekXMLReadContext& c);
void readJigSawGamePuzzle(const vekXMLReadContext& c);
void readJigSawImageInfo(const vekXMLReadContext& c);
// The finale.
void readFinalJigSawGame(const vekXMLReadContext& c);
void readFinalPuzzle(const vekXMLReadContext& c);
void readFinalPuzzleObject(const vekXMLReadContext& c);
void readFinalPuzzleMineObject(const vekXMLReadContext& c);
void readFinalSilhouettePuzzleObject(const vekXMLReadContext& c);
void readFinalPuzzleScrollItemBox(const vekXMLReadContext& c);
// Match two.
void readMatchTwoGame(const vekXMLReadContext& c);
void readMatchTwoGameBoard(const vekXMLReadContext& c);
void readMatchTwoGameTile(const vekXMLReadContext& c);
// Place objects.
void readPlaceGame(const vekXMLReadContext& c);
void readPlaceGameObject(const vekXMLReadContext& c);
// Sliding blocks.
void readBlockPuzzleGame(const vekXMLReadContext& c);
void readBlockPuzzleGameBoard(const vekXMLReadContext& c);
void readBlockPuzzleGameBlock(const vekXMLReadContext& c);
void readSpotDiffGame(const vekXMLReadContext& c);
void readSpotDiffObject(const vekXMLReadContext& c);
void readTileGame(const vekXMLReadContext& c);
void readTileGameObjects(const vekXMLReadContext& c);
void readTileGameObject(const vekXMLReadContext& c);
void readTileRotGame(const vekXMLReadContext& c);
void readTileRotGameObjects(const vekXMLReadContext& c);
void readTileRotGameObject(const vekXMLReadContext& c);
void readWordSearchGame(const vekXMLReadContext& c);
void readWordSearchGameTiles(const vekXMLReadContext& c);
void readMatchThreeGame(const vekXMLReadContext& c);
void readMatchThreeGameBoard(const vekXMLReadContext& c);
void readMatchThreeGameItemType(const vekXMLReadContext& c);

// The players: save-file profile, player-list entries, high scores, list box and edit box.
void readPlayerProfile(const vekXMLReadContext& c);
void readPlayerOnList(const vekXMLReadContext& c);
void readHScoreRow(const vekXMLReadContext& c);
void readHScoreTable(const vekXMLReadContext& c);
void readListBox(const vekXMLReadContext& c);
void readEditBox(const vekXMLReadContext& c);
// Plain game containers: the pause overlays join the pause button read before them.
void readContainer(const vekXMLReadContext& c);

// The map, its scene buttons, the mission dialogs and the level lists.
void readMap(const vekXMLReadContext& c);
void readSceneButton(const vekXMLReadContext& c);
void readMissions(const vekXMLReadContext& c);
void readLevels(const vekXMLReadContext& c);
void readLevel(const vekXMLReadContext& c);
void readMissionDialog(const vekXMLReadContext& c);

// Hidden-object scenes and their device panel.
void readEyeSpyArea(const vekXMLReadContext& c);
void readEyeSpyImage(const vekXMLReadContext& c);
void readEyeSpySet(const vekXMLReadContext& c);
void readInteractiveSet(const vekXMLReadContext& c);
void readInteractiveStart(const vekXMLReadContext& c);
void readInteractiveEnd(const vekXMLReadContext& c);
void readEyeSpyPlaylist(const vekXMLReadContext& c);
void readSpecialItem(const vekXMLReadContext& c);
void readHint(const vekXMLReadContext& c);
void readScore(const vekXMLReadContext& c);
void readClock(const vekXMLReadContext& c);
void readFloatingPoints(const vekXMLReadContext& c);
void readUnpauseHotSpot(const vekXMLReadContext& c);
void readCluesFoundContainer(const vekXMLReadContext& c);
void readWinContainer(const vekXMLReadContext& c);
void readPda(const vekXMLReadContext& c);

}  // namespace vek
