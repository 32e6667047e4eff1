// Flipping uploads only what changed in the screen texture and shows nothing new when nothing
// changed, until the window needs painting again. Read back from the window's own surface,
// which the library paints where no graphics hardware draws (as on the dummy driver).
#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "gfLibraryFixture.h"

namespace vek::test {
namespace {

constexpr uint32_t kBlue = 0x2040A0, kGreen = 0x20A040, kRed = 0xC02020, kMarker = 0xFF00FF;

class gfPresentTest : public gfLibraryTest {
public:
    void SetUp() override {
        gfLibraryTest::SetUp();
        display = openWindow();
        ASSERT_NE(display, nullptr);
        gfSDLShowDisplay(display, 1);
        window = static_cast<SDL_Window*>(gfSDLWINGetDisplayHWND(display));
        screen = gfSDLGetRenderTarget();
        fillRect(screen, 0, 0, 800, 600, kBlue << 8 | 0xFF);
        ASSERT_EQ(gfSDLFlip(display), 1);
        ASSERT_NE(SDL_GetWindowSurface(window), nullptr);
        ASSERT_EQ(shown(100, 100), kBlue) << "the window shows the picture";
    }

    // What the window shows at (x, y), as 0xRRGGBB.
    uint32_t shown(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
        uint8_t r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
    }
    // Paints the window itself, behind the library's back.
    void scribble(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        reinterpret_cast<uint32_t*>(row)[x] = SDL_MapRGB(surface->format, 0xFF, 0x00, 0xFF);
    }
    void windowEvent(uint8_t what) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&event);
        gfEvent taken[16];
        while (gfSDLPollEvents(taken, 16, gfGetEvents, gfNoEvent) > 0) {
        }
    }

    gfDisplay* display = nullptr;
    SDL_Window* window = nullptr;
    gfTexture* screen = nullptr;
};

TEST_F(gfPresentTest, NothingDrawnShowsNothingNew) {
    scribble(5, 5);
    EXPECT_EQ(gfSDLFlip(display), 1);
    EXPECT_EQ(shown(5, 5), kMarker) << "no present without a change";
}

TEST_F(gfPresentTest, OnlyTheChangedPartIsUploaded) {
    pixel(screen, 700, 500) = 0xFF000000u | kRed;  // written behind the library's back
    fillRect(screen, 10, 10, 20, 20, kGreen << 8 | 0xFF);
    scribble(5, 5);
    EXPECT_EQ(gfSDLFlip(display), 1);
    EXPECT_EQ(shown(15, 15), kGreen);
    EXPECT_EQ(shown(700, 500), kBlue) << "outside what was drawn nothing is uploaded";
    // The window's surface keeps its picture: only what changed is copied.
    EXPECT_EQ(shown(5, 5), kMarker);

    // Locking says the program writes pixels itself: everything goes up.
    ASSERT_EQ(gfSDLLockTexture(screen), 0);
    gfSDLUnlockTexture(screen);
    EXPECT_EQ(gfSDLFlip(display), 1);
    EXPECT_EQ(shown(700, 500), kRed);
}

TEST_F(gfPresentTest, ManyChangesFarApartAllReachTheWindow) {
    for (int i = 0; i < 40; ++i) fillRect(screen, (i * 97) % 780, (i * 61) % 580, 8, 8, kGreen << 8 | 0xFF);
    EXPECT_EQ(gfSDLFlip(display), 1);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(shown((i * 97) % 780 + 4, (i * 61) % 580 + 4), kGreen) << i;
}

TEST_F(gfPresentTest, AnExposedWindowIsPaintedAgain) {
    for (uint8_t what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        scribble(5, 5);
        windowEvent(what);
        EXPECT_EQ(gfSDLFlip(display), 1);
        EXPECT_EQ(shown(5, 5), kBlue) << int(what);
        scribble(5, 5);
        EXPECT_EQ(gfSDLFlip(display), 1);
        EXPECT_EQ(shown(5, 5), kMarker) << "once only, " << int(what);
    }
}

TEST_F(gfPresentTest, SwitchingModesShowsTheWholePictureAgain) {
    for (int mode : {gfFullscreen, gfWindowed}) ASSERT_EQ(gfSDLDisplayMode(display, mode), 1);
    screen = gfSDLGetRenderTarget();
    EXPECT_EQ(pixel(screen, 100, 100), 0xFF000000u | kBlue);
    scribble(100, 100);
    EXPECT_EQ(gfSDLFlip(display), 1);
    EXPECT_EQ(shown(100, 100), kBlue);
}

