/*
 * Fades an image towards one of two alphas depending on whether the pointer is in the hot spot.
 * handleEvent picks the target on pointer motion and starts the label's fade when the border is
 * crossed; update moves the current alpha towards that target and passes it to the image.
 */
#include "vekImageFader.h"

#include <cmath>

#include "vekNodeKind.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace vek {

vekImageFader::vekImageFader() : xuiControl(vekKindImageFader) {}

bool vekImageFader::isA(int kind) const { return answersKind(kind, vekKindImageFader, {xuiKindControl}); }

bool vekImageFader::contains(int px, int py) const {
    // The hot spot is given relative to the image, so it travels with it.
    xuiRect at = image ? image->bounds() : xuiRect{};
    if (hotSpotKind == kRectangle) return hotSpotRect.offsetBy(at.x, at.y).containsPoint(px, py);
    double dx = px - (at.x + centreX), dy = py - (at.y + centreY);
    return std::sqrt(dx * dx + dy * dy) < radius;
}

bool vekImageFader::handleEvent(const xuiEvent* ev) {
    if (!ev || ev->type != xuiMouseMotion) return false;
    if (hotSpotKind != kRadial && hotSpotKind != kRectangle) return false;
    bool now = contains(ev->x, ev->y);
    targetAlpha = now ? hotSpotAlpha : outerAlpha;
    // Further motion on the same side must not restart the label's fade.
    if (now == inside) return false;
    inside = now;
    if (!label) return false;
    if (inside) {
        label->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        label->setAlpha(0.0f);
        label->fadeTo(labelAlpha, kLabelFadeSeconds, 0.0f);
    } else {
        label->setAlpha(labelAlpha);
        label->fadeTo(0.0f, kLabelFadeSeconds, 0.0f);
    }
    return false;
}

void vekImageFader::update(float dt) {
    xuiControl::update(dt);
    // Without a positive speed the alpha jumps straight to its target.
    if (speed <= 0.0f) {
        currentAlpha = targetAlpha;
    } else if (currentAlpha < targetAlpha) {
        // The limit prevents overshooting: 0.95 with speed 0.1 and target 1 ends at 1, not 1.05.
        currentAlpha = std::min(currentAlpha + speed, targetAlpha);
    } else if (currentAlpha > targetAlpha) {
        currentAlpha = std::max(currentAlpha - speed, targetAlpha);
    }
    if (image && image->getAlpha() != currentAlpha) {
        image->setAlpha(currentAlpha);
        image->invalidate();
    }
}

}  // namespace vek
