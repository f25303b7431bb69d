// pilecap: stacks 2, 6, 1 and 9 on a capped linked stack and writes the value popped from the
// top, 9, with no line end.
#include "pilecap.hpp"

#include <iostream>

int main() {
  using namespace pilecap;

  stack* S = new stack{};
  initialize(S);

  push(2, S);
  push(6, S);
  push(1, S);
  push(9, S);

  std::cout << pop(S) << std::flush;

  // Hand back the cells still stacked, then the header itself.
  while (!isEmpty(S)) {
    pop(S);
  }
  delete S;
  return 0;
}
