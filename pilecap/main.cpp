// pilecap: stacks 2, 6, 1 and 9 on a capped linked stack and writes the value popped from the
// top, 9, with no line end.
#include "common/output_status.hpp"
#include "pilecap/pilecap.hpp"

#include <cstdint>
#include <iostream>

int main() {
  common::reportClosedPipes();
  using namespace pilecap;

  stack* S = new stack{};
  initialize(S);

  for (const std::int32_t x : scenario) {
    push(x, S);
  }

  std::cout << pop(S) << std::flush;

  // Hand back the cells still stacked, then the header itself.
  releaseAll(S);
  delete S;
  return common::statusAfterOutput(std::cout, std::cerr, "pilecap", 0);
}
