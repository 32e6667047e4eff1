#include "os.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace vek::os {

namespace {

// Makes one level only, so the parent must exist. A name already present counts as success, and a
// new folder is open to its owner alone.
bool makeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// Where no box can be shown (headless drivers, no display), the text goes to stderr only.
bool canShowBoxes() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return false;
    return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

// ---- Quit signals while a box is open ----
// A box holds the game thread until it is answered, and the display library shows it from a
// process of its own that it waits for. A quit signal (a Ctrl-C, a desktop's logout) ends the
// program then as it would otherwise, with status 0, and nothing is saved on the way out: the
// files stay as they were before the box.

volatile sig_atomic_t boxOpen = 0;
pid_t boxOwner = 0;

void endOnQuitSignal(int) { _exit(0); }

// In the box's process: it goes when the program goes, whatever ends the program.
void boxDiesWithTheProgram() {
    if (!boxOpen) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(0);  // the program ended before the line above
}

class QuitSignalsEndTheProgram {
public:
    QuitSignalsEndTheProgram() {
        static std::once_flag registered;
        std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, boxDiesWithTheProgram); });
        struct sigaction action {};
        action.sa_handler = endOnQuitSignal;
        sigemptyset(&action.sa_mask);
        boxOwner = getpid();
        boxOpen = 1;
        sigaction(SIGINT, &action, &previousInterrupt);
        sigaction(SIGTERM, &action, &previousTerminate);
    }
    ~QuitSignalsEndTheProgram() {
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
        boxOpen = 0;
    }
    QuitSignalsEndTheProgram(const QuitSignalsEndTheProgram&) = delete;
    QuitSignalsEndTheProgram& operator=(const QuitSignalsEndTheProgram&) = delete;

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

}  // namespace

// Takes each wchar_t as a whole code point. Surrogates and values above 0x10FFFF have no UTF-8
// form and become U+FFFD. For example U+00E9 takes the two-byte branch: 0xC0 | 3 = 0xC3, then 0x80
// | 0x29 = 0xA9.
std::string toUtf8(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        auto c = static_cast<uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring fromUtf8(const std::string& text) {
    std::wstring out;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks a continuation byte where a
        // character should start. The test below also catches a sequence cut off by the end of the
        // text, so the inner loop stays in range.
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes.
        uint32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Only the lead byte is skipped, so a good character after it survives: C3 41 gives U+FFFD
        // and then "A".
        if (!ok) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

std::wstring executablePath() {
    char buffer[4096];
    // readlink writes no terminating zero, so the string is built from the length it returns.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    return fromUtf8(std::string(buffer, static_cast<size_t>(length)));
}

std::wstring userDataFolder(const std::wstring& maker, const std::wstring& product) {
    std::string base;
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        // Each level is made in turn because makeFolder cannot create missing parents. With
        // HOME=/home/u, maker A and product B the result is /home/u/.local/share/A/B/.
        base = std::string(home) + "/.local";
        if (!makeFolder(base)) return {};
        base += "/share";
    } else {
        return {};
    }
    std::string path = base;
    if (!makeFolder(path)) return {};
    for (const std::wstring* part : {&maker, &product}) {
        path += "/" + toUtf8(*part);
        if (!makeFolder(path)) return {};
    }
    return fromUtf8(path + "/");
}

void showMessageBox(const std::wstring& title, const std::wstring& text) {
    std::string narrowTitle = toUtf8(title), narrowText = toUtf8(text);
    std::fprintf(stderr, "%s: %s\n", narrowTitle.c_str(), narrowText.c_str());
    if (canShowBoxes()) {
        QuitSignalsEndTheProgram whileOpen;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, narrowTitle.c_str(), narrowText.c_str(),
                                 nullptr);
    }
}

void writeDiagnostic(const std::wstring& text) { std::fprintf(stderr, "%s\n", toUtf8(text).c_str()); }

bool readFile(const std::wstring& path, std::vector<char>& bytes) {
    bytes.clear();
    // Not blocking: opening a pipe for reading would wait for a writer.
    int file = ::open(toUtf8(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return false;
    struct stat about {};
    // The type is checked on the opened descriptor, so it describes the very file that is read.
    bool read = ::fstat(file, &about) == 0 && S_ISREG(about.st_mode);
    if (read) {
        bytes.resize(static_cast<size_t>(about.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            // One read may deliver less than asked, so the loop goes on until the size is reached;
            // an interrupted call is simply repeated.
            ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        // A file that shrank meanwhile ends early and counts as a failure. An empty file succeeds
        // with no bytes.
        read = done == bytes.size();
    }
    ::close(file);
    if (!read) bytes.clear();
    return read;
}

// Later library calls may overwrite errno, so ask straight after the failure.
int lastError() { return errno; }

std::wstring systemErrorText(int code) { return errorText(code); }

std::wstring errorText(int errorNumber) {
    char buffer[256];
    // The GNU strerror_r answers a pointer that may or may not be the buffer.
    const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
    return fromUtf8(text ? text : "");
}

std::wstring compactPath(const std::wstring& path, size_t maxChars) {
    static const std::wstring ellipsis = L"...";
    if (path.size() <= maxChars) return path;
    // With no room for more than the dots, only dots are given: a limit of 2 answers "..".
    if (maxChars <= ellipsis.size()) return ellipsis.substr(0, maxChars);
    // Keep the file name whole where it fits, shortening the folders before it.
    size_t separator = path.find_last_of(L"/\\");
    std::wstring name = separator == std::wstring::npos ? std::wstring() : path.substr(separator);
    // The name keeps its separator. "/home/user/saves/a.dat" cut to 16 has 7 characters left for
    // folders: "/home/u.../a.dat".
    if (!name.empty() && name.size() + ellipsis.size() < maxChars)
        return path.substr(0, maxChars - ellipsis.size() - name.size()) + ellipsis + name;
    // Without a separator, or with too long a name, the end of the path is kept:
    // "verylongfilename.txt" cut to 10 gives "...ame.txt".
    return ellipsis + path.substr(path.size() - (maxChars - ellipsis.size()));
}

uint32_t milliseconds() {
    using namespace std::chrono;
    auto now = duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch());
    // Wraps after about 49.7 days. Unsigned subtraction still gives the right span across the
    // wrap: 5 - 4294967290 = 11.
    return static_cast<uint32_t>(now.count());
}

}  // namespace vek::os
