#include <gtest/gtest.h>

#include "vekMatchThreeTuning.h"

namespace vek {
namespace {

using T = vekMatchThreeTuning;

// The lines end in a line feed, in a carriage return with or without one, or in nothing, and the
// numbers include one after spaces and one before a stray letter. The parser must take them
// without a complaint.
const char* kSample =
    "kDropInVel=9.5\n"
    "kDropDownVel=   4\r\n"
    "# a line of no key\n"
    "kDropVelIncr=1.25x\n"
    "kDropVelCascadeIncr=0.5\r"
    "kClearIconScaleOutStep=0.03\n"
    "kClearIconScaleOutStepIncr=0.02\n"
    "kPowerUpFrameDuration=0.07\n"
    "kBombAnimFrameDuration=0.04";

TEST(MatchThreeTuning, ReadsEveryKey) {
    T tuning;
    EXPECT_TRUE(tuning.parse(kSample).empty());
    // The values stand in the order of T::Key, since the loop uses the key as index.
    const float want[] = {9.5f, 4.0f, 1.25f, 0.5f, 0.03f, 0.02f, 0.07f, 0.04f};
    for (int k = 0; k < T::kKeyCount; ++k) EXPECT_FLOAT_EQ(tuning.get(static_cast<T::Key>(k)), want[k]) << k;
}

// A value that would leave items falling or shrinking forever takes its default, and says so.
TEST(MatchThreeTuning, UnusableValuesTakeTheirDefaults) {
    struct Case {
        const char* line;
        bool kept;
    };
    for (const Case& c : {Case{"kDropDownVel=-3", false}, Case{"kDropDownVel=nan", false},
                          Case{"kDropDownVel=inf", false}, Case{"kDropDownVel=abc", false}, Case{"kDropDownVel=", false},
                          Case{"  kDropDownVel=5", false}, Case{"kDropDownVel=5", true}}) {
        SCOPED_TRACE(c.line);
        std::string text = kSample;
        text.replace(text.find("kDropDownVel=   4"), 17, c.line);
        T tuning;
        std::vector<std::wstring> problems = tuning.parse(text);
        EXPECT_EQ(problems.size(), c.kept ? 0u : 1u);
        EXPECT_FLOAT_EQ(tuning.get(T::kDropDownVel), c.kept ? 5.0f : T::kDefaults[T::kDropDownVel]);
        if (!problems.empty()) EXPECT_NE(problems[0].find(L"kDropDownVel"), std::wstring::npos);
    }
}

// A zero stays as the file gives it where the game still moves on: an increment of 0, or a
// starting speed or scale step of 0 that its increment makes grow. A zero that nothing makes
// grow takes the default.
TEST(MatchThreeTuning, ZerosThatPlayAreKept) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> lines;  // key's line replaced by the second
        T::Key key;
        float expected;
    } cases[] = {
        {{{"kDropVelCascadeIncr=0.5", "kDropVelCascadeIncr=0"}}, T::kDropVelCascadeIncr, 0.0f},
        {{{"kClearIconScaleOutStepIncr=0.02", "kClearIconScaleOutStepIncr=0"}}, T::kClearIconScaleOutStepIncr, 0.0f},
        {{{"kDropVelIncr=1.25x", "kDropVelIncr=0"}}, T::kDropVelIncr, 0.0f},
        {{{"kDropDownVel=   4", "kDropDownVel=0"}}, T::kDropDownVel, 0.0f},
        {{{"kDropInVel=9.5", "kDropInVel=0"}}, T::kDropInVel, 0.0f},
        {{{"kClearIconScaleOutStep=0.03", "kClearIconScaleOutStep=0"}}, T::kClearIconScaleOutStep, 0.0f},
        // Without the increment's help the zero would never move.
        {{{"kDropInVel=9.5", "kDropInVel=0"}, {"kDropVelIncr=1.25x", "kDropVelIncr=0"}}, T::kDropInVel, T::kDefaults[T::kDropInVel]},
        {{{"kClearIconScaleOutStep=0.03", "kClearIconScaleOutStep=0"}, {"kClearIconScaleOutStepIncr=0.02", "kClearIconScaleOutStepIncr=0"}},
         T::kClearIconScaleOutStep, T::kDefaults[T::kClearIconScaleOutStep]},
        {{{"kBombAnimFrameDuration=0.04", "kBombAnimFrameDuration=0"}}, T::kBombAnimFrameDuration, T::kDefaults[T::kBombAnimFrameDuration]},
        {{{"kPowerUpFrameDuration=0.07", "kPowerUpFrameDuration=0"}}, T::kPowerUpFrameDuration, T::kDefaults[T::kPowerUpFrameDuration]},
    };
    for (const Case& c : cases) {
        std::string text = kSample;
        for (const auto& [from, to] : c.lines) text.replace(text.find(from), from.size(), to);
        SCOPED_TRACE(text);
        T tuning;
        std::vector<std::wstring> problems = tuning.parse(text);
        EXPECT_FLOAT_EQ(tuning.get(c.key), c.expected);
        EXPECT_EQ(problems.size(), c.expected == 0.0f ? 0u : 1u);
    }
}

