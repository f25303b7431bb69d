// orchard: fills a parent-linked binary search tree with twenty pseudo-random keys below 200,
// lists them in order with the smallest and the largest, prints the successor of a typed key,
// deletes a typed key and lists the tree again. The keys change every second: the generator is
// seeded from the calendar clock.
#include "common/output_status.hpp"
#include "orchard/orchard.hpp"

#include <cstdint>
#include <ctime>
#include <iostream>

int main() {
  const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
  common::reportClosedPipes();
  const int status = orchard::run(std::cin, std::cout, std::cerr, seed);
  return common::statusAfterOutput(std::cout, std::cerr, "orchard", status);
}
