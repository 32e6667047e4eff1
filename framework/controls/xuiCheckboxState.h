// The four looks of a check box: off or on, each with and without the pointer over it.
#pragma once

namespace vek {

enum xuiCheckboxState : int {
    xuiCheckboxOff = 0,
    xuiCheckboxOffHover = 1,
    xuiCheckboxOnHover = 2,
    xuiCheckboxOn = 3,
    xuiCheckboxStateCount = 4,
};

}  // namespace vek
