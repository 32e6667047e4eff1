// The finale's silhouette stage: eight objects taken from the item box and dropped on their
// silhouettes; when all eight pictures have appeared the application completes the stage.
#pragma once

#include "vekFinalPuzzle.h"

namespace vek {

class vekFinalSilhouettePuzzle : public vekFinalPuzzle {
public:
    enum SilhouetteState { kPlaying = 0, kAllPlaced = 3, kPicturesShown = 4, kDone = 5 };
    static constexpr int kObjectsToPlace = 8;
    static constexpr float kItemScale = 0.7f;

    vekFinalSilhouettePuzzle();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalSilhouettePuzzle, {xuiKindControl, xuiKindContainer});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent*) override { return false; }
    void onObjectPickedUp(vekFinalPuzzleObject* object) override;
    void onObjectPlaced(vekFinalPuzzleObject* object) override;
    void onObjectReturned(vekFinalPuzzleObject* object) override;

    // Parks every object of the level in the item box, in the order the level lists them.
    void setup(xuiControl* devicePanel);
    // Every object goes back to the level's objects, so that the level can go whole.
    void clear();

    int getSilhouetteState() const { return silhouetteState; }
    int placedCount() const;

private:
    int silhouetteState = kPlaying;
};

}  // namespace vek
