// The reasons a level cannot be played as its file is written, gathered while a game sets it
// up and reported by the application together with the file's name.
#pragma once

#include <string>
#include <vector>

namespace vek {

class vekLevelProblems {
public:
    void add(std::wstring reason) { reasons.push_back(std::move(reason)); }
    void clear() { reasons.clear(); }
    bool empty() const { return reasons.empty(); }
    const std::vector<std::wstring>& getReasons() const { return reasons; }
    bool mentions(const std::wstring& part) const;

    // Writes one line per reason, naming the file, to the error stream and forgets them; a
    // broken level must not stop the story, so nothing interrupts the player.
    void report(const std::wstring& file);

private:
    std::vector<std::wstring> reasons;
};

}  // namespace vek
