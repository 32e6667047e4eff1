// The game's scoring constants as "scoring.txt" gives them in name=value lines. A missing file,
// a line that names no constant or gives no number, and a constant the file does not give
// keep the default below and are reported.
//
// Defaults: kStdObjectFound 100, kStdSpeedBonusIncr 50, kStdSpeedBonusMax 500,
// kStdSpeedBonusMin 50, kTileGameTileSwap 20, kTileGameSpeedBonus 10, kTileRotationInPlace 20,
// kTileRotationSpeedBonus 10, kWordSearchWordFound 100, kWordSearchSpeedBonus 50,
// kMatchOneMatchItem 100, kMatchOneSpeedBonus 50, kMatchOneNoMatch 10, kMatchTwoMatchItem 100,
// kMatchTwoSpeedBonus 50, kMatchThree 30, kMatchThreePerCascade 20, kMatchThreeClearTile 5,
// kMatchThreeShufflePenalty 200, kJigsawPieceInPlace 30, kJigsawSpeedBonus 15,
// kISpySearchBonus 1000, kISpyObjectPicked 100, kISpySpeedBonusIncr 50, kISpySpeedBonusMax 500,
// kISpySpeedBonusMin 50, kISpyObjectRandomClickPenalty 250, kLevelTimeBonus 2, kHintPenalty 150,
// kSpecialItem1Found 500, kSpecialItem2Found 500, kUnlockedUnlimited 5000, kHiddenItemFound 300,
// kHiddenItemAllFound 3000, kSkipPuzzlePenalty 300, kFinalePuzzle 10000.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vek {

class vekScoringTable {
public:
    enum Constant : int {
        kStdObjectFound,
        kStdSpeedBonusIncr,
        kStdSpeedBonusMax,
        kStdSpeedBonusMin,
        kTileGameTileSwap,
        kTileGameSpeedBonus,
        kTileRotationInPlace,
        kTileRotationSpeedBonus,
        kWordSearchWordFound,
        kWordSearchSpeedBonus,
        kMatchOneMatchItem,
        kMatchOneSpeedBonus,
        kMatchOneNoMatch,
        kMatchTwoMatchItem,
        kMatchTwoSpeedBonus,
        kMatchThree,
        kMatchThreePerCascade,
        kMatchThreeClearTile,
        kMatchThreeShufflePenalty,
        kJigsawPieceInPlace,
        kJigsawSpeedBonus,
        kISpySearchBonus,
        kISpyObjectPicked,
        kISpySpeedBonusIncr,
        kISpySpeedBonusMax,
        kISpySpeedBonusMin,
        kISpyObjectRandomClickPenalty,
        kLevelTimeBonus,
        kHintPenalty,
        kSpecialItem1Found,
        kSpecialItem2Found,
        kUnlockedUnlimited,
        kHiddenItemFound,
        kHiddenItemAllFound,
        kSkipPuzzlePenalty,
        kFinalePuzzle,
        kConstantCount
    };

    vekScoringTable();

    // Reads the file through the virtual file system; answers what was wrong with it (empty
    // when nothing was). An empty path reads nothing and reports nothing.
    std::vector<std::wstring> load(const std::wstring& path);
    // The same over text already read, one constant per line.
    std::vector<std::wstring> parse(const std::vector<std::string>& lines);

    int get(int constant) const;
    void set(int constant, int value);
    static const char* nameOf(int constant);
    static int defaultOf(int constant);

private:
    // The index of the constant the line names, or -1.
    static int constantInLine(const std::string& line, size_t* at);

    std::array<int, kConstantCount> values{};
};

}  // namespace vek
