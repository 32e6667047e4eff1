// Random choices the mini-games share. The generator's float reaches 1.0 exactly at its largest
// draw, so an index scaled from it must be held below the count.
#pragma once

namespace vek {

// An index 0 .. count - 1 from a draw in [0, 1]; 0 for an empty count.
int indexForDraw(float draw, int count);
// The same from the next draw of the generator.
int randomIndex(int count);

}  // namespace vek
