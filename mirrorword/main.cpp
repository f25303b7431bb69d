// mirrorword: reads one word and tells whether its letters read the same backwards, by pushing
// them onto a linked stack and enqueueing them into a linked queue, then comparing what comes
// out of each. The verdict is written with no line end.
#include "common/output_status.hpp"
#include "mirrorword/mirrorword.hpp"

#include <iostream>

int main() {
  common::reportClosedPipes();
  const int status = mirrorword::run(std::cin, std::cout, std::cerr);
  return common::statusAfterOutput(std::cout, std::cerr, "mirrorword", status);
}
