#include "audio.h"

namespace vek::audio {

AudioEngine& engine() {
    // Never destroyed: sounds owned by static objects are freed during static destruction,
    // after the program has stopped the engine.
    static auto* instance = new AudioEngine();
    return *instance;
}

Device startWithFallback(int frequency) {
    if (engine().start(Device::Default, frequency)) return Device::Default;
    engine().start(Device::None, frequency);
    return Device::None;
}

void stop() { engine().stop(); }

}  // namespace vek::audio
