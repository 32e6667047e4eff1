/*
 * Both setters store one flag per button and ignore an index outside the arrays.
 */
#include "vekPda.h"

namespace vek {

void vekPda::enableButton(int index, bool enable) {
    if (index >= 0 && index < kButtonCount) enabled[index] = enable;
}

void vekPda::showButton(int index, bool show) {
    if (index >= 0 && index < kButtonCount) shown[index] = show;
}

}  // namespace vek
