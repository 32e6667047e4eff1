/*
 * Checks the os helpers against the file system, clock, threads and stderr of the machine the
 * tests run on. The text tests feed tables of TextCase through one function and compare the whole
 * answer. The tests that need files make a folder in the temporary directory with the process id
 * in its name, so that runs side by side keep apart. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "CriticalSection.h"
#include "os.h"
#include "scopedEnvironment.h"

namespace vek {
namespace {

// A text given to a function and what it must answer.
struct TextCase {
    std::wstring given;
    std::wstring expected;
};

TEST(OsCompactPath, ShortPathsStayWholeLongOnesKeepTheFileName) {
    const TextCase cases[] = {
        {L"gf.cpp", L"gf.cpp"},
        {L"12345678901234567890123456789", L"12345678901234567890123456789"},
        {L"framework/platform/subfolder/gf.cpp", L"framework/platform/.../gf.cpp"},
        {L"averyveryveryverylongfilenamewithoutfolders.cpp", L"...filenamewithoutfolders.cpp"},
        {L"a/averyveryveryverylongfilenamewithfolder.cpp", L"...longfilenamewithfolder.cpp"},
    };
    // The limit of 29 counts the three dots. The third text has 35 characters, and putting dots
    // (3) for "subfolder" (9) makes 29. A file name too long by itself loses its folders and keeps
    // its last 26 characters behind the dots.
    for (const TextCase& c : cases) {
        std::wstring shown = os::compactPath(c.given, 29);
        EXPECT_LE(shown.size(), 29u) << os::toUtf8(c.given);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST(OsWrapLines, LongLinesBreakAtSpacesOrAfterASlashAndShortOnesStay) {
    const TextCase cases[] = {
        {L"short line", L"short line"},
        {L"one two three four", L"one two\nthree four"},
        {L"ten chars!", L"ten chars!"},
        {L"first\nsecond line here", L"first\nsecond\nline here"},
        {L"see /home/someone/x.qde now", L"see\n/home/\nsomeone/\nx.qde now"},
        {L"abcdefghijklmnop", L"abcdefghij\nklmnop"},
        {L"", L""},
    };
    // A space is dropped at the break, while a slash stays at the end of its line. The space wins
    // even where the slash would fit: "see /home/" is just 10 long, yet the line ends after "see".
    // A word with neither is cut at 10.
    for (const TextCase& c : cases) {
        std::wstring wrapped = os::wrapLines(c.given, 10);
        EXPECT_EQ(wrapped, c.expected) << os::toUtf8(c.given);
        size_t start = 0;
        // Measures the lines that a break ends; the last line has none and rests on the comparison
        // above.
        for (size_t end; (end = wrapped.find(L'\n', start)) != std::wstring::npos; start = end + 1)
            EXPECT_LE(end - start, 10u) << os::toUtf8(wrapped);
    }
}

TEST(OsUtf8, RoundTripsAndReplacesBrokenBytes) {
    // These characters take one, two, three and four bytes in UTF-8, so every sequence length is
    // covered.
    std::wstring text = L"Vellmarsh \u00e9\u4e2d\U0001F600";
    EXPECT_EQ(os::fromUtf8(os::toUtf8(text)), text);
    // C3 announces a second byte that never comes; the cut sequence becomes one U+FFFD.
    EXPECT_EQ(os::fromUtf8("a\xC3"), L"a\uFFFD");
    // The literal is split because \xFF would otherwise take the b as a further hex digit.
    EXPECT_EQ(os::fromUtf8("\xFF" "b"), L"\uFFFD" L"b");
}

TEST(OsUserDataFolder, IsMadeUnderTheDataHome) {
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("vek-os-test-" + std::to_string(getpid()));
    // Process ids come round again, so an earlier run may have left a folder of this name.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    std::wstring folder;
    {
        test::ScopedEnvironment dataHome("XDG_DATA_HOME", home.string());
        folder = os::userDataFolder(L"Brindlemoor", L"Vellmarsh");
    }
    // The closing slash is part of the answer: callers append a file name to it directly.
    EXPECT_EQ(os::toUtf8(folder), (home / "Brindlemoor" / "Vellmarsh").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(home / "Brindlemoor" / "Vellmarsh"));
    std::filesystem::remove_all(home);
}

TEST(OsExecutablePath, NamesThisTestProgram) {
    std::string exe = os::toUtf8(os::executablePath());
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    EXPECT_NE(exe.find("test_platform_os"), std::string::npos);
}

TEST(OsClock, IsSteady) {
    uint32_t before = os::milliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF8 to 12 gives 20.
    uint32_t elapsed = os::milliseconds() - before;
    // One millisecond of slack below, and no upper bound, since a busy machine may sleep much
    // longer.
    EXPECT_GE(elapsed, 19u);
}

TEST(OsCriticalSection, CanBeTakenAgainByItsOwner) {
    os::CriticalSection lock;
    lock.enter();
    lock.enter();
    bool otherGotIt = true;
    // The attempt needs a second thread, because the owner itself would be let in again.
    std::thread other([&] { otherGotIt = lock.tryEnter(); });
    other.join();
    EXPECT_FALSE(otherGotIt);
    lock.leave();
    lock.leave();
    std::thread later([&] {
        otherGotIt = lock.tryEnter();
        // The thread that took the lock must give it back before it ends, as nobody else owns it.
        if (otherGotIt) lock.leave();
    });
    later.join();
    EXPECT_TRUE(otherGotIt);
}

TEST(OsMessageBox, HeadlessGoesToStderrWithoutBlocking) {
    testing::internal::CaptureStderr();
    os::showMessageBox(L"Exception", L"something failed");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "Exception: something failed\n");
}

TEST(OsReadFile, ReadsRegularFilesWholeAndNothingElse) {
    auto folder = std::filesystem::temp_directory_path() / ("vek-os-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string text(70000, 'v');
    std::FILE* file = std::fopen((folder / "whole.txt").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

    std::vector<char> bytes;
    EXPECT_TRUE(os::readFile((folder / "whole.txt").wstring(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    // Neither a pipe without a writer nor a device may block or run on for ever.
    for (const char* other : {"missing.txt", "pipe", "", "/dev/zero"}) {
        // The empty name gives the folder itself, so a directory is among the refused paths.
        std::filesystem::path path = other[0] == '/' ? std::filesystem::path(other) : folder / other;
        EXPECT_FALSE(os::readFile(path.wstring(), bytes)) << other;
        // On the first pass bytes still holds the 70000 read above, so a failed read has to empty
        // it.
        EXPECT_TRUE(bytes.empty()) << other;
    }
    std::filesystem::remove_all(folder);
}

TEST(OsDiagnostic, IsOneLineOnStderr) {
    testing::internal::CaptureStderr();
    os::writeDiagnostic(L"The document \"caf\u00E9.xui\" is not loaded.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The document \"caf\xC3\xA9.xui\" is not loaded.\n");
}

}  // namespace
}  // namespace vek
