#include "xuiAudioSystem.h"

#include "audio.h"
#include "xuiAudioLock.h"

namespace vek {

bool xuiAudioSystem::start(int musicVolume, int soundVolume) {
    xuiAudioLock::create();
    bool device = audio::startWithFallback(kFrequency) == audio::Device::Default;
    audio::engine().setStreamVolume(musicVolume);
    audio::engine().setSampleVolume(soundVolume);
    return device;
}

void xuiAudioSystem::stop() {
    // The layer's thread may be waiting for the lock, so the layer goes first.
    audio::stop();
    xuiAudioLock::destroy();
}

}  // namespace vek
