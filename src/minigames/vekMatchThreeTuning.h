// The match-three tuning numbers of "match3.txt": fall speeds and accelerations, the scale-out
// steps of cleared items and the sweeps' frame time. Every value is checked when read, because
// a missing, negative or undefined one, or a zero that nothing else moves on, would leave items
// falling or shrinking forever, and a huge one would overflow the positions computed from it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

class vekMatchThreeTuning {
public:
    enum Key {
        kDropInVel,
        kDropDownVel,
        kDropVelIncr,
        kDropVelCascadeIncr,
        kClearIconScaleOutStep,
        kClearIconScaleOutStepIncr,
        kPowerUpFrameDuration,
        kBombAnimFrameDuration,
        kKeyCount
    };
    // The keys in the order a line is compared with them.
    static constexpr std::array<std::string_view, kKeyCount> kKeys = {
        "kDropInVel=",          "kDropDownVel=",     "kDropVelIncr=",         "kDropVelCascadeIncr=", "kClearIconScaleOutStep=",
        "kClearIconScaleOutStepIncr=", "kPowerUpFrameDuration=", "kBombAnimFrameDuration="};
    // What a key takes when the file lacks it or gives a value that is negative, no number, or
    // a zero that does not play: items drop in from 533 px above in about 0.7 s and shrink
    // away in about 0.4 s.
    static constexpr std::array<float, kKeyCount> kDefaults = {8.0f, 4.0f, 1.5f, 0.25f, 0.02f, 0.01f, 0.07f, 0.05f};
    // The largest value each key is held to. A speed or an acceleration of 1000 pixels an
    // update lands any item in one update (the screen is 600 high), a scale step of 1 clears
    // an item at once, and a second a frame is far slower than any sweep is meant to be:
    // larger values change nothing more, and the positions and sums made from these stay small.
    static constexpr float kMaxPixelsPerUpdate = 1000.0f;
    static constexpr float kMaxScaleStep = 1.0f;
    static constexpr float kMaxFrameSeconds = 1.0f;
    static constexpr std::array<float, kKeyCount> kMaximums = {
        kMaxPixelsPerUpdate, kMaxPixelsPerUpdate, kMaxPixelsPerUpdate, kMaxPixelsPerUpdate,
        kMaxScaleStep,       kMaxScaleStep,       kMaxFrameSeconds,    kMaxFrameSeconds};
    static constexpr size_t kMaxLineLength = 255;

    vekMatchThreeTuning() { values.fill(0.0f); }

    float get(Key key) const { return values[key]; }
    void set(Key key, float value) { values[key] = value; }

    // Reads the file; a file that cannot be opened gives every default. Answers one line of
    // text for each value that took its default or was held to its maximum.
    std::vector<std::wstring> load(const std::wstring& path);
    // The same from the file's text.
    std::vector<std::wstring> parse(std::string_view text);

    // The fall acceleration after one more cascade, held to the largest acceleration.
    float acceleratedFall(float acceleration) const;

private:
    // Whether a zero of the key still moves the game on: the increments may be 0, and so may
    // a starting speed or step whose increment is positive.
    bool zeroPlays(int key) const;

    std::array<float, kKeyCount> values;
};

}  // namespace vek
