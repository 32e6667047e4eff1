// Problems with the game's content that the program goes on from (a picture that cannot be
// used, a file a document includes that is missing): each is written to the error stream once
// a run, however often the content that has it is loaded or drawn.
#pragma once

#include <string>

namespace vek {

// Writes the line unless this run has written the same line before.
void reportProblemOnce(const std::wstring& text);

}  // namespace vek