// Past its maximum a value changes nothing more in play, and would overflow the positions made
// from it: it is held there, and said so.
TEST(MatchThreeTuning, HugeValuesAreHeldToTheirMaximum) {
    struct Case {
        const char* from;
        const char* to;
        T::Key key;
    } cases[] = {
        {"kDropInVel=9.5", "kDropInVel=1e30", T::kDropInVel},
        {"kDropDownVel=   4", "kDropDownVel=1000.5", T::kDropDownVel},
        {"kDropVelIncr=1.25x", "kDropVelIncr=1e30", T::kDropVelIncr},
        {"kDropVelCascadeIncr=0.5", "kDropVelCascadeIncr=3e38", T::kDropVelCascadeIncr},
        {"kClearIconScaleOutStep=0.03", "kClearIconScaleOutStep=2", T::kClearIconScaleOutStep},
        {"kClearIconScaleOutStepIncr=0.02", "kClearIconScaleOutStepIncr=1e9", T::kClearIconScaleOutStepIncr},
        {"kPowerUpFrameDuration=0.07", "kPowerUpFrameDuration=60", T::kPowerUpFrameDuration},
        {"kBombAnimFrameDuration=0.04", "kBombAnimFrameDuration=1e30", T::kBombAnimFrameDuration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kSample;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        T tuning;
        std::vector<std::wstring> problems = tuning.parse(text);
        EXPECT_FLOAT_EQ(tuning.get(c.key), T::kMaximums[c.key]);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(L"held to"), std::wstring::npos);
    }
    // Many cascades add up to no more than the largest acceleration.
    T tuning;
    tuning.parse(std::string(kSample) + "\nkDropVelCascadeIncr=900");
    float fall = tuning.get(T::kDropVelIncr);
    for (int cascade = 0; cascade < 1000; ++cascade) fall = tuning.acceleratedFall(fall);
    EXPECT_FLOAT_EQ(fall, T::kMaxPixelsPerUpdate);
}

TEST(MatchThreeTuning, MissingKeysAndLongLines) {
    T tuning;
    // A line is cut after 255 characters: the 5 is lost and the value reads 0.
    std::string text = "kBombAnimFrameDuration=" + std::string(250, '0') + "5\nkDropInVel=9";
    std::vector<std::wstring> problems = tuning.parse(text);
    EXPECT_EQ(problems.size(), 7u) << "six keys are missing, one is 0";
    EXPECT_FLOAT_EQ(tuning.get(T::kBombAnimFrameDuration), T::kDefaults[T::kBombAnimFrameDuration]);
    EXPECT_FLOAT_EQ(tuning.get(T::kDropInVel), 9.0f);
    EXPECT_FLOAT_EQ(tuning.get(T::kDropVelIncr), T::kDefaults[T::kDropVelIncr]);
}

TEST(MatchThreeTuning, AFileThatCannotBeReadGivesEveryDefault) {
    T tuning;
    // An unreadable file is one problem, not one for each missing key.
    EXPECT_EQ(tuning.load(L"no-such-folder/match3.txt").size(), 1u);
    for (int k = 0; k < T::kKeyCount; ++k) EXPECT_FLOAT_EQ(tuning.get(static_cast<T::Key>(k)), T::kDefaults[k]);
}

}  // namespace
}  // namespace vek
