/*
 * Walks and searches levels held as child nodes, with currentIndex as the one selected position.
 * Lookups go through levelAt, so a child of another kind yields null and is skipped by the time
 * sum and the name search. The shuffled order is separate: shuffleOrder must run before
 * levelNameInOrder can answer, and neither moves currentIndex.
 */
#include "vekMissionLevels.h"

#include "Random.h"

#include "vekLevel.h"
#include "vekNodeKind.h"

namespace vek {

vekMissionLevels::vekMissionLevels(int kind) : xuiContainer(kind) {}

vekMissionLevels::~vekMissionLevels() = default;

vekLevel* vekMissionLevels::levelAt(int index) const {
    xuiNode* child = index >= 0 && index < getChildCount() ? getChild(index) : nullptr;
    return child && child->isA(vekKindLevel) ? static_cast<vekLevel*>(child) : nullptr;
}

vekLevel* vekMissionLevels::currentLevel() const { return levelAt(currentIndex); }

vekLevel* vekMissionLevels::nextLevel() {
    // With three levels, index 2 goes back to 0 and gives null. An empty list ends here too, as 0
    // is above -1.
    if (currentIndex >= getChildCount() - 1) {
        currentIndex = 0;
        return nullptr;
    }
    ++currentIndex;
    return levelAt(currentIndex);
}

bool vekMissionLevels::hasNextLevel() const { return currentIndex + 1 < getChildCount(); }

float vekMissionLevels::totalTime() const {
    float total = 0.0f;
    for (int i = 0; i < getChildCount(); ++i)
        if (vekLevel* level = levelAt(i)) total += static_cast<float>(level->time);
    return total;
}

void vekMissionLevels::setLevelValues(const std::wstring&) {}

int vekMissionLevels::sumLevelValues() const { return 0; }

vekLevel* vekMissionLevels::levelByName(const std::wstring& name) const {
    for (int i = 0; i < getChildCount(); ++i) {
        vekLevel* level = levelAt(i);
        if (level && level->location == name) return level;
    }
    return nullptr;
}

void vekMissionLevels::shuffleOrder() {
    int n = getChildCount();
    playOrder.clear();
    for (int i = 0; i < n; ++i) playOrder.push_back(i);
    // Entries are only swapped, so playOrder stays a permutation of all child indexes, nodes that
    // are not levels included.
    for (int i = 0; i < n - 1; ++i) {
        int c = randomInt() % (n - i);
        if (c != 0) std::swap(playOrder[i], playOrder[i + c]);
    }
}

bool vekMissionLevels::levelNameInOrder(int n, std::wstring& out) const {
    if (playOrder.empty()) return false;
    // n wraps round: with 3 entries, 4 reads entry 1. The cast keeps a negative n from giving a
    // negative index.
    vekLevel* level = levelAt(playOrder[static_cast<unsigned>(n) % playOrder.size()]);
    if (!level) return false;
    out = level->location;
    return true;
}

bool vekMissionLevels::selectLevel(int index) {
    bool inList = levelAt(index) != nullptr;
    currentIndex = inList ? index : 0;
    return inList;
}

}  // namespace vek
