/*
 * Turns the text of a tuning file into a full set of positive numbers. load reads the whole file
 * and hands the text to parse, which matches each line against the key table, then replaces every
 * missing or unusable value with its default and reports it. An unreadable file skips the parsing
 * and yields a single message.
 */
#include "vekMatchThreeTuning.h"

#include <cmath>
#include <cstdlib>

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
        // An exception in mid-read counts as not opened, so load takes the defaults instead of
        // parsing half a file.
        opened = false;
    }
    return text;
}

std::wstring widen(std::string_view text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::vector<std::wstring> vekMatchThreeTuning::load(const std::wstring& path) {
    bool opened = false;
    std::string text = readWholeFile(path, opened);
    if (opened) return parse(text);
    values = kDefaults;
    return {path + L" cannot be read; every tuning value takes its default"};
}

std::vector<std::wstring> vekMatchThreeTuning::parse(std::string_view text) {
    std::array<bool, kKeyCount> seen{};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, std::min(end - start, kMaxLineLength)));
        start = end + 1;
        for (int key = 0; key < kKeyCount; ++key) {
            // The key includes its "=", so kClearIconScaleOutStep= cannot match a
            // kClearIconScaleOutStepIncr= line. If a key occurs twice, the later line wins.
            if (line.compare(0, kKeys[key].size(), kKeys[key]) != 0) continue;
            // strtod skips the leading blanks and stops at the first character of no number.
            values[key] = std::strtof(line.c_str() + kKeys[key].size(), nullptr);
            seen[key] = true;
            break;
        }
    }
    std::vector<std::wstring> problems;
    for (int key = 0; key < kKeyCount; ++key) {
        float value = values[key];
        // The finite test also rejects inf and nan, which strtof accepts as numbers.
        if (seen[key] && std::isfinite(value) && value > 0.0f) continue;
        std::wstring name = widen(kKeys[key].substr(0, kKeys[key].size() - 1));
        problems.push_back(name + (seen[key] ? L" is not a positive number" : L" is missing") + L"; it takes " +
                           std::to_wstring(kDefaults[key]));
        values[key] = kDefaults[key];
    }
    return problems;
}

}  // namespace vek
