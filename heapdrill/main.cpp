// heapdrill: asks for a count and that many integers, inserts each into an array min-heap,
// lists the array, removes and shows the smallest element and lists the array again.
#include "heapdrill/heapdrill.hpp"

#include <iostream>

int main() {
  return heapdrill::run(std::cin, std::cout, std::cerr);
}
