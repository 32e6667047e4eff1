#include "xuiAudioFile.h"

#include "Exception.h"
#include "gfvfs.h"

namespace vek {

xuiAudioFile::~xuiAudioFile() { close(); }

bool xuiAudioFile::open(const std::wstring& path) {
    close();
    // A file of a directory mount would never be played: it is not even opened.
    const gfvfsMount* mount = gfvfsMountOf(path);
    if (!mount || mount->getKind() != gfvfsArchiveMount) return false;
    try {
        file = gfvfsOpenFile(path, "rb");
    } catch (const Exception&) {
        // A missing or damaged archive entry: the sound stays empty, as for a missing file.
        file = nullptr;
    }
    return file != nullptr;
}

void xuiAudioFile::close() {
    if (file) gfvfsClose(file);
    file = nullptr;
}

const void* xuiAudioFile::memoryData() const {
    return file && file->kind == gfvfsMemoryFile && file->size > 0 ? file->data.get() : nullptr;
}

size_t xuiAudioFile::memorySize() const {
    return memoryData() ? static_cast<size_t>(file->size) : 0;
}

}  // namespace vek
