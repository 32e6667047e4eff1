// The audio layer without a device on a hand-driven clock, for tests that hear whether a sound
// plays: samples load while it runs, and a sound that starts stays playing, since the clock
// never moves. Made before the sounds it serves and gone after them.
#pragma once

#include "audio.h"
#include "xuiAudioLock.h"
#include "xuiSFX.h"

namespace vek::test {

class SilentAudio {
public:
    SilentAudio() {
        xuiAudioLock::create();
        started = audio::engine().start(audio::Device::None, 44100, audio::Clock::Hand);
    }
    ~SilentAudio() {
        audio::stop();
        xuiAudioLock::destroy();
    }
    SilentAudio(const SilentAudio&) = delete;
    SilentAudio& operator=(const SilentAudio&) = delete;

    static bool playing(const xuiSFX& sound) {
        return sound.getChannel() != 0 && audio::engine().state(sound.getChannel()) == audio::ChannelState::Playing;
    }

    bool started = false;
};

}  // namespace vek::test