// In each mode the picture and the mouse agree with the window SDL really has: a spot drawn at
// a logical point shows where the window maps that point, and the mouse there reads it back.
// Leaving full screen gives the window the picture's own size again.
TEST_F(gfPresentTest, EachModeMapsThePictureAndTheMouseToTheWindow) {
    struct Case {
        int mode;
        bool pictureSized;  // the window is exactly 800 x 600
    };
    for (Case c : {Case{gfFullscreen, false}, Case{gfWindowed, true}}) {
        gfSDLDisplayMode(display, c.mode);
        screen = gfSDLGetRenderTarget();
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (c.pictureSized) {
            EXPECT_EQ(w, 800) << c.mode;
            EXPECT_EQ(h, 600) << c.mode;
        }
        const double scale = std::min(w / 800.0, h / 600.0);
        const int left = static_cast<int>((w - 800 * scale) / 2), top = static_cast<int>((h - 600 * scale) / 2);
        for (auto [x, y] : {std::pair{40, 30}, std::pair{400, 300}, std::pair{760, 570}}) {
            fillRect(screen, x - 4, y - 4, 9, 9, kRed << 8 | 0xFF);
            ASSERT_EQ(gfSDLFlip(display), 1);
            const int wx = left + static_cast<int>(x * scale), wy = top + static_cast<int>(y * scale);
            EXPECT_EQ(shown(wx, wy), kRed) << c.mode << " at " << x << "," << y;
            SDL_WarpMouseInWindow(window, wx, wy);
            gfEvent taken[16];
            while (gfSDLPollEvents(taken, 16, gfGetEvents, gfNoEvent) > 0) {
            }
            int mx = -1, my = -1;
            gfSDLGetMouseState(&mx, &my);
            EXPECT_NEAR(mx, x, 1) << c.mode;
            EXPECT_NEAR(my, y, 1) << c.mode;
            SDL_Event press{};
            press.type = SDL_MOUSEBUTTONDOWN;
            press.button.windowID = SDL_GetWindowID(window);
            press.button.button = SDL_BUTTON_LEFT;
            press.button.state = SDL_PRESSED;
            press.button.x = wx;
            press.button.y = wy;
            SDL_PushEvent(&press);
            ASSERT_EQ(gfSDLPollEvents(taken, 16, gfGetEvents, gfNoEvent), 1);
            EXPECT_EQ(taken[0].type, gfMouseButtonDown);
            EXPECT_NEAR(taken[0].button.x, x, 1) << c.mode << " a click's point";
            EXPECT_NEAR(taken[0].button.y, y, 1) << c.mode << " a click's point";
            fillRect(screen, x - 4, y - 4, 9, 9, kBlue << 8 | 0xFF);
        }
    }
}

// In a scaled window each present paints only around what changed; together those paintings
// must show what painting the whole picture shows, with no seams or stale edges.
TEST_F(gfPresentTest, AScaledWindowPaintedPieceByPieceShowsWhatAWholePaintingShows) {
    ASSERT_EQ(gfSDLDisplayMode(display, gfFullscreen), 1);
    screen = gfSDLGetRenderTarget();
    ASSERT_EQ(gfSDLFlip(display), 1);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface->w, 800) << "the window is scaled";
    for (int i = 0; i < 12; ++i) {
        fillRect(screen, (i * 67) % 780, (i * 53) % 580, 3 + i, 2 + 2 * i, (kGreen + i * 0x0F0301u) << 8 | 0xFF);
        fillRect(screen, 799 - i, 599 - i, 1, 1, kMarker << 8 | 0xFF);  // at the picture's edge
        ASSERT_EQ(gfSDLFlip(display), 1);
    }
    std::vector<uint32_t> pieceByPiece;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) pieceByPiece.push_back(shown(x, y));
    windowEvent(SDL_WINDOWEVENT_EXPOSED);  // painted whole
    ASSERT_EQ(gfSDLFlip(display), 1);
    size_t differing = 0;
    for (int y = 0, i = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x, ++i) differing += shown(x, y) != pieceByPiece[i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace vek::test
