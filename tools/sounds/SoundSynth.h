// Synthesizes the game's short effects and its two looping music tracks.
#pragma once

#include <cstddef>
#include <vector>

namespace vek::sounds {

// Interleaved float frames, -1..1.
struct Sound {
    std::vector<float> samples;
    int channels = 1;
    int rate = 22050;
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

class SoundSynth {
public:
    static Sound click();
    static Sound hoverTick();
    static Sound successChime();
    static Sound wrongBuzz();
    // Tracks loop without a seam: every note ends inside the track.
    static Sound meadowTrack();
    static Sound marshTrack();
    // A plain tone, for tests and benchmarks.
    static Sound tone(float frequency, float seconds, int channels, int rate, float amplitude);
};

}  // namespace vek::sounds
