// One of the silhouette stage's objects: taken from the item box, dropped on its silhouette it
// fades out while the silhouette's picture fades in.
#pragma once

#include <string>

#include "vekFinalPuzzleObject.h"

namespace vek {

class vekFinalSilhouettePuzzleObject : public vekFinalPuzzleObject {
public:
    static constexpr float kFadeSeconds = 0.25f;

    vekFinalSilhouettePuzzleObject();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindFinalSilhouettePuzzleObject, {xuiKindControl, xuiKindImage});
    }
    void pickUp() override;
    void moveCentredTo(int x, int y) override;
    bool handleDragEvent(const xuiEvent* ev) override;

    void setItemParts(const std::wstring& text) { itemParts = text; }
    const std::wstring& getItemParts() const { return itemParts; }

private:
    std::wstring itemParts;
};

}  // namespace vek
