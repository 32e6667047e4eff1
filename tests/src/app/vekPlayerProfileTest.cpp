// The player profile's rank thresholds from "rankings.txt", read through the file system, and
// what the game tells of a file that cannot serve.
#include <gtest/gtest.h>

#include "appFixture.h"
#include "vekOstrelPlayerProfile.h"
#include "vekPlayerProfile.h"

namespace vek {
namespace {

class Rankings : public test::AppFixture {};

std::string allThresholds() {
    std::string text;
    for (int rank = 1; rank <= vekPlayerProfile::kRankCount; ++rank)
        text += "kRank" + std::to_string(rank) + "=" + std::to_string(rank * 1000) + "\r\n";
    return text;
}

TEST_F(Rankings, AFileThatCannotServeSaysWhatIsWrongAndKeepsTheRest) {
    std::string withoutFive = allThresholds();
    withoutFive.erase(withoutFive.find("kRank5="), std::string("kRank5=5000\r\n").size());
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file
        std::vector<std::wstring> problems;
    } cases[] = {
        {"sound", allThresholds(), {}},
        {"missing", "", {L"it cannot be read; every rank threshold keeps its value"}},
        {"a threshold missing, a line of garbage",
         withoutFive + "kRank7=lots\n\x01\x02 garbage\n",
         {L"the line \"kRank7=lots\" gives no rank threshold", L"the line \"\x01\x02 garbage\" gives no rank threshold",
          L"kRank5 is missing; it keeps 0"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "rankings.txt");
        if (!c.bytes.empty()) write("rankings.txt", c.bytes);
        vekOstrelPlayerProfile profile;
        EXPECT_EQ(profile.loadRankThresholds(L"rankings.txt"), c.problems) << c.what;
        if (!c.bytes.empty()) EXPECT_EQ(profile.rankForScore(15000), 14 - 1) << c.what << ": the thresholds given are kept";
    }
}

// The file is read each time a player becomes current; what is wrong with it is told once.
TEST_F(Rankings, ADamagedFileIsToldOfOnceForEveryPlayer) {
    write("rankings.txt", "nothing of the kind\n");
    testing::internal::CaptureStderr();
    for (int player = 0; player < 2; ++player) {
        auto* profile = new vekOstrelPlayerProfile;
        app.currentProfile = profile;
        app.bindCurrentPlayer();
        app.currentProfile = nullptr;
        delete profile;
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("Vellmarsh: rankings.txt:\nVellmarsh: the line \"nothing of the kind\" gives no rank threshold\n"), 0u)
        << said;
    EXPECT_EQ(said.find("rankings.txt", 30), std::string::npos) << said;
}

}  // namespace
}  // namespace vek
