// Reads the input as each of the game's tuning tables of name=value lines, as the game reads
// them, and plays what it gives: match3.txt's fall speeds through a cascade of falls, and
// scoring.txt's constants through every award, bonus and penalty of the score keeper.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vekMatchThreeTuning.h"
#include "vekScore.h"
#include "vekScoringTable.h"

namespace {

void playMatchThreeTuning(std::string_view text) {
    vek::vekMatchThreeTuning tuning;
    tuning.parse(text);
    // One item's fall from above the board, cascade after cascade.
    float fall = tuning.get(vek::vekMatchThreeTuning::kDropVelIncr);
    for (int cascade = 0; cascade < 100; ++cascade) {
        float position = -533.0f, speed = tuning.get(vek::vekMatchThreeTuning::kDropInVel);
        for (int update = 0; update < 1000 && position < 600.0f; ++update) {
            position += speed;
            speed += fall;
            (void)static_cast<int>(position);
        }
        fall = tuning.acceleratedFall(fall);
    }
}

void playScoringTable(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    vek::vekScore score;
    score.scoring().parse(lines);
    score.resetBonuses(true);
    score.setSearchLimit(1);
    for (int round = 0; round < 4; ++round) {
        score.awardObjectPicked(0, 0);
        score.awardStdObjectFound(0, 0);
        score.awardWordFound(0, 0);
        score.awardTileRotated(0, 0);
        score.awardTileSwapped(0, 0);
        score.awardMatchTwoPair(0, 0);
        score.awardJigsawPiece(0, 0);
        score.awardMatchThree(0, 0, 5, 64, 1000);
        score.awardSpecialItem1(0, 0);
        score.awardSpecialItem2(0, 0);
        score.awardHiddenItem(0, 0, 1, 25);
        score.awardHiddenItem(0, 0, 25, 25);
        score.countCompletedSet(false);
        score.applyHintPenalty();
        score.applyShufflePenalty();
        score.applySkipPenalty();
        score.addPoints(score.constant(vek::vekScoringTable::kFinalePuzzle));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    playMatchThreeTuning(text);
    playScoringTable(text);
    return 0;
}
