/*
 * Computes effects and music from formulas into interleaved float samples. An effect starts as a
 * silent mono buffer, is filled directly or by adding notes, and is then scaled to a chosen peak.
 * The music methods supply only chords, melody and tempo, and a shared routine mixes them in
 * stereo. Overlapping notes may add up beyond 1 on the way, so the scaling has to come last.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vek::sounds {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 22050;

// Twelve semitones double the frequency: -12 gives 220 Hz and 3 gives about 523 Hz.
float noteFrequency(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// A fixed noise sequence, so every build writes the same bytes.
struct Noise {
    uint32_t state = 12345;
    float next() {
        // Unsigned overflow wraps, which this sequence relies on.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly. Divided by 2^23 they span 0 to just under 2, so
        // the result lies in -1 to just under 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

Sound silence(float seconds, int channels, int rate) {
    Sound s;
    s.channels = channels;
    s.rate = rate;
    // The frame count is rounded down before the channels are multiplied in, so the buffer holds
    // whole frames: 0.025 s at 22050 gives 551.
    s.samples.assign(static_cast<size_t>(seconds * rate) * channels, 0.0f);
    return s;
}

// Adds a decaying sine note with a short attack, panned between the channels.
void addNote(Sound& s, float start, float length, float frequency, float amplitude, float pan,
             float decay) {
    size_t first = static_cast<size_t>(start * s.rate);
    size_t count = static_cast<size_t>(length * s.rate);
    // The added 1 keeps the divisor below from being zero at very low rates. At 22050 the attack
    // takes 111 frames.
    size_t attack = static_cast<size_t>(0.005f * s.rate) + 1;
    // A note that runs past the buffer is cut there, and its fade still follows its own length.
    for (size_t i = 0; i < count && first + i < s.frames(); ++i) {
        float t = static_cast<float>(i) / s.rate;
        float envelope = std::min(1.0f, static_cast<float>(i) / attack) * std::exp(-decay * t);
        // Fade the last 20 ms so that no note ends in a click.
        float tail = std::min(1.0f, static_cast<float>(count - i) / (0.02f * s.rate));
        float v = amplitude * envelope * tail *
                  (std::sin(kTwoPi * frequency * t) + 0.3f * std::sin(kTwoPi * 2 * frequency * t));
        float* frame = &s.samples[(first + i) * s.channels];
        if (s.channels == 1) {
            frame[0] += v;
        } else {
            // The two shares add up to v: pan 0 is fully left, 1 fully right and 0.5 the middle.
            // Mono ignores pan.
            frame[0] += v * (1.0f - pan);
            frame[1] += v * pan;
        }
    }
}

// Scales up as well as down, so the amplitudes used before it matter only relative to each other.
// Silence is left alone, as it would divide by zero.
void normalize(Sound& s, float peak) {
    float most = 0;
    for (float v : s.samples) most = std::max(most, std::fabs(v));
    if (most <= 0) return;
    for (float& v : s.samples) v *= peak / most;
}

struct Voice {
    int semitone;
    float beat;
    float beats;
};

// Needs at least one chord, and a melody of positive length because the melody loop advances by
// that length. Chords repeat when there are more bars than chords.
Sound track(const std::vector<Voice>& melody, const std::vector<std::vector<int>>& chords,
            float beatsPerMinute, int bars) {
    constexpr int kBeatsPerBar = 4;
    float beat = 60.0f / beatsPerMinute;
    Sound s = silence(bars * kBeatsPerBar * beat, 2, kMusicRate);
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar % chords.size()];
        for (size_t n = 0; n < chord.size(); ++n) {
            // Spreads a chord around the middle: three notes get 0.3, 0.43 and 0.57.
            float pan = 0.3f + 0.4f * static_cast<float>(n) / chord.size();
            addNote(s, bar * kBeatsPerBar * beat, kBeatsPerBar * beat * 0.98f,
                    noteFrequency(chord[n]), 0.18f, pan, 0.6f);
        }
    }
    float melodyBeats = 0;
    for (const Voice& v : melody) melodyBeats = std::max(melodyBeats, v.beat + v.beats);
    // Only whole repeats are placed. A 16-beat melody fits twice into 8 bars but once into 6,
    // where the last two bars carry chords alone.
    for (float offset = 0; offset + melodyBeats <= bars * kBeatsPerBar; offset += melodyBeats) {
        for (const Voice& v : melody)
            addNote(s, (offset + v.beat) * beat, v.beats * beat * 0.95f, noteFrequency(v.semitone),
                    0.3f, 0.5f, 2.5f);
    }
    normalize(s, 0.7f);
    return s;
}

}  // namespace

// The amplitude is kept as given, with no fade and no scaling, and each channel gets the same
// value.
Sound SoundSynth::tone(float frequency, float seconds, int channels, int rate, float amplitude) {
    Sound s = silence(seconds, channels, rate);
    for (size_t i = 0; i < s.frames(); ++i) {
        float v = amplitude * std::sin(kTwoPi * frequency * static_cast<float>(i) / rate);
        for (int c = 0; c < channels; ++c) s.samples[i * channels + c] = v;
    }
    return s;
}

Sound SoundSynth::click() {
    Sound s = silence(0.04f, 1, kEffectRate);
    Noise noise;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = static_cast<float>(i) / s.rate;
        // The decay reaches e^-4.8, under 1%, by the end of the 0.04 s, so the cut is not heard.
        s.samples[i] = std::exp(-120.0f * t) * (0.5f * noise.next() + std::sin(kTwoPi * 1800.0f * t));
    }
    normalize(s, 0.8f);
    return s;
}

Sound SoundSynth::hoverTick() {
    Sound s = silence(0.025f, 1, kEffectRate);
    addNote(s, 0, 0.025f, 3000.0f, 1.0f, 0.5f, 180.0f);
    normalize(s, 0.5f);
    return s;
}

Sound SoundSynth::successChime() {
    Sound s = silence(0.9f, 1, kEffectRate);
    const int arpeggio[] = {3, 7, 10, 15};  // C5, E5, G5, C6
    // Notes start 80 ms apart and are shortened to match, so they all end at 0.9 s; the last runs
    // from 0.24 s for 0.66 s.
    for (int i = 0; i < 4; ++i) addNote(s, 0.08f * i, 0.9f - 0.08f * i, noteFrequency(arpeggio[i]), 1.0f, 0.5f, 4.0f);
    normalize(s, 0.8f);
    return s;
}

Sound SoundSynth::wrongBuzz() {
    Sound s = silence(0.35f, 1, kEffectRate);
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = static_cast<float>(i) / s.rate;
        // Two square waves 6.5 Hz apart drift in and out of step, which gives the rough beating.
        // Their sum is -2, 0 or 2, hence the 0.5 below.
        float square = (std::sin(kTwoPi * 110.0f * t) > 0 ? 1.0f : -1.0f) +
                       (std::sin(kTwoPi * 116.5f * t) > 0 ? 1.0f : -1.0f);
        // Rises over 10 ms and falls over the last 50 ms. The 0.35 must match the buffer's length.
        float envelope = std::min(1.0f, t / 0.01f) * std::min(1.0f, (0.35f - t) / 0.05f);
        s.samples[i] = 0.5f * square * envelope;
    }
    normalize(s, 0.6f);
    return s;
}

Sound SoundSynth::meadowTrack() {
    // C major, unhurried: I - vi - IV - V.
    std::vector<std::vector<int>> chords = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    // Each entry is semitone, start beat and length in beats, so {10, 2, 2} is G5 held from beat 2
    // to beat 4.
    std::vector<Voice> melody = {{3, 0, 1}, {7, 1, 1}, {10, 2, 2}, {8, 4, 1}, {7, 5, 1}, {5, 6, 2},
                                 {3, 8, 1}, {5, 9, 1}, {7, 10, 1}, {3, 11, 1}, {2, 12, 2}, {-2, 14, 2}};
    return track(melody, chords, 96.0f, 8);
}

Sound SoundSynth::marshTrack() {
    // A minor, slower: i - VI - III - VII.
    std::vector<std::vector<int>> chords = {{-12, -9, -5}, {-16, -12, -9}, {-9, -5, -2}, {-14, -10, -7}};
    std::vector<Voice> melody = {{0, 0, 2}, {3, 2, 1}, {2, 3, 1}, {0, 4, 2}, {-2, 6, 2},
                                 {-5, 8, 3}, {-2, 11, 1}, {0, 12, 4}};
    // 24 beats at 72 a minute last 20 s, as long as the 32 beats at 96 of meadowTrack.
    return track(melody, chords, 72.0f, 6);
}

}  // namespace vek::sounds
