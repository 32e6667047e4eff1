/*
 * Builds kerning pairs; the default one joins two spaces with value 0.
 */
#include "xuiKern.h"

namespace vek {

xuiKern::xuiKern() : xuiNode(xuiKindKern) {}

xuiKern::xuiKern(wchar_t first, wchar_t second, float value)
    : xuiNode(xuiKindKern), value(value), first(first), second(second) {}

}  // namespace vek
