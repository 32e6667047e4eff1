/*
 * Carries out three archive commands and reports their failures as text on the error stream. The
 * dispatcher picks one by its first word and its argument count, then turns the command's bool
 * into an exit status. Packing first collects names and paths in a map, then feeds the files one
 * by one to a writer that produces the archive at the end. Listing reads the archive's directory
 * itself, while extraction goes through a mount.
 */
#include "vekArchiveTool.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "Exception.h"
#include "gfvfsArchiveFormat.h"
#include "gfvfsArchiveWriter.h"
#include "gfvfsMount.h"
#include "os.h"

namespace vek {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: vekarchive pack <archive> <folder>...\n"
    "       vekarchive list <archive>\n"
    "       vekarchive extract <archive> <entry> <file>\n";

// Replaces the contents of bytes, so one buffer can serve file after file. An empty file succeeds
// and leaves the vector empty.
bool readFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Closes a C file on every way out of a function. unique_ptr does not call it for a null pointer,
// so a failed fopen needs no special handling.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int vekArchiveTool::run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    // Without arguments the command is empty, matches no branch and ends in the usage text with
    // status 2.
    const std::string command = arguments.empty() ? std::string() : arguments[0];
    bool done = false;
    if (command == "pack" && arguments.size() >= 3)
        done = pack(arguments[1], std::vector<std::string>(arguments.begin() + 2, arguments.end()), errors);
    else if (command == "list" && arguments.size() == 2)
        done = list(arguments[1], out, errors);
    else if (command == "extract" && arguments.size() == 4)
        done = extract(arguments[1], arguments[2], arguments[3], errors);
    else {
        errors << kUsage;
        return 2;
    }
    return done ? 0 : 1;
}

bool vekArchiveTool::pack(const std::string& archive, const std::vector<std::string>& folders, std::ostream& errors) {
    // Keyed like the reader finds entries, so that names differing only in case cannot collide.
    std::map<std::wstring, std::pair<std::wstring, fs::path>> files;
    for (const auto& folder : folders) {
        std::error_code error;
        // With an error_code, a missing path answers false here instead of throwing.
        if (!fs::is_directory(folder, error)) {
            errors << "not a folder: " << folder << "\n";
            return false;
        }
        for (const auto& item : fs::recursive_directory_iterator(folder, error)) {
            // Placeholders such as ".keep" keep empty folders in version control only.
            if (!item.is_regular_file() || item.path().filename().string().starts_with(".")) continue;
            // Names are relative to their folder, so "data/gfx/a.png" packed from "data" becomes
            // "gfx/a.png".
            std::wstring name = os::fromUtf8(fs::relative(item.path(), folder).generic_string());
            // Assignment replaces both name and path, so the later folder also decides the
            // spelling. The map's key order, not the order of the directory walk, is the order in
            // which entries reach the writer.
            files[gfvfsArchiveFormat::lookupKey(name)] = {name, item.path()};
        }
        // An iterator that could not be opened equals the end, so the loop is skipped and the
        // failure shows up here.
        if (error) {
            errors << "cannot read folder " << folder << ": " << error.message() << "\n";
            return false;
        }
    }
    gfvfsArchiveWriter writer;
    std::vector<uint8_t> bytes;
    for (const auto& [key, file] : files) {
        if (!readFile(file.second, bytes)) {
            errors << "cannot read " << file.second << "\n";
            return false;
        }
        writer.add(file.first, bytes);
    }
    if (!writer.write(archive)) {
        errors << "cannot write " << archive << "\n";
        return false;
    }
    return true;
}

bool vekArchiveTool::list(const std::string& archive, std::ostream& out, std::ostream& errors) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(archive.c_str(), "rb"));
    std::error_code error;
    // A failed size query sets the error instead of throwing, and is reported together with a
    // failed open.
    auto size = fs::file_size(archive, error);
    if (!file || error) {
        errors << "cannot open " << archive << "\n";
        return false;
    }
    std::vector<gfvfsArchiveEntry> entries;
    gfvfsArchiveFormat::readDirectory(file.get(), size, entries);
    for (const auto& entry : entries)
        out << os::toUtf8(entry.name) << '\t' << entry.originalSize << '\t' << entry.storedSize << '\t'
            << (entry.isCompressed() ? "zlib" : "raw") << '\n';
    return true;
}

bool vekArchiveTool::extract(const std::string& archive, const std::string& entry, const std::string& target,
                             std::ostream& errors) {
    auto mount = gfvfsMount::createArchive(L"archive", os::fromUtf8(archive));
    std::unique_ptr<gfvfsFile> file;
    try {
        file = mount->open(os::fromUtf8(entry), "rb");
    } catch (const Exception& failure) {
        errors << os::toUtf8(failure.toString()) << "\n";
        return false;
    }
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file->data.get()), file->size);
    // Closing flushes the buffer, so a full disk is noticed by the check below. A target that
    // could not be opened ends there too, since writing to a failed stream does nothing.
    out.close();
    if (!out) {
        errors << "cannot write " << target << "\n";
        return false;
    }
    return true;
}

}  // namespace vek
