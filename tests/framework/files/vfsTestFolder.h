// A scratch folder for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vek::test {

class vfsTestFolder {
public:
    vfsTestFolder() {
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vekvfsXXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~vfsTestFolder() {
        // Passing an error code keeps remove_all from reporting failure by an exception, which
        // must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::wstring wide() const { return std::filesystem::path(path).wstring(); }
    void write(const std::string& name, const std::string& bytes) const {
        // Lets names such as "sub/inner.txt" be written without making the folder first.
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // at once.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::vector<uint8_t> read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        // These iterators skip no white space; a file that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string path;
};

inline std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace vek::test
