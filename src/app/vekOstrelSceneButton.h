// The game's scene button: its slot's pictures show the button's own looks, and the caption and
// the count stand centred on one line under the picture.
#pragma once

#include "vekDaskellSceneButton.h"

namespace vek {

class vekOstrelSceneButton : public vekDaskellSceneButton {
public:
    void render(xuiRenderContext* ctx) override;
    void showParts(bool show) override;
    void showLabels(bool show, bool fade) override;
    void setAlpha(float value) override;
    void setImage(int index, xuiImage* image) override;

    // Where the caption line starts: the caption box's width less the line's, halved, from home.
    static int lineStart(int boxWidth, int captionWidth, int countWidth, int home);

private:
    void centreLine();
};

}  // namespace vek
