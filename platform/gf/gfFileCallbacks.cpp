/*
 * Moves whole files between memory and the program's own file functions; both directions check
 * that the functions they need are set, and close each handle they open.
 */
#include "gfFileCallbacks.h"

namespace vek {

namespace {

// No picture the game ships comes near this; a larger file is refused rather than read.
constexpr size_t kMaxFileBytes = 256u << 20;
constexpr long kChunkBytes = 64 * 1024;

}  // namespace

bool gfFileCallbacks::readAll(const wchar_t* name, std::vector<uint8_t>& bytes) const {
    bytes.clear();
    if (!canRead() || !name) return false;
    void* handle = open(name, "rb");
    if (!handle) return false;
    bool ok = true;
    for (;;) {
        size_t used = bytes.size();
        // Tested before growing, so the buffer never exceeds the limit.
        if (used + kChunkBytes > kMaxFileBytes) {
            ok = false;
            break;
        }
        bytes.resize(used + kChunkBytes);
        long got = read(bytes.data() + used, 1, kChunkBytes, handle);
        // An impossible count is treated as the end of the file; what was read before it is kept.
        if (got < 0 || got > kChunkBytes) got = 0;
        bytes.resize(used + static_cast<size_t>(got));
        if (got == 0) break;
    }
    close(handle);
    return ok;
}

bool gfFileCallbacks::writeAll(const wchar_t* name, const std::vector<uint8_t>& bytes) const {
    if (!canWrite() || !name) return false;
    void* handle = open(name, "wb");
    if (!handle) return false;
    long size = static_cast<long>(bytes.size());
    // With an item size of 1 the result counts bytes, so a short write shows.
    bool ok = size == 0 || write(bytes.data(), 1, size, handle) == size;
    // Closing comes first in the expression, so it happens even after a failed write.
    return close(handle) == 0 && ok;
}

}  // namespace vek
