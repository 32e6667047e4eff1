#include "gfDesktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace vek {

namespace {

// A window manager's check window may be gone (a manager that crashed leaves its property on
// the root); asking about it then raises an X error, which must not end the program.
bool xErrorSeen = false;

int noteXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        xErrorSeen = false;
        previous_ = XSetErrorHandler(noteXError);
    }
    ~XErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    bool failed() {
        XSync(display_, False);
        return xErrorSeen;
    }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

// The values of a 32-bit list property (windows, atoms) of an X window; empty when it has none.
std::vector<unsigned long> listProperty(Display* display, Window window, const char* name, Atom type) {
    std::vector<unsigned long> values;
    Atom property = XInternAtom(display, name, True);
    if (property == None) return values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        actualType == type && format == 32 && data)
        values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return values;
}

// An EWMH window manager names a check window of its own on the root, which names itself again,
// and lists the window states it handles.
bool managerTakesFullscreen(Display* display, Window root) {
    XErrorTrap trap(display);
    std::vector<unsigned long> check = listProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1) return false;
    std::vector<unsigned long> again = listProperty(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (trap.failed() || again.size() != 1 || again[0] != check[0]) return false;
    Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (fullscreen == None) return false;
    for (unsigned long supported : listProperty(display, root, "_NET_SUPPORTED", XA_ATOM))
        if (supported == fullscreen) return true;
    return false;
}

}  // namespace

bool gfDesktop::grantsFullscreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return true;
    return managerTakesFullscreen(display, attributes.root);
}

}  // namespace vek
