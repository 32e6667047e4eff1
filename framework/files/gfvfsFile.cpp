/*
 * Gives disk files and in-memory archive entries one set of stream operations, chosen by kind.
 * Disk calls go to the C runtime, while memory calls move position within 0 to size. The object
 * owns its FILE or buffer, and the destructor releases whatever close has not.
 */
#include "gfvfsFile.h"

#include <cstring>

namespace vek {

gfvfsFile::~gfvfsFile() { close(); }

long gfvfsFile::read(void* buffer, long elementSize, long count) {
    if (!buffer || elementSize <= 0 || count <= 0) return 0;
    if (kind == gfvfsDiskFile)
        return file ? static_cast<long>(std::fread(buffer, static_cast<size_t>(elementSize), static_cast<size_t>(count), file)) : 0;
    if (!data || position >= size) return 0;
    // Only whole elements are delivered: with 10 bytes left and elements of 4, two are copied and
    // position advances by 8.
    long whole = (size - position) / elementSize;
    if (count > whole) count = whole;
    if (count == 0) return 0;
    std::memcpy(buffer, data.get() + position, static_cast<size_t>(count * elementSize));
    position += count * elementSize;
    return count;
}

long gfvfsFile::write(const void* buffer, long elementSize, long count) {
    if (kind != gfvfsDiskFile || !file || !buffer || elementSize <= 0 || count <= 0) return 0;
    return static_cast<long>(std::fwrite(buffer, static_cast<size_t>(elementSize), static_cast<size_t>(count), file));
}

int gfvfsFile::seek(long offset, int origin) {
    if (kind == gfvfsDiskFile) return file && std::fseek(file, offset, origin) == 0 ? 0 : 1;
    if (!data || size <= 0) return 1;
    // With size 100 and position 40, SEEK_CUR by -50 lands on 0 and by 70 on 100.
    long base = 0;
    switch (origin) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = position; break;
        case SEEK_END: base = size; break;
        default: return 1;
    }
    // Clamp before adding so that extreme offsets cannot overflow.
    if (offset < -base) position = 0;
    else if (offset > size - base) position = size;
    else position = base + offset;
    return 0;
}

long gfvfsFile::tell() const {
    if (kind == gfvfsDiskFile) return file ? std::ftell(file) : -1;
    return position;
}

// A memory file is at its end once position reaches size; a disk file only after a read has run
// into the end.
bool gfvfsFile::eof() const {
    if (kind == gfvfsDiskFile) return !file || std::feof(file) != 0;
    return !data || position >= size;
}

// Clearing every field makes a second close harmless, answering 0.
int gfvfsFile::close() {
    int result = 0;
    if (file) result = std::fclose(file);
    file = nullptr;
    data.reset();
    size = 0;
    position = 0;
    return result;
}

}  // namespace vek
