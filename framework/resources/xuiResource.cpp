/*
 * Hands the kind chosen by the derived class to the control.
 */
#include "xuiResource.h"

namespace vek {

xuiResource::xuiResource(int kind) : xuiControl(kind) {}

}  // namespace vek
