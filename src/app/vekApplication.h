// The one application object: owns the display, the screen texture, the root document with the
// main document's screens, and the frame; the shell hands it every frame, input event and window
// reaction.
#pragma once

#include <cstdint>
#include <string>

#include "gf.h"
#include "xmlStringTable.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace vek {

class xuiDocument;
class xuiMusicPlayer;

class vekApplication {
public:
    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr const wchar_t* kStringsFile = L"strings.xml";
    static constexpr const wchar_t* kMainStringSection = L"main";
    static constexpr const wchar_t* kMainDocumentFile = L"envs.qde";
    // The track the music player starts with.
    static constexpr const wchar_t* kFirstTrack = L"menu";

    vekApplication() = default;
    vekApplication(const vekApplication&) = delete;
    vekApplication& operator=(const vekApplication&) = delete;
    virtual ~vekApplication();

    // The second start-up phase, once the display is open: the root document and the game data.
    virtual void initialize();
    virtual void shutdown();

    // One frame: update, collect the dirty rectangles, repaint only those, present.
    virtual void frameTick();
    // Input goes through the scene graph, last drawn first.
    virtual void routeInput(const xuiEvent& event);
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void setFullscreen(bool on);
    virtual void savePlayer(bool force) { (void)force; }

    // A document of the framework's element set, null when it cannot be read.
    xuiDocument* loadDocument(const std::wstring& file);

    int width = 800;
    int height = 600;
    bool quitRequested = false;
    bool fullscreen = false;
    gfDisplay* display = nullptr;
    xuiTexture* screenTexture = nullptr;  // wraps the display's render target; owned
    xuiDocument* rootDocument = nullptr;  // owned; holds the main document
    xuiDocument* mainDocument = nullptr;  // a child of the root document
    xuiMusicPlayer* musicPlayer = nullptr;
    xmlStringTable stringTable;
    float frameTime = 0;

private:
    void loadGameData();
    void measureFrameTime();

    uint32_t previousTicks = 0;
    bool ticking = false;
};

}  // namespace vek
