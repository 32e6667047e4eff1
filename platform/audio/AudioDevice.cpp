/*
 * Opens an SDL output device and passes each buffer SDL asks for to the stored render function.
 * The device starts paused, so nothing is rendered before resume.
 */
#include "AudioDevice.h"

#include <SDL.h>

namespace vek::audio {

namespace {
// About 23 ms at 44100 Hz: short enough for clicks to feel immediate.
constexpr Uint16 kDeviceBufferFrames = 1024;
}  // namespace

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open(int frequency, Render renderFn) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted = true;
    render = std::move(renderFn);

    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = &AudioDevice::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked; SDL converts format and channels itself, so
    // callback can count on stereo float.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        close();
        return false;
    }
    obtainedRate = obtained.freq;
    return true;
}

void AudioDevice::resume() {
    if (device != 0) SDL_PauseAudioDevice(device, 0);
}

void AudioDevice::close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
    }
    obtainedRate = 0;
    // Cleared after the device has closed, when no callback can still be calling it.
    render = nullptr;
}

void AudioDevice::callback(void* self, uint8_t* stream, int length) {
    auto* d = static_cast<AudioDevice*>(self);
    // length is in bytes, eight to a stereo float frame: 8192 bytes are 1024 frames.
    int frames = length / static_cast<int>(2 * sizeof(float));
    d->render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace vek::audio
