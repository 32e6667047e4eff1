#include "audio.h"

namespace vek::audio {

AudioEngine& engine() {
    static AudioEngine instance;
    return instance;
}

bool start(Device device, int frequency, Clock clock) { return engine().start(device, frequency, clock); }

Device startWithFallback(int frequency) {
    if (engine().start(Device::Default, frequency)) return Device::Default;
    engine().start(Device::None, frequency);
    return Device::None;
}

void stop() { engine().stop(); }
void setSampleVolume(int volume) { engine().setSampleVolume(volume); }
void setStreamVolume(int volume) { engine().setStreamVolume(volume); }
Handle loadSample(const void* data, size_t size, bool loop) { return engine().loadSample(data, size, loop); }
bool freeSample(Handle sample) { return engine().freeSample(sample); }
Handle sampleChannel(Handle sample) { return engine().sampleChannel(sample); }
bool stopSample(Handle sample) { return engine().stopSample(sample); }
Handle createStream(const void* data, size_t size, bool loop) { return engine().createStream(data, size, loop); }
bool freeStream(Handle stream) { return engine().freeStream(stream); }
bool play(Handle channel, bool restart) { return engine().play(channel, restart); }
bool pause(Handle channel) { return engine().pause(channel); }
bool setVolume(Handle channel, int volume) { return engine().setVolume(channel, volume); }
bool slideVolume(Handle channel, int volume, uint32_t ms) { return engine().slideVolume(channel, volume, ms); }
bool notifyOnSlideEnd(Handle channel, SlideEndProc proc, uintptr_t user) {
    return engine().notifyOnSlideEnd(channel, proc, user);
}

}  // namespace vek::audio
