/*
 * Supplies the base pass, whose traverse does nothing until a subclass overrides it.
 */
#include "xuiTraversal.h"

namespace vek {

xuiTraversal::~xuiTraversal() = default;

void xuiTraversal::traverse(xuiNode*) {}

}  // namespace vek
