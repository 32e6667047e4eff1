// The match-three tuning numbers of "match3.txt": fall speeds and accelerations, the scale-out
// steps of cleared items and the sweeps' frame time. Every value is checked when read, because
// a missing, zero, negative or undefined one would leave items falling or shrinking forever.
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
    // What a key takes when the file lacks it or gives a value that is not a positive number:
    // items drop in from 533 px above in about 0.7 s and shrink away in about 0.4 s.
    static constexpr std::array<float, kKeyCount> kDefaults = {8.0f, 4.0f, 1.5f, 0.25f, 0.02f, 0.01f, 0.07f, 0.05f};
    static constexpr size_t kMaxLineLength = 255;

    vekMatchThreeTuning() { values.fill(0.0f); }

    float get(Key key) const { return values[key]; }
    void set(Key key, float value) { values[key] = value; }

    // Reads the file; a file that cannot be opened gives every default. Answers one line of
    // text for each value that took its default.
    std::vector<std::wstring> load(const std::wstring& path);
    // The same from the file's text.
    std::vector<std::wstring> parse(std::string_view text);

private:
    std::array<float, kKeyCount> values;
};

}  // namespace vek
