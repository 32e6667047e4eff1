/*
 * Runs the program from start-up to teardown around one event loop. runMainBody calls startUp and
 * then takeEvent until that answers false; teardown is a separate call for the owner of the shell.
 * A timer pushes the shared tick record into the display library's queue through postTick, and
 * takeEvent turns a tick into one application frame, while other events first go to the
 * application as input and then to actOn. The application object carries the shared state:
 * options, display, screen texture and the quit flag that ends the loop.
 */
#include "vekShell.h"

#include <utility>

#include "Exception.h"
#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "tamPath.h"
#include "vekApplication.h"
#include "vekProcessorException.h"
#include "vekVersion.h"
#include "xuiAudioSystem.h"
#include "xuiEvent.h"

namespace vek {

namespace {

// Window-system messages the loop reacts to.
constexpr int32_t kMessageActivate = 0x86;
constexpr int32_t kMessageSystemCommand = 0x112;
// Windows uses the low four bits of a system command's parameter itself, so actOn masks them off
// before comparing: 0xF032 & ~0xF gives 0xF030.
constexpr int32_t kSystemCommandMaximize = 0xF030;
constexpr int32_t kWindowIconId = 102;

// The one tick record, filled before the timer starts and never changed afterwards.
gfEvent tickEvent{};

}  // namespace

vekShell::vekShell(vekApplication& app, std::string libraryPath)
    : app(app), libraryPath(std::move(libraryPath)) {}

void vekShell::fillWindowClass(void*, gfWindowClass* record) {
    record->iconId = kWindowIconId;
    record->reserved = 0;
}

void vekShell::fillWindowSettings(void* context, gfWindowSettings* settings) {
    auto* application = static_cast<vekApplication*>(context);
    *settings = gfWindowSettings{};
    // openDisplay passes 0 for width and height; the window's real size comes from here, so the
    // application must know it before the display opens.
    settings->width = application->width;
    settings->height = application->height;
    settings->bitsPerPixel = 32;
    settings->mode = gfWindowed;
    settings->title = kProductName;
}

uint32_t vekShell::postTick(uint32_t, uint32_t interval) {
    gfSDLPushEvent(&tickEvent);
    return interval;
}

// Answers 0 when the loop ended or startUp answered false, and 1 only after an Exception, which is
// also the only case that shows the box.
int vekShell::runMainBody() {
    try {
        if (startUp())
            while (takeEvent()) {
            }
    } catch (const Exception& e) {
        os::showMessageBox(L"Exception", e.toString());
        return 1;  // a launcher or script must see that the game could not run
    }
    return 0;
}

bool vekShell::startUp() {
    app.options.productFolderName = os::fromUtf8(kProductName);
    installProcessorExceptionTranslator();
    gfLoadLibrary(libraryPath);
    if (!setUpFoldersAndMounts()) return false;
    // Read before the display and the audio start, because openDisplay uses the fullscreen option
    // and startAudio the two volumes.
    app.readConfig();
    app.loadOptions();
    if (!openDisplay()) return false;
    startAudio();
    app.initialize();
    tickEvent = gfEvent{};
    tickEvent.user.type = gfTick;
    tickEvent.user.code = 1;
    // The timer comes last, so no tick is queued before the application is initialized.
    timerId = gfSDLSetTimer(kTickIntervalMs, postTick, nullptr, 2);
    return true;
}

bool vekShell::setUpFoldersAndMounts() {
    std::wstring exe = os::executablePath();
    if (exe.empty()) return false;
    programFolder = tamPath::getDirectory(exe);
    // The mounts below use relative names, so the current directory must be the program's folder
    // wherever the program was started from.
    tamPath::setCurrentDirectory(programFolder);
    gfvfsMountDirectory(L"std");
    gfvfsMountArchive(L"archive", kArchiveName);
    gfvfsSetDefaultMount(L"archive");
    fileVersionText = kFileVersionText;
    app.programFolder = programFolder;
    app.fileVersionText = fileVersionText;
    app.options.versionText = kProductVersionText;
    return true;
}

bool vekShell::openDisplay() {
    gfSDLWINSetWindowClassCallback(fillWindowClass, nullptr);
    if (!gfInitialize("BESTPERF"))
        throw Exception(L"main.cpp", 198, L"unable to initialize display driver");
    gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
    gfSDLShowCursor(1);
    gfSDLWINSetOpenDisplayCallback(fillWindowSettings, &app);
    app.screenTexture = new xuiTexture(nullptr);
    app.display = gfSDLOpenDisplay(0, 0, 32, 0);
    if (!app.display) throw Exception(L"vekApplication.cpp", 494, L"unable to initialize display");
    app.screenTexture->wrap(gfSDLGetRenderTarget());
    gfSDLSetRenderTarget(nullptr);
    gfSDLShowDisplay(app.display, 1);
    gfSDLSetRenderTarget(nullptr);
    app.setFullscreen(app.options.fullscreen);
    return true;
}

// The default device, else no sound; nothing is reported either way.
void vekShell::startAudio() {
    xuiAudioSystem::start(app.options.musicVolume, app.options.soundVolume);
    audioStarted = true;
}

// The layer stops first: a slide-end notification still running may be waiting for the lock.
void vekShell::stopAudio() {
    xuiAudioSystem::stop();
    audioStarted = false;
}

bool vekShell::takeEvent() {
    if (!gfFunctions() || !gfFunctions()->gfSDLWaitEvent) return false;
    gfEvent event{};
    // The quit flag is looked at only after an event has arrived; the running timer supplies one
    // soon, so a quit set by the previous event ends the loop on the next call.
    if (!gfSDLWaitEvent(&event) || app.quitRequested) return false;
    if (event.type != gfTick) {
        xuiEvent input;
        xuiEvent::fromDisplayEvent(&input, &event);
        if (input.type != xuiNoEvent) app.routeInput(input);
    }
    // Ticks that piled up during a slow frame are dropped here, so three waiting ticks lead to one
    // frame and not three in a row.
    drainTicks();
    actOn(event);
    return true;
}

void vekShell::drainTicks() {
    gfEvent discarded[kDrainBatch];
    // Takes ticks only and leaves other events queued. With 25 waiting, the passes remove 10, 10
    // and 5, and the next one gets 0 and ends the loop.
    while (gfSDLPollEvents(discarded, kDrainBatch, gfGetEvents, gfTick) > 0) {
    }
}

void vekShell::actOn(const gfEvent& event) {
    switch (event.type) {
    case gfQuit:
        app.savePlayer(true);
        app.quitRequested = true;
        break;
    case gfSysWM:
        if (event.syswm.message == kMessageActivate) {
            if (event.syswm.param != 0)
                app.activate();
            else
                app.deactivate();
        } else if (event.syswm.message == kMessageSystemCommand &&
                   (event.syswm.param & ~0xF) == kSystemCommandMaximize) {
            app.setFullscreen(true);
        }
        break;
    case gfTick:
        app.frameTick();
        break;
    default:
        break;
    }
}

void vekShell::teardown() {
    if (tornDown) return;
    tornDown = true;
    // The timer goes first so that it pushes no more ticks while the application shuts down. The
    // library is unloaded last, since the steps before it still call into it.
    if (timerId) gfSDLRemoveTimer(timerId);
    timerId = 0;
    app.shutdown();
    delete app.screenTexture;
    app.screenTexture = nullptr;
    gfSDLShowCursor(0);
    if (audioStarted) stopAudio();
    for (const wchar_t* mount : {L"res", L"std", L"archive"}) gfvfsUnmount(mount);
    // The display library may stay in the process after this shell (a test program runs several):
    // it must not call back into an application that is gone.
    gfSDLWINSetWindowClassCallback(nullptr, nullptr);
    gfSDLWINSetOpenDisplayCallback(nullptr, nullptr);
    // Also after a failed load, which may leave the module open and the table partly filled.
    if (gfFunctions()) gfUnloadLibrary();
}

}  // namespace vek
