// The program's file operations, through which the library opens every file it names, so that a
// name may carry a mount before a colon.
#pragma once

#include <cstdint>
#include <vector>

#include "gfApi.h"

namespace vek {

struct gfFileCallbacks {
    gfOpenFn open = nullptr;
    gfSeekFn seek = nullptr;
    gfReadFn read = nullptr;
    gfWriteFn write = nullptr;
    gfCloseFn close = nullptr;

    bool canRead() const { return open && read && close; }
    bool canWrite() const { return open && write && close; }

    // The whole file, or false when it cannot be opened or is larger than we accept.
    bool readAll(const wchar_t* name, std::vector<uint8_t>& bytes) const;
    bool writeAll(const wchar_t* name, const std::vector<uint8_t>& bytes) const;
};

}  // namespace vek
