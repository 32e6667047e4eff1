// Builds a content archive: entries are collected in memory and written in one go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfvfsArchiveFormat.h"

namespace vek {

class gfvfsArchiveWriter {
public:
    // Adds an entry; it is stored compressed only when that makes it smaller.
    void add(const std::wstring& name, const std::vector<uint8_t>& bytes);

    // Writes the archive; false when the file cannot be written whole.
    bool write(const std::string& path) const;

    const std::vector<gfvfsArchiveEntry>& getEntries() const { return entries; }

private:
    std::vector<gfvfsArchiveEntry> entries;
    std::vector<std::vector<uint8_t>> stored;
    uint64_t dataBytes = 0;
};

}  // namespace vek
