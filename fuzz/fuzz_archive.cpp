// Mounts the input as an archive and reads every entry it lists, whole and by lines.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Exception.h"
#include "gfvfs.h"
#include "gfvfsMount.h"

namespace {

const std::string& scratchPath() {
    static const std::string path = "/tmp/vek-fuzz-archive-" + std::to_string(::getpid()) + ".z";
    return path;
}

void readEntry(const vek::gfvfsMount& mount, const std::wstring& name) {
    std::unique_ptr<vek::gfvfsFile> file;
    try {
        file = mount.open(name, "rb");
    } catch (const vek::Exception&) {
        return;  // corrupt entries are reported, which is all that is asked
    }
    if (!file) return;
    wchar_t line[vek::kGfvfsLineChars + 1];
    while (vek::gfvfsReadLine(file.get(), line)) {
    }
    file->seek(-3, SEEK_END);
    char buffer[7];
    file->read(buffer, 2, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* out = std::fopen(scratchPath().c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    auto mount = vek::gfvfsMount::createArchive(L"fuzz", std::wstring(scratchPath().begin(), scratchPath().end()));
    for (const auto& [name, entry] : mount->getEntries()) readEntry(*mount, name);
    return 0;
}
