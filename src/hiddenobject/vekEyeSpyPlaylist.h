// The find list: every entry of the scene as a child, ten of them shown at a time in a grid of
// five columns and two rows; orders them per scene, restores a saved order and refills slots.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekEyeSpyArea;
class vekEyeSpySet;

class vekEyeSpyPlaylist : public xuiContainer {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kColumns = 5;
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr float kRefillSeconds = 0.25f;
    static constexpr float kFirstDelay = 0.125f;
    static constexpr float kDelaySpread = 0.4f;

    vekEyeSpyPlaylist();

    bool isA(int kind) const override;
    void update(float dt) override;

    // A fresh order at a fresh scene start: shuffled, the clue kept out of the first ten or
    // brought into them, the first ten laid out.
    void buildOrder(bool unlimited, bool nameMatches);
    // The order saved as "id:slot" texts, one per open slot.
    void restoreOrder(const std::vector<std::wstring>& openSets, bool unlimited);
    void layoutSlots(bool setBounds);
    void replaceInSlot(vekEyeSpySet* finished);
    // Slots outside 0..9 are refused.
    void placeInSlot(int index, vekEyeSpySet* entry);
    void resetSlots();
    void setHidden(bool hidden);
    bool allVisibleTaken() const;
    bool isVisible(const vekEyeSpySet* entry) const;
    int waitingCount() const;
    // The next waiting entry round-robin, marked reserved; null when none waits.
    vekEyeSpySet* nextWaiting();
    void onSetDone(vekEyeSpySet* entry);
    // Every slot has finished appearing.
    bool allSettled() const;

    std::vector<vekEyeSpySet*> entries() const;
    vekEyeSpySet* slot(int index) const;
    const std::array<vekEyeSpySet*, kSlotCount>& slots() const { return visibleSlots; }
    int slotOf(const vekEyeSpySet* entry) const;
    // Takes an entry out of the list and deletes it.
    void dropEntry(vekEyeSpySet* entry);

    vekEyeSpyArea* getArea() const { return area; }
    void setArea(vekEyeSpyArea* value) { area = value; }
    void setLayout(int x0, int y0, int cellWidth, int cellHeight);
    xuiRect cellBounds(int slot) const;
    int getInteractiveCount() const { return interactiveCount; }
    int getRoundRobin() const { return roundRobin; }

private:
    void hideListedPlainEntries();
    void shuffleStory(bool nameMatches);
    void shuffleUnlimited();
    void fillFirstSlots();
    void swapFirstWithRandomSlot();

    vekEyeSpyArea* area = nullptr;
    std::array<vekEyeSpySet*, kSlotCount> visibleSlots{};
    int interactiveCount = 0;
    int roundRobin = 0;
    int x0 = 0, y0 = 0, cellWidth = 0, cellHeight = 0;
};

}  // namespace vek
