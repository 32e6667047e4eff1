/*
 * Loads the display library at run time and fills one table of function pointers that the wrappers
 * in gf.h call through. Load first, then initialise, and unload last. The table, module handle and
 * start ticks are shared by the whole process.
 */
#include "gf.h"

#include <dlfcn.h>

#include <cstring>

#include "Exception.h"
#include "gfvfs.h"
#include "os.h"

namespace vek {

namespace {

// Expands the same list as the table's fields, so index i names slot i.
const char* const kEntryNames[kGfEntryCount] = {
#define GF_ENTRY_NAME(name, result, params, args) #name,
    GF_ENTRY_POINTS(GF_ENTRY_NAME)
#undef GF_ENTRY_NAME
};

gfFunctionTable table;
gfFunctionTable* current = nullptr;
void* module = nullptr;
uint32_t startTicks = 0;

}  // namespace

gfFunctionTable* gfFunctions() { return current; }

uint32_t gfStartTicks() { return startTicks; }

std::string gfDefaultLibraryPath() {
    std::string exe = os::toUtf8(os::executablePath());
    // Without a slash, npos + 1 wraps to 0 and the result is plain "libgf.so".
    return exe.substr(0, exe.find_last_of('/') + 1) + "libgf.so";
}

void gfLoadLibrary(const std::string& modulePath) {
    std::memset(&table, 0, sizeof table);
    // Set before loading, so after a failure the unresolved entries are null and their wrappers
    // answer 0.
    current = &table;
    module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) throw Exception(L"gf.cpp", kGfLoadFailureLine, L"unable to load library");
    auto* slots = reinterpret_cast<void**>(&table);
    for (int i = 0; i < kGfEntryCount; ++i) {
        slots[i] = dlsym(module, kEntryNames[i]);
        if (!slots[i])
            throw Exception(L"gf.cpp", gfEntryLine(i), L"unable to obtain function pointer address");
    }
    gfSDLSetCallBacksForRWOps(gfvfsOpen, gfvfsSeek, gfvfsRead, gfvfsWrite, gfvfsClose);
}

bool gfInitialize(const char* mode) {
    // The ticks are recorded even when the mode is then refused.
    startTicks = gfSDLGetTicks();
    if (!mode || (std::strcmp(mode, "BESTPERF") != 0 && std::strcmp(mode, "BESTCOMP") != 0))
        return false;
    return SDLInitialize("") != 0;
}

void gfUnloadLibrary() {
    // Must run before dlclose, while the library's code is still mapped.
    SDLTerminate();
    if (module) dlclose(module);
    module = nullptr;
    std::memset(&table, 0, sizeof table);
    current = nullptr;
}

}  // namespace vek
