// The window, its screen texture, full-screen switching, presenting and the mouse.
#include <SDL.h>

#include <cstring>

#include "gfLibraryFixture.h"
#include "scopedEnvironment.h"

namespace vek::test {
namespace {

using gfDisplayTest = gfLibraryTest;

// Opens the library's window through the fixture and checks what the program sees of it: the
// screen texture that serves as default render target, its reference count, mode switches, flips,
// the mouse and cursors. Tests that need a window call openWindow first, because the screen
// texture comes with it. The start test instead loads and initializes the library itself, since
// the environment has to be changed before that. Where the picture matters, it is drawn with
// fillRect and read back with pixel.
TEST(gfStartTest, WithNoDesktopToReachAndNoDriverAskedForTheLibraryDoesNotStart) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", std::nullopt), x11("DISPLAY", std::nullopt),
        wayland("WAYLAND_DISPLAY", std::nullopt);
    gfLoadLibrary(kDisplayLibrary);
    bool started = gfInitialize("BESTPERF");
    // A machine whose console SDL can draw on may start; what may never start is a driver
    // that shows nothing.
    const char* used = started ? SDL_GetCurrentVideoDriver() : nullptr;
    // A failed start leaves used null and passes as well; the null test also keeps strcmp from
    // being handed a null name.
    EXPECT_FALSE(used && (std::strcmp(used, "offscreen") == 0 || std::strcmp(used, "dummy") == 0)) << used;
    gfUnloadLibrary();
}

TEST_F(gfDisplayTest, OpensTheWindowTheSettingsAskForWithTheScreenAsTarget) {
    gfDisplay* display = openWindow();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(gfSDLGetActiveDisplay(), display);
    auto* window = static_cast<SDL_Window*>(gfSDLWINGetDisplayHWND(display));
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Vellmarsh");
    gfTexture* screen = gfSDLGetRenderTarget();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width, 800);
    EXPECT_EQ(screen->height, 600);
    EXPECT_EQ(screen->refCount, 1);
    EXPECT_EQ(gfSDLSetRenderTarget(nullptr), screen);
    EXPECT_EQ(gfSDLGetRenderTarget(), screen) << "null selects the screen";
    gfSDLShowDisplay(display, 1);
    fillRect(screen, 0, 0, 800, 600, 0x204080FF);
    EXPECT_EQ(gfSDLFlip(display), 1);
}

TEST_F(gfDisplayTest, WindowClassCallbackIsAskedBeforeOpening) {
    static bool asked = false;
    gfSDLWINSetWindowClassCallback([](void*, gfWindowClass* c) { asked = c != nullptr; }, nullptr);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_TRUE(asked);
}

TEST_F(gfDisplayTest, DisplayModeGivesANewScreenAndTheOldStaysWithItsHolder) {
    gfDisplay* display = openWindow();
    ASSERT_NE(display, nullptr);
    gfTexture* old = gfSDLGetRenderTarget();
    old->refCount++;  // the program's reference
    // One marked pixel: 0x112233FF is red, green, blue, alpha, so it reads back in ARGB as
    // 0xFF112233.
    fillRect(old, 10, 10, 1, 1, 0x112233FF);
    // The second switch starts from the full-screen texture, so the picture has to survive two
    // moves in a row. The reference held on old keeps its memory in use, so a new screen cannot
    // turn up at the same address.
    for (int mode : {gfFullscreen, gfWindowed}) {
        ASSERT_EQ(gfSDLDisplayMode(display, mode), 1);
        gfTexture* fresh = gfSDLGetRenderTarget();
        EXPECT_NE(fresh, old);
        EXPECT_EQ(fresh->width, 800);
        EXPECT_EQ(pixel(fresh, 10, 10), 0xFF112233u) << "the picture is kept";
        EXPECT_EQ(gfSDLFlip(display), 1);
    }
    // The count went from 1 to 2 above and is back at 1: the window has let go of the old screen
    // and only the program's reference is left.
    EXPECT_EQ(old->refCount, 1);
    EXPECT_EQ(pixel(old, 10, 10), 0xFF112233u);
    gfSDLFreeTexture(old);
    EXPECT_EQ(gfSDLDisplayMode(display, 7), 0);
    EXPECT_EQ(gfSDLDisplayMode(nullptr, gfFullscreen), 0);
}

TEST_F(gfDisplayTest, TheWindowKeepsItsOwnReferenceToTheScreen) {
    gfDisplay* display = openWindow();
    ASSERT_NE(display, nullptr);
    gfTexture* screen = gfSDLGetRenderTarget();
    gfSDLFreeTexture(screen);  // one free more than the program holds
    // Reading the count here is valid only because the window's reference keeps the texture alive
    // after the extra free.
    EXPECT_EQ(screen->refCount, 1);
    EXPECT_EQ(gfSDLFlip(display), 1);  // still presents what it owns
}

TEST_F(gfDisplayTest, MouseStaysInLogicalCoordinates) {
    gfDisplay* display = openWindow();
    ASSERT_NE(display, nullptr);
    gfSDLShowDisplay(display, 1);
    gfSDLMoveMouse(400, 300);
    // Both start at -1, so a call that writes nothing fails the range checks.
    int x = -1, y = -1;
    gfSDLGetMouseState(&x, &y);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 800);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 600);
}

TEST_F(gfDisplayTest, WithoutAWindowDisplayCallsAnswerNothing) {
    EXPECT_EQ(gfSDLGetActiveDisplay(), nullptr);
    EXPECT_EQ(gfSDLFlip(nullptr), 0);
    EXPECT_EQ(gfSDLWINGetDisplayHWND(nullptr), nullptr);
    int x = 5, y = 5;
    EXPECT_EQ(gfSDLGetMouseState(&x, &y), 0);
    EXPECT_EQ(x + y, 0);
}

TEST_F(gfDisplayTest, CursorsAreMadeSelectedAndFreed) {
    uint8_t data[32 * 4], mask[32 * 4];
    // At one bit per pixel a row of 32 takes 4 bytes, so 32 rows fill the 128 bytes of each array.
    std::memset(data, 0, sizeof data);
    std::memset(mask, 0xFF, sizeof mask);
    gfCursor* cursor = gfSDLCreateCursor(data, mask, 32, 32, 1, 1);
    ASSERT_NE(cursor, nullptr);
    gfSDLSetCursor(cursor);
    EXPECT_EQ(gfSDLGetCursor(), cursor);
    gfSDLFreeCursor(cursor);
    // Freeing the selected cursor also deselects it, so no pointer to freed memory is handed out.
    EXPECT_EQ(gfSDLGetCursor(), nullptr);
    EXPECT_EQ(gfSDLCreateCursor(data, mask, 32, 32, 40, 1), nullptr) << "hot spot outside";
    EXPECT_EQ(gfSDLCreateCursor(nullptr, mask, 32, 32, 1, 1), nullptr);
    gfSDLShowCursor(0);
    EXPECT_EQ(gfSDLIsCursorVisible(), 0);
    gfSDLShowCursor(1);
    EXPECT_EQ(gfSDLIsCursorVisible(), 1);
}

}  // namespace
}  // namespace vek::test
