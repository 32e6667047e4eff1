// One mount point of the virtual file system: a folder of plain files or one packed archive.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "gfvfsFile.h"

namespace vek {

enum gfvfsMountKind { gfvfsDirectoryMount = 1, gfvfsArchiveMount = 2 };

class gfvfsMount {
public:
    struct Entry {
        uint64_t offset;  // absolute position in the archive file
        uint32_t originalSize;
        uint32_t storedSize;
    };

    // folder: where the mount's paths are resolved (with or without a trailing "/").
    static std::unique_ptr<gfvfsMount> createDirectory(const std::wstring& name, const std::wstring& folder);
    // A missing or damaged archive gives a mount with the entries that are sound, or none.
    static std::unique_ptr<gfvfsMount> createArchive(const std::wstring& name, const std::wstring& archivePath);

    gfvfsMount(const gfvfsMount&) = delete;
    gfvfsMount& operator=(const gfvfsMount&) = delete;
    ~gfvfsMount();

    // Null when a disk file cannot be opened or the path leaves the folder; a missing archive
    // entry raises IOException, a corrupt one too.
    std::unique_ptr<gfvfsFile> open(const std::wstring& path, const char* mode) const;

    // Closes the archive and forgets the entries.
    void close();

    int getKind() const { return kind; }
    const std::wstring& getName() const { return name; }
    const std::wstring& getFolder() const { return folder; }
    const std::unordered_map<std::wstring, Entry>& getEntries() const { return entries; }

    // The file a directory-mount path names, or empty when it is absolute or climbs out with "..".
    static std::wstring resolveInside(const std::wstring& folder, const std::wstring& path);

private:
    gfvfsMount(int kind, std::wstring name) : kind(kind), name(std::move(name)) {}

    std::unique_ptr<gfvfsFile> openDiskFile(const std::wstring& path, const char* mode) const;
    std::unique_ptr<gfvfsFile> openEntry(const std::wstring& path) const;
    std::unique_ptr<uint8_t[]> readStored(const Entry& entry, const std::wstring& path, int allocationLine) const;

    int kind;
    std::wstring name;
    std::wstring folder;
    uint64_t dataStart = 0;
    std::unordered_map<std::wstring, Entry> entries;
    std::FILE* archive = nullptr;
};

}  // namespace vek
