/*
 * Passes each slider value change straight to the application's music or sound volume.
 */
#include "vekSlider.h"

#include "vekApplication.h"
#include "vekNodeKind.h"

namespace vek {

vekSlider::vekSlider() : xuiSlider(vekKindSlider) {}

bool vekSlider::isA(int kind) const { return answersKind(kind, vekKindSlider, {xuiKindSlider, xuiKindControl}); }

void vekSlider::onValueChanged() {
    if (!application) return;
    if (volumeType == kMusicVolume) {
        application->setMusicVolume(getValue());
        return;
    }
    // Every type but music counts as sound, including the initial 0.
    volumeType = kSoundVolume;
    application->setSoundVolume(getValue());
}

}  // namespace vek
