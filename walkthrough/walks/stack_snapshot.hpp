// The snapshot of a linked stack of the shared cells (common::stack): the walks of the stacks
// take each of theirs this way, so every stack part reads alike.
#pragma once

#include "common/cells.hpp"
#include "walkthrough/walks/step.hpp"

#include <string>

namespace walkthrough {

// Returns the part `name` of the stack `stk`: its chain from the top and the count its header
// keeps. Linear in the number of cells (at most mostCellsTaken are taken).
Part stackPart(const std::string& name, const common::stack* stk);

} // namespace walkthrough
