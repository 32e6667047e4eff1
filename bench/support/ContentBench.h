// What the benchmarks that open the real content share: the game on its display library and
// archive, the processor time of this thread, a bare expat parse of a file's bytes, and a
// document's text without its pictures.
#pragma once

#include <expat.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gf.h"
#include "gfvfs.h"
#include "vekOstrel.h"
#include "xuiTexture.h"

namespace vek::bench {

// The game with its display, the archive as the default mount and the game data loaded.
inline void openGame(vekOstrel& app, const char* displayLibrary, const char* archive) {
    gfLoadLibrary(displayLibrary);
    gfInitialize("BESTPERF");
    app.display = gfSDLOpenDisplay(0, 0, 32, 0);
    app.screenTexture = new xuiTexture(nullptr);
    app.screenTexture->wrap(gfSDLGetRenderTarget());
    gfSDLSetRenderTarget(nullptr);
    gfvfsMountArchive(L"archive", std::filesystem::path(archive).wstring());
    gfvfsSetDefaultMount(L"archive");
    app.options.setDataFolder(std::filesystem::temp_directory_path().wstring() + L"/");
    app.loadGameData();
}

inline void closeGame(vekOstrel& app) {
    app.currentProfile = nullptr;
    app.shutdown();
    gfvfsUnmount(L"archive");
    gfUnloadLibrary();
}

// The processor time of this thread, so that other work on the machine counts on neither side.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace detail {
inline void XMLCALL countStart(void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); }
inline void XMLCALL ignoreEnd(void*, const XML_Char*) {}
inline void XMLCALL ignoreText(void*, const XML_Char*, int) {}
}  // namespace detail

// The bytes parsed by expat with handlers that do nothing but count the elements.
inline int bareExpatParse(const std::vector<char>& bytes) {
    int elements = 0;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &elements);
    XML_SetElementHandler(parser, detail::countStart, detail::ignoreEnd);
    XML_SetCharacterDataHandler(parser, detail::ignoreText);
    XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    return elements;
}

// The document without its lines that declare textures (one element a line, as the content
// writes them).
inline std::string withoutPictures(const std::vector<char>& bytes) {
    std::string document(bytes.begin(), bytes.end()), kept;
    for (size_t start = 0; start < document.size();) {
        size_t end = document.find('\n', start);
        if (end == std::string::npos) end = document.size();
        std::string line = document.substr(start, end - start);
        if (line.find("<texture ") == std::string::npos) kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

}  // namespace vek::bench
