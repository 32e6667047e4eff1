// A list of levels in document order with a selected level and, for the bonus game, a shuffled
// play order; the common base of the level list and of a mission.
#pragma once

#include <string>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekLevel;

class vekMissionLevels : public xuiContainer {
public:
    ~vekMissionLevels() override;

    // The child at the index when it is a level; null outside the list or for another node.
    virtual vekLevel* levelAt(int index) const;
    virtual vekLevel* currentLevel() const;
    // The next level, or null after the last one, when the list starts over at its first.
    virtual vekLevel* nextLevel();
    virtual float totalTime() const;
    virtual bool hasNextLevel() const;
    virtual void setLevelValues(const std::wstring& text);
    virtual int sumLevelValues() const;
    // The first level whose location is exactly the name.
    virtual vekLevel* levelByName(const std::wstring& name) const;
    virtual void shuffleOrder();
    virtual bool levelNameInOrder(int n, std::wstring& out) const;

    int getCurrentIndex() const { return currentIndex; }
    // Only indexes of the list are taken; false (and the first level selected) otherwise.
    bool selectLevel(int index);
    const std::vector<int>& getPlayOrder() const { return playOrder; }

protected:
    explicit vekMissionLevels(int kind);

    int currentIndex = 0;
    std::vector<int> playOrder;
};

}  // namespace vek
