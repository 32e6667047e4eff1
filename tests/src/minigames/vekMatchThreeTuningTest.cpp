/*
 * Gives tuning text to the parser and checks both the values it ends up with and the problems it
 * returns. A key that is missing or has an unusable value falls back to its default, and the
 * parser reports it. The first two tests start from one sample text in which the eight keys are
 * good.
 */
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
    // A check for values of 0 or less would let nan through, because comparisons with it are
    // false. Spaces are accepted after the equals sign but not before the key.
    for (const Case& c : {Case{"kDropDownVel=0", false}, Case{"kDropDownVel=-3", false}, Case{"kDropDownVel=nan", false},
                          Case{"kDropDownVel=inf", false}, Case{"kDropDownVel=abc", false}, Case{"kDropDownVel=", false},
                          Case{"  kDropDownVel=5", false}, Case{"kDropDownVel=5", true}}) {
        SCOPED_TRACE(c.line);
        std::string text = kSample;
        // The replaced text is 17 characters long, so the line end behind it stays and the next
        // key is untouched.
        text.replace(text.find("kDropDownVel=   4"), 17, c.line);
        T tuning;
        std::vector<std::wstring> problems = tuning.parse(text);
        EXPECT_EQ(problems.size(), c.kept ? 0u : 1u);
        EXPECT_FLOAT_EQ(tuning.get(T::kDropDownVel), c.kept ? 5.0f : T::kDefaults[T::kDropDownVel]);
        if (!problems.empty()) EXPECT_NE(problems[0].find(L"kDropDownVel"), std::wstring::npos);
    }
}

TEST(MatchThreeTuning, MissingKeysAndLongLines) {
    T tuning;
    // A line is cut after 255 characters: the 5 is lost and the value reads 0.
    std::string text = "kDropInVel=" + std::string(250, '0') + "5\nkBombAnimFrameDuration=0.08";
    // The key and its equals sign take 11 of the 255 characters, which leaves 244 zeros. The seven
    // characters cut off must not count as a line of their own.
    std::vector<std::wstring> problems = tuning.parse(text);
    EXPECT_EQ(problems.size(), 7u) << "six keys are missing, one is 0";
    EXPECT_FLOAT_EQ(tuning.get(T::kDropInVel), T::kDefaults[T::kDropInVel]);
    EXPECT_FLOAT_EQ(tuning.get(T::kBombAnimFrameDuration), 0.08f);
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
