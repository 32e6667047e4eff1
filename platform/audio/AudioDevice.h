// The SDL2 audio device the engine mixes into: stereo float, at the rate the device takes.
#pragma once

#include <cstdint>
#include <functional>

namespace vek::audio {

class AudioDevice {
public:
    // Fills frames of interleaved stereo float; runs on SDL's audio thread.
    using Render = std::function<void(float* out, int frames)>;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output device, paused; false when SDL's audio or the device cannot
    // start (nothing is left open then).
    bool open(int frequency, Render render);
    void resume();
    void close();
    bool isOpen() const { return device != 0; }
    int rate() const { return obtainedRate; }

private:
    static void callback(void* self, uint8_t* stream, int length);

    uint32_t device = 0;
    int obtainedRate = 0;
    bool subsystemStarted = false;
    Render render;
};

}  // namespace vek::audio
