// The five looks of a push button.
#pragma once

namespace vek {

enum xuiButtonState : int {
    xuiButtonNormal = 0,
    xuiButtonHover = 1,
    xuiButtonPushed = 2,
    xuiButtonHoverAlternate = 3,  // only documents put a button in this state
    xuiButtonDisabled = 4,
    xuiButtonStateCount = 5,
};

}  // namespace vek
