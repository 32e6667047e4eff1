#include "audio.h"

namespace vek::audio {

AudioEngine& engine() {
    static AudioEngine instance;
    return instance;
}

Device startWithFallback(int frequency) {
    if (engine().start(Device::Default, frequency)) return Device::Default;
    engine().start(Device::None, frequency);
    return Device::None;
}

void stop() { engine().stop(); }

}  // namespace vek::audio
