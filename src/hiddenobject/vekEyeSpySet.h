// One entry of the find list: a name (or a series of names, one per item still to find) and
// the scene items that satisfy it; fades in, is struck through when found and leaves its slot.
#pragma once

#include <string>
#include <vector>

#include "xuiControl.h"

namespace vek {

class vekEyeSpyArea;
class vekEyeSpyImage;
class vekEyeSpyPlaylist;
class vekImage;

class vekEyeSpySet : public xuiControl {
public:
    enum State {
        kWaiting = 0,
        kRefilling = 1,
        kCompleting = 2,
        kStriking = 3,
        kDone = 4,
        kLineFading = 5,
        kLeaving = 6,
        kBlinking = 7,
    };
    static constexpr float kCompleteSeconds = 0.12f;
    static constexpr float kWipeSeconds = 1.0f;
    static constexpr float kLineFadeSeconds = 0.2f;
    static constexpr float kTakenAlpha = 0.5f;
    // Names wider than this in the first font are drawn in the second.
    static constexpr int kFirstFontWidth = 130;

    vekEyeSpySet();

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    virtual void showImages(bool skipCollected);
    void freezeImages();
    // Stores and answers whether every item is picked.
    bool checkComplete();
    bool allCollected() const;
    vekEyeSpyImage* itemAt(int index) const;
    int indexOfItem(const vekEyeSpyImage* item) const;
    // The name shown now: the first while every item remains, the last once one (or none) does.
    std::wstring currentName() const;
    // Refilled into a slot: appears without delay.
    void startAppear(float seconds);
    void onItemCollected();
    // Shown at once at full strength, its strike line wiped in.
    void showStrikeLine();

    void addName(const std::wstring& name) { names.push_back(name); }
    void addItem(vekEyeSpyImage* item);
    const std::vector<std::wstring>& getNames() const { return names; }
    const std::vector<vekEyeSpyImage*>& getItems() const { return items; }
    // The id of the item the entry shows now, which the saved find list names it by.
    std::wstring currentItemId() const;

    vekEyeSpyArea* getArea() const { return area; }
    void setArea(vekEyeSpyArea* value) { area = value; }
    vekEyeSpyPlaylist* getPlaylist() const { return playlist; }
    void setPlaylist(vekEyeSpyPlaylist* value) { playlist = value; }
    vekEyeSpySet* getSuccessor() const { return successor; }
    void setSuccessor(vekEyeSpySet* value) { successor = value; }
    vekImage* getStrikeLine() const { return strikeLine; }
    void setStrikeLine(vekImage* line) { strikeLine = line; }
    int getState() const { return state; }
    void setState(int value) { state = value; }
    int getSlotIndex() const { return slotIndex; }
    void setSlotIndex(int value) { slotIndex = value; }
    bool isTaken() const { return taken; }
    void setTaken(bool value) { taken = value; }
    bool isComplete() const { return complete; }
    void setComplete(bool value) { complete = value; }
    bool isReserved() const { return reserved; }
    void setReserved(bool value) { reserved = value; }
    int getNameIndex() const { return nameIndex; }
    float getAlpha() const { return alpha; }
    void setAlpha(float value);
    // A fresh fade-in after a delay, used when the list is laid out.
    void startFadeIn(float delaySeconds, float seconds);
    // Whether the entry has finished its appearance (or, once taken, shows its strike line).
    bool isSettled() const;
    // Whether its strike line has nothing running.
    bool strikeLineIdle() const;

protected:
    explicit vekEyeSpySet(int kind);
    // Alpha during the appearance; false until the entry reaches its target.
    bool stepAppear(float dt, bool delayed);

    vekEyeSpyArea* area = nullptr;
    vekEyeSpyPlaylist* playlist = nullptr;
    vekEyeSpySet* successor = nullptr;
    vekImage* strikeLine = nullptr;
    std::vector<std::wstring> names;
    std::vector<vekEyeSpyImage*> items;
    int nameIndex = 0;
    int state = kWaiting;
    int slotIndex = -1;
    bool taken = false;
    bool complete = false;
    bool reserved = false;
    float alpha = 1.0f;
    float duration = 0.0f, delay = 0.0f, elapsed = 0.0f;

private:
    void updateCompleting(float dt);
    void updateStriking();
    void updateDone();
    void updateLineFading();
    void updateLeaving();
};

}  // namespace vek
