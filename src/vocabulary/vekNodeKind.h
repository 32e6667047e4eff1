// The node kinds of the game's classes (101 to 199); the framework's kinds stay below 100.
#pragma once

#include <initializer_list>

namespace vek {

// Numbers the game's node classes so that a node can be asked for its kind without a C++ cast. A
// class passes its own number and the framework kinds of its bases to answersKind, usually from
// its isA override, and code holding a plain node pointer then tests it by number. Each value is
// written out, so inserting a line does not shift the others. The values must stay distinct, since
// two classes sharing one would answer to each other's tests.
enum vekNodeKind : int {
    vekKindAllButton = 101,
    vekKindClock = 102,
    vekKindDialogImage = 103,
    vekKindEditBox = 104,
    vekKindEyeSpyAnimation = 105,
    vekKindEyeSpyArea = 106,
    vekKindEyeSpyImage = 107,
    vekKindEyeSpyObjects = 108,
    vekKindEyeSpyPlaylist = 109,
    vekKindEyeSpySet = 110,
    vekKindHint = 111,
    vekKindSpotDiffObject = 112,
    vekKindSpotDiffObjects = 113,
    vekKindSpotDiffGame = 114,
    vekKindTileGame = 115,
    vekKindTileGameObject = 116,
    vekKindTileGameObjects = 117,
    vekKindTileRotGame = 118,
    vekKindTileRotGameObject = 119,
    vekKindTileRotGameObjects = 120,
    // The numbering jumps from 120 to 125 here, and there are further gaps below, so a kind's
    // value cannot be worked out from its position in the list.
    vekKindWordSearchGame = 125,
    vekKindWordSearchGameTile = 126,
    vekKindWordSearchGameTiles = 127,
    vekKindMatchTwoGame = 132,
    vekKindMatchTwoGameTile = 133,
    vekKindMatchTwoGameBoard = 134,
    vekKindMatchThreeGame = 135,
    vekKindMatchThreeGameTile = 136,
    vekKindMatchThreeGameItem = 137,
    vekKindMatchThreeGameItemType = 138,
    vekKindMatchThreeGameBoard = 139,
    vekKindBlockPuzzleGame = 140,
    vekKindBlockPuzzleGameBlock = 141,
    vekKindBlockPuzzleGameBoard = 142,
    vekKindPlaceGameObject = 143,
    vekKindPlaceGameObjects = 144,
    vekKindPlaceGame = 145,
    vekKindFinalPuzzle = 149,
    vekKindFinalPuzzleObject = 150,
    vekKindFinalPuzzleMineObject = 151,
    vekKindFinalSilhouettePuzzle = 152,
    vekKindFinalSilhouettePuzzleObject = 153,
    vekKindFinalPuzzleScrollItemBox = 154,
    vekKindFloatingPoints = 155,
    vekKindHScoreRow = 156,
    vekKindHScoreTable = 157,
    vekKindImageFader = 158,
    vekKindFinalJigSawGame = 159,
    vekKindJigSawGame = 160,
    vekKindJigSawGameScrollBox = 161,
    vekKindJigSawGamePiece = 162,
    vekKindJigSawGamePuzzle = 163,
    vekKindJigSawImageInfo = 164,
    vekKindInteractiveSet = 168,
    vekKindInteractiveItem = 169,
    vekKindInteractiveStartItem = 170,
    vekKindInteractiveEndItem = 171,
    vekKindHiddenItem = 172,
    vekKindSpecialItem2 = 173,
    // The suffixes and the values run in opposite directions: item 2 is 173 and item 1 is 174.
    vekKindSpecialItem1 = 174,
    vekKindLeaveDialog = 175,
    vekKindLevel = 176,
    vekKindLevels = 177,
    vekKindMission = 178,
    vekKindMissions = 179,
    vekKindListBox = 180,
    vekKindMainMenu = 181,
    vekKindMap = 182,
    vekKindMissionDialog = 183,
    vekKindPauseButton = 184,
    vekKindPda = 185,
    vekKindPlayerOnList = 186,
    vekKindPlayerProfile = 187,
    vekKindQuitButton = 188,
    vekKindRadioButton = 189,
    vekKindSceneButton = 190,
    vekKindScore = 192,
    vekKindSlider = 193,
    vekKindUnpauseHotSpot = 195,
    vekKindWinContainer = 196,
    vekKindCluesFoundContainer = 197,
    vekKindMiniGameDoors = 198,
    vekKindImage = 199,
};

// The kind test of a game class: its own kind and the framework kinds of its bases, never
// another game kind.
inline bool answersKind(int asked, int own, std::initializer_list<int> frameworkKinds) {
    if (asked == own) return true;
    // For a word search cell, whose list holds xuiKindControl, asking for that kind matches here
    // and gives true. Asking it for vekKindWordSearchGame (125) matches neither its own 126 nor
    // the list and gives false.
    for (int kind : frameworkKinds)
        if (asked == kind) return true;
    return false;
}

}  // namespace vek
