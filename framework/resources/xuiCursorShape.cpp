/*
 * Tags the node with its kind; name and texture start empty.
 */
#include "xuiCursorShape.h"

namespace vek {

xuiCursorShape::xuiCursorShape() : xuiNode(xuiKindCursorShape) {}

}  // namespace vek
