// Loading the display library, resolving its entries, and calls without it.
#include <gtest/gtest.h>

#include <string>

#include "Exception.h"
#include "gf.h"
#include "testPaths.h"

namespace vek::test {
namespace {

// Names a test library that lacks exactly this one entry, so loading has to fail there.
std::string libraryWithout(const char* entry) {
    return std::string(kTestLibraryFolder) + "/libgf_without_" + entry + ".so";
}

// Treats the function table as a plain array of pointers and gives the slot holding value, or -1.
int tableIndex(void* const* slots, void* value) {
    for (int i = 0; i < kGfEntryCount; ++i)
        if (slots[i] == value) return i;
    return -1;
}

class gfBindingTest : public ::testing::Test {
protected:
    // The table is shared by the whole process. Unloading must also work when nothing was loaded
    // or a test has already unloaded.
    void TearDown() override { gfUnloadLibrary(); }
};

TEST_F(gfBindingTest, MissingModuleRaisesAtItsLine) {
    try {
        gfLoadLibrary("/nonexistent/libgf.so");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.getMessage(), L"unable to load library");
        EXPECT_EQ(e.getLine(), 282);
    }
}

TEST_F(gfBindingTest, MissingEntryRaisesWithItsLineAndLeavesTheTablePartlyFilled) {
    const struct {
        const char* entry;
        int index;
    } cases[] = {{"SDLInitialize", 0}, {"gfSDLDrawGeometry", 21}, {"gfSDLRemoveTimer", 58}};
    for (const auto& c : cases) {
        try {
            gfLoadLibrary(libraryWithout(c.entry));
            ADD_FAILURE() << c.entry << ": no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.getMessage(), L"unable to obtain function pointer address");
            // Entries are resolved in table order and each failure reports its own line, four
            // apart from 42: index 21 gives 126 and index 58 gives 274.
            EXPECT_EQ(e.getLine(), 42 + 4 * c.index) << c.entry;
        }
        ASSERT_NE(gfFunctions(), nullptr);
        auto* slots = reinterpret_cast<void* const*>(gfFunctions());
        // Loading stops at the missing entry and keeps what it has, so the slots before it are
        // filled and the rest are null. For index 0 none is filled.
        for (int i = 0; i < kGfEntryCount; ++i)
            EXPECT_EQ(slots[i] != nullptr, i < c.index) << c.entry << " slot " << i;
        // Each pass loads a different library, so the partly filled table is dropped first.
        gfUnloadLibrary();
    }
}

TEST_F(gfBindingTest, RealLibraryResolvesEveryEntryInTableOrder) {
    gfLoadLibrary(kDisplayLibrary);
    auto* slots = reinterpret_cast<void* const*>(gfFunctions());
    for (int i = 0; i < kGfEntryCount; ++i) EXPECT_NE(slots[i], nullptr) << "slot " << i;
    // Ties named fields to their slot numbers, so a field added or moved ahead of them is noticed.
    EXPECT_EQ(tableIndex(slots, reinterpret_cast<void*>(gfFunctions()->gfSDLRemoveTimer)), 58);
    EXPECT_EQ(tableIndex(slots, reinterpret_cast<void*>(gfFunctions()->gfSDLGetTicks)), 55);
}

TEST_F(gfBindingTest, InitializeAcceptsOnlyTheKnownModes) {
    gfLoadLibrary(kDisplayLibrary);
    // Modes are compared with case, so "bestperf" is refused although "BESTPERF" is accepted.
    for (const char* refused : {"", "bestperf", "FAST"}) EXPECT_FALSE(gfInitialize(refused));
    EXPECT_FALSE(gfInitialize(nullptr));
    EXPECT_TRUE(gfInitialize("BESTCOMP"));
    EXPECT_TRUE(gfInitialize("BESTPERF"));
    EXPECT_LE(gfStartTicks(), gfSDLGetTicks());
}

TEST_F(gfBindingTest, CallsThroughAClearedTableAnswerNothing) {
    gfLoadLibrary(kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    // From here on there is no table. Each wrapper has to notice that and answer zero, null or
    // false instead of calling through it.
    gfUnloadLibrary();
    EXPECT_EQ(gfFunctions(), nullptr);
    EXPECT_EQ(gfSDLGetTicks(), 0u);
    EXPECT_EQ(gfSDLCreateTexture(4, 4, 32, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(gfSDLOpenDisplay(0, 0, 32, 0), nullptr);
    gfEvent e;
    EXPECT_EQ(gfSDLWaitEvent(&e), 0);
    EXPECT_EQ(gfSDLPollEvents(&e, 1, gfGetEvents, gfTick), 0);
    // Returns nothing to compare; coming back from the call is the whole check.
    gfSDLFreeTexture(nullptr);
    EXPECT_FALSE(gfInitialize("BESTPERF"));
}

}  // namespace
}  // namespace vek::test
