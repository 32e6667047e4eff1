/*
 * Fills the table of scoring constants from name=value text and lists whatever could not be used.
 * The constructor puts every default in place, load only gathers lines, and parse is where values
 * change, so a file that fails to open or read leaves the table as it was. The enum value is the
 * shared index into the names, the defaults and the stored values.
 */
#include "vekScoringTable.h"

#include <cstdio>

#include "Exception.h"
#include "xuiFS.h"

namespace vek {

namespace {

struct Entry {
    const char* name;
    int fallback;
};

// Row i belongs to enum constant i, so a new constant goes at the same place in both and also into
// kTestOrder. A row too few would leave a null name, which std::string cannot be built from.
constexpr Entry kEntries[vekScoringTable::kConstantCount] = {
    {"kStdObjectFound", 100},
    {"kStdSpeedBonusIncr", 50},
    {"kStdSpeedBonusMax", 500},
    {"kStdSpeedBonusMin", 50},
    {"kTileGameTileSwap", 20},
    {"kTileGameSpeedBonus", 10},
    {"kTileRotationInPlace", 20},
    {"kTileRotationSpeedBonus", 10},
    {"kWordSearchWordFound", 100},
    {"kWordSearchSpeedBonus", 50},
    {"kMatchOneMatchItem", 100},
    {"kMatchOneSpeedBonus", 50},
    {"kMatchOneNoMatch", 10},
    {"kMatchTwoMatchItem", 100},
    {"kMatchTwoSpeedBonus", 50},
    {"kMatchThree", 30},
    {"kMatchThreePerCascade", 20},
    {"kMatchThreeClearTile", 5},
    {"kMatchThreeShufflePenalty", 200},
    {"kJigsawPieceInPlace", 30},
    {"kJigsawSpeedBonus", 15},
    {"kISpySearchBonus", 1000},
    {"kISpyObjectPicked", 100},
    {"kISpySpeedBonusIncr", 50},
    {"kISpySpeedBonusMax", 500},
    {"kISpySpeedBonusMin", 50},
    {"kISpyObjectRandomClickPenalty", 250},
    {"kLevelTimeBonus", 2},
    {"kHintPenalty", 150},
    {"kSpecialItem1Found", 500},
    {"kSpecialItem2Found", 500},
    {"kUnlockedUnlimited", 5000},
    {"kHiddenItemFound", 300},
    {"kHiddenItemAllFound", 3000},
    {"kSkipPuzzlePenalty", 300},
    {"kFinalePuzzle", 10000},
};

// The order the names are looked for in a line: the longer match-three names before
// "kMatchThree", which each of them contains.
constexpr int kTestOrder[vekScoringTable::kConstantCount] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 17, 16, 15, 19, 20, 21, 22, 23, 24, 25, 26, 28, 27, 29, 30, 32, 33, 31, 34, 35};

constexpr size_t kMaxLine = 255;

// Widens char by char without decoding, which is enough for the ASCII names and messages.
std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

vekScoringTable::vekScoringTable() {
    for (int i = 0; i < kConstantCount; ++i) values[i] = kEntries[i].fallback;
}

const char* vekScoringTable::nameOf(int constant) {
    return constant >= 0 && constant < kConstantCount ? kEntries[constant].name : "";
}

int vekScoringTable::defaultOf(int constant) {
    return constant >= 0 && constant < kConstantCount ? kEntries[constant].fallback : 0;
}

// An index outside the enum reads as 0, and set ignores it.
int vekScoringTable::get(int constant) const { return constant >= 0 && constant < kConstantCount ? values[constant] : 0; }

void vekScoringTable::set(int constant, int value) {
    if (constant >= 0 && constant < kConstantCount) values[constant] = value;
}

// Finds the name anywhere in the line, so text before it does no harm; *at is written only on a
// hit.
int vekScoringTable::constantInLine(const std::string& line, size_t* at) {
    for (int constant : kTestOrder) {
        std::string key = kEntries[constant].name;
        if (constant == kStdObjectFound) key += '=';
        size_t found = line.find(key);
        if (found == std::string::npos) continue;
        *at = found;
        return constant;
    }
    return -1;
}

// A later line for the same constant wins. An unreadable line changes nothing, so its constant can
// be reported twice: once as unreadable, once as missing.
std::vector<std::wstring> vekScoringTable::parse(const std::vector<std::string>& lines) {
    std::vector<std::wstring> problems;
    std::array<bool, kConstantCount> given{};
    for (std::string line : lines) {
        if (line.size() > kMaxLine) line.resize(kMaxLine);
        if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        size_t at = 0;
        int constant = constantInLine(line, &at);
        int value = 0;
        std::string format = std::string(nameOf(constant)) + "=%d";
        // Scanning starts at the name: "kHintPenalty=150" stores 150, while a space before the '='
        // fails the match. With no constant found the first test ends the condition before the
        // scan.
        if (constant < 0 || std::sscanf(line.c_str() + at, format.c_str(), &value) != 1) {
            problems.push_back(L"unreadable line \"" + wide(line) + L"\"");
            continue;
        }
        values[constant] = value;
        given[constant] = true;
    }
    // The value named is the one still held, which is the default on a table nothing else has
    // changed.
    for (int i = 0; i < kConstantCount; ++i)
        if (!given[i]) problems.push_back(wide(kEntries[i].name) + L" missing, " + std::to_wstring(values[i]) + L" used");
    return problems;
}

std::vector<std::wstring> vekScoringTable::load(const std::wstring& path) {
    if (path.empty()) return {};
    std::vector<std::string> lines;
    // An exception midway drops the lines read so far, because parse has not run yet.
    try {
        xuiFS file(path.c_str(), "rb");
        if (!file.isOpen()) return {L"cannot open " + path + L"; the default scores are used"};
        std::wstring line;
        while (!file.eof()) {
            file.readLine(line);
            lines.emplace_back(line.begin(), line.end());
        }
    } catch (const Exception&) {
        return {L"cannot open " + path + L"; the default scores are used"};
    }
    return parse(lines);
}

}  // namespace vek
