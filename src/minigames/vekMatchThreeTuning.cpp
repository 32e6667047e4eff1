/*
 * Turns the match-three tuning text into numbers the game can use. load fetches the file and hands
 * its text to parse, which first collects what the lines give and then checks the keys one by one,
 * increments ahead of the speeds and steps that depend on them. parse answers a message for each
 * value it replaced, load a single one when the file cannot be read.
 */
#include "vekMatchThreeTuning.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "Exception.h"
#include "xuiFS.h"

namespace vek {

namespace {

std::string readWholeFile(const std::wstring& path, bool& opened) {
    std::string text;
    opened = false;
    try {
        xuiFS file(path.c_str(), "rb");
        if (!file.isOpen()) return text;
        opened = true;
        char buffer[4096];
        long got = 0;
        while ((got = file.read(buffer, 1, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    } catch (const Exception&) {
        // A read that throws midway counts as not opened, so load takes the defaults instead of
        // parsing half a file.
        opened = false;
    }
    return text;
}

std::wstring widen(std::string_view text) { return std::wstring(text.begin(), text.end()); }

// A value as a short decimal: "1000", "0.25", "1e+30".
std::wstring shown(float value) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::vector<std::wstring> vekMatchThreeTuning::load(const std::wstring& path) {
    bool opened = false;
    std::string text = readWholeFile(path, opened);
    if (opened) return parse(text);
    values = kDefaults;
    return {path + L" cannot be read; every tuning value takes its default"};
}

std::vector<std::wstring> vekMatchThreeTuning::parse(std::string_view text) {
    std::array<bool, kKeyCount> numbers{};  // the line of the key gave a number
    std::array<bool, kKeyCount> seen{};
    size_t start = 0;
    while (start < text.size()) {
        // Either character ends a line, so "\r\n" yields an extra empty line, which matches no
        // key.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        // The copy gives strtof the terminating zero that a string_view does not promise.
        std::string line(text.substr(start, std::min(end - start, kMaxLineLength)));
        start = end + 1;
        for (int key = 0; key < kKeyCount; ++key) {
            // The key must stand at the very start of the line. Its "=" keeps
            // kClearIconScaleOutStep from matching a line of kClearIconScaleOutStepIncr. Of two
            // lines with the same key the last counts.
            if (line.compare(0, kKeys[key].size(), kKeys[key]) != 0) continue;
            // strtod skips the leading blanks and stops at the first character of no number.
            const char* from = line.c_str() + kKeys[key].size();
            char* after = nullptr;
            values[key] = std::strtof(from, &after);
            // "abc" leaves after at from, and "inf", "nan" or an overflowing 1e99 is not finite:
            // such a key takes its default, not its maximum.
            numbers[key] = after != from && std::isfinite(values[key]);
            seen[key] = true;
            break;
        }
    }
    // The increments first: whether a zero speed or step plays depends on them.
    constexpr Key kOrder[kKeyCount] = {kDropVelIncr,          kDropVelCascadeIncr,    kClearIconScaleOutStepIncr,
                                       kPowerUpFrameDuration, kBombAnimFrameDuration, kDropInVel,
                                       kDropDownVel,          kClearIconScaleOutStep};
    std::vector<std::wstring> problems;
    for (Key key : kOrder) {
        float value = values[key];
        std::wstring name = widen(kKeys[key].substr(0, kKeys[key].size() - 1));
        if (value > kMaximums[key] && numbers[key]) {
            problems.push_back(name + L" is " + shown(value) + L", more than " + shown(kMaximums[key]) +
                               L"; it is held to " + shown(kMaximums[key]));
            values[key] = kMaximums[key];
            continue;
        }
        // With kDropVelIncr=0 a kDropInVel=0 fails here and becomes 8; with kDropVelIncr=1.5 it
        // stays 0.
        if (numbers[key] && (value > 0.0f || (value == 0.0f && zeroPlays(key)))) continue;
        std::wstring why = !seen[key] ? L" is missing" : zeroPlays(key) ? L" is not a number of 0 or more" : L" is not a positive number";
        problems.push_back(name + why + L"; it takes " + shown(kDefaults[key]));
        values[key] = kDefaults[key];
    }
    return problems;
}

// Looks at the increments in values, so parse must have settled them first: a negative
// kDropVelIncr is already 1.5 when kDropInVel is checked.
bool vekMatchThreeTuning::zeroPlays(int key) const {
    switch (key) {
    case kDropVelIncr:
    case kDropVelCascadeIncr:
    case kClearIconScaleOutStepIncr: return true;
    case kDropInVel:
    case kDropDownVel: return values[kDropVelIncr] > 0.0f;
    case kClearIconScaleOutStep: return values[kClearIconScaleOutStepIncr] > 0.0f;
    default: return false;
    }
}

// With the defaults one cascade takes 1.5 to 1.75; the cap stops a long run of cascades from
// growing it without end.
float vekMatchThreeTuning::acceleratedFall(float acceleration) const {
    return std::min(acceleration + values[kDropVelCascadeIncr], kMaximums[kDropVelIncr]);
}

}  // namespace vek
