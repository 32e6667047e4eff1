// The volume slider of the options dialogs: while dragged it sets the music or the sound
// volume of the audio at once; confirming the dialog keeps the value.
#pragma once

#include "xuiSlider.h"

namespace vek {

class vekApplication;

class vekSlider : public xuiSlider {
public:
    enum VolumeType { kMusicVolume = 1, kSoundVolume = 2 };

    vekSlider();

    bool isA(int kind) const override;
    void onValueChanged() override;

    void setApplication(vekApplication* app) { application = app; }
    vekApplication* getApplication() const { return application; }
    void setVolumeType(int type) { volumeType = type; }
    int getVolumeType() const { return volumeType; }

private:
    vekApplication* application = nullptr;
    int volumeType = 0;
};

}  // namespace vek
