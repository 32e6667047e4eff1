// fontsheet: renders a TrueType font into a one-row glyph strip and its metrics document.
//   fontsheet --font <file.ttf> --size <pixels> --id <font id> --png <out.png> --xml <out.xml>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#include "FontSheetDocument.h"
#include "FontSheetPng.h"
#include "FontSheetRenderer.h"

namespace {

// Status 2 marks a wrong command line, while a failed run returns 1.
int usage() {
    std::fprintf(stderr,
                 "usage: fontsheet --font <file.ttf> --size <pixels> --id <font id> "
                 "--png <out.png> --xml <out.xml>\n");
    return 2;
}

// Cuts at the last "/", so "out/a.png" gives "a.png"; a path without one is returned whole.
std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    // Reads names and values in pairs, and a repeated option keeps its last value. A final name
    // without a value is skipped, so if it was required the check below reports it as missing.
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    for (const char* required : {"--font", "--size", "--id", "--png", "--xml"})
        if (!options.count(required)) return usage();
    // Text that is not a number becomes 0, which render() refuses with an exception caught below.
    int size = std::atoi(options["--size"].c_str());
    try {
        vek::FontSheetRenderer renderer;
        vek::FontSheet sheet =
            renderer.render(options["--font"], size, vek::FontSheetRenderer::defaultCharacters());
        std::string error;
        // The picture is written first, so when it fails no metrics document is written for it.
        if (!vek::FontSheetPng::write(options["--png"], sheet, error)) {
            std::fprintf(stderr, "fontsheet: %s: %s\n", options["--png"].c_str(), error.c_str());
            return 1;
        }
        // Only base names go into the description, so the document does not depend on the folders
        // used.
        std::string description = "Metrics of the glyph strip " + baseName(options["--png"]) +
                                  ": " + baseName(options["--font"]) + " at " +
                                  std::to_string(size) + " px, made by fontsheet";
        if (!vek::FontSheetDocument::write(options["--xml"], sheet, options["--id"], description)) {
            std::fprintf(stderr, "fontsheet: cannot write %s\n", options["--xml"].c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        // Font errors thrown by render() end here, and their text becomes the message.
        std::fprintf(stderr, "fontsheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
