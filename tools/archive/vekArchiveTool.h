// The archive tool's commands: pack folders into an archive, list it, extract one entry.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vek {

class vekArchiveTool {
public:
    // Runs one command line (without the program name); answers the exit status.
    static int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

    // Every file under the folders, named by its path inside its folder with "/" between
    // parts; a later folder's file replaces an earlier one of the same name.
    static bool pack(const std::string& archive, const std::vector<std::string>& folders, std::ostream& errors);
    static bool list(const std::string& archive, std::ostream& out, std::ostream& errors);
    static bool extract(const std::string& archive, const std::string& entry, const std::string& target,
                        std::ostream& errors);
};

}  // namespace vek
