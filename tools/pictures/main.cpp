// The picture maker: reads a recipe table ("<file> <w> <h> <kind> <args...>" a line, "#" starts
// a comment line) and writes each picture as a PNG below the output folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PictureMaker.h"
#include "PngFile.h"

namespace {

// Folders named in a recipe's file name are created here, so the table can sort pictures into
// subfolders. A failed write becomes an exception, which main reports with the table line.
void savePng(const vek::tools::Picture& picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (!vek::tools::writeArgbPng(file.string(), picture.width, picture.height,
                                  picture.pixels.data(), error))
        throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

}  // namespace

// Returns 2 for wrong usage and 1 for a failure. The first bad line ends the run, and pictures
// already written stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vek_pictures <recipe table> <output folder>\n");
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::fprintf(stderr, "vek_pictures: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string line;
    int lineNumber = 0;
    try {
        while (std::getline(table, line)) {
            ++lineNumber;
            std::istringstream words(line);
            std::string file;
            // A blank line yields no word, and the short circuit then keeps file[0] from being
            // looked at.
            if (!(words >> file) || file[0] == '#') continue;
            int w = 0, h = 0;
            // A size that is not a number leaves the stream failed, so the loop below collects no
            // words and make gets an empty recipe.
            words >> w >> h;
            std::vector<std::string> recipe;
            for (std::string word; words >> word;) recipe.push_back(word);
            savePng(vek::tools::PictureMaker::make(w, h, recipe),
                    std::filesystem::path(argv[2]) / file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], lineNumber, e.what());
        return 1;
    }
    return 0;
}
