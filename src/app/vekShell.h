// The program shell: start-up in order, the event loop that turns display-library events into
// frames, input and window reactions, and the teardown that undoes what start-up made.
#pragma once

#include <cstdint>
#include <string>

#include "gfApi.h"

namespace vek {

class vekApplication;

class vekShell {
public:
    // The product's name and the window title.
    static constexpr const char* kProductName = "Vellmarsh";
    // The content archive beside the program.
    static constexpr const wchar_t* kArchiveName = L"Vellmarsh.z";
    static constexpr int kTickIntervalMs = 33;
    static constexpr int kDrainBatch = 10;

    vekShell(vekApplication& app, std::string libraryPath);

    // Start-up, loop; reports an escaping Exception in a box titled "Exception". Answers 0.
    int runMainBody();

    // Undoes start-up in order, skipping what was never made; safe to call twice.
    void teardown();

    // One event of the loop; answers false when the loop should end.
    bool takeEvent();

    const std::wstring& getFileVersionText() const { return fileVersionText; }
    const std::wstring& getProgramFolder() const { return programFolder; }
    int getTimerId() const { return timerId; }

    // The window-class, open-display and tick callbacks handed to the display library.
    static void fillWindowClass(void* unused, gfWindowClass* record);
    static void fillWindowSettings(void* context, gfWindowSettings* settings);
    static uint32_t postTick(uint32_t param, uint32_t interval);

private:
    bool startUp();
    bool setUpFoldersAndMounts();
    bool openDisplay();
    void startAudio();
    void stopAudio();
    void drainTicks();
    void actOn(const gfEvent& event);

    vekApplication& app;
    std::string libraryPath;
    std::wstring programFolder;
    std::wstring fileVersionText;
    int timerId = 0;
    bool audioStarted = false;
    bool tornDown = false;
};

}  // namespace vek
