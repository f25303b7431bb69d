// heapdrill: asks for a count and that many integers, inserts each into an array min-heap,
// lists the array, removes and shows the smallest element and lists the array again.
#include "common/output_status.hpp"
#include "heapdrill/heapdrill.hpp"

#include <iostream>

int main() {
  common::reportClosedPipes();
  const int status = heapdrill::run(std::cin, std::cout, std::cerr);
  return common::statusAfterOutput(std::cout, std::cerr, "heapdrill", status);
}
