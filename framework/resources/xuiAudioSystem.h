// Starts and stops the program's sound: the audio layer (default device, else no sound), the
// audio lock and the global volumes, in the order their threads need.
#pragma once

namespace vek {

class xuiAudioSystem {
public:
    // The rate the program asks the device for.
    static constexpr int kFrequency = 44100;

    // Creates the audio lock, starts the layer and sets the global volumes (0..100). Always
    // succeeds; answers whether a device plays the sound.
    static bool start(int musicVolume, int soundVolume);
    // Stops the layer (waiting for its thread) and then deletes the lock. Not from a callback
    // and not while holding the audio lock.
    static void stop();
};

}  // namespace vek
