// The interactive item the player picks up, carries with the mouse and uses on its target;
// dropped elsewhere it flies back to where it lay.
#pragma once

#include "vekInteractiveItem.h"

namespace vek {

class vekInteractiveEndItem;

class vekInteractiveStartItem : public vekInteractiveItem {
public:
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr float kUseFadeSeconds = 0.1f;

    vekInteractiveStartItem();

    bool isA(int kind) const override;
    void onPicked(vekEyeSpyArea* area) override;
    void setCollected(bool value) override;
    // Only while carried; never consumes the event.
    bool handleEvent(const xuiEvent* ev) override;
    void update(float dt) override;

    vekInteractiveEndItem* getTarget() const { return target; }
    void setTarget(vekInteractiveEndItem* value) { target = value; }
    bool isCarried() const { return carried; }
    // The rectangle (in the area's space) the item was picked up from.
    xuiRect homeRect() const { return {targetX, targetY, targetW, targetH}; }
    // Where the target accepts the item: its bounds grown by half its size on every side.
    static xuiRect useArea(const xuiRect& target);

private:
    void follow(int px, int py);
    void useOnTarget();
    void drop();
    void flyHome(float dt);
    void showTarget(bool fade);

    vekInteractiveEndItem* target = nullptr;
    vekEyeSpyArea* area = nullptr;
    bool carried = false;
};

}  // namespace vek
