// The snapshot of a linked stack of the shared cells, as walkthrough/walks/stack_snapshot.hpp
// declares it.
#include "walkthrough/walks/stack_snapshot.hpp"

#include <string>

namespace walkthrough {

Part stackPart(const std::string& name, const common::stack* stk) {
  return chainPart(name, Shape::chain, stk->top, stk->cnt);
}

} // namespace walkthrough
