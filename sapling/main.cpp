// sapling: makes ten pseudo-random keys below 50, keeps each key once in a binary search tree
// and lists the distinct keys in ascending order, one per line.
#include "common/output_status.hpp"
#include "sapling/sapling.hpp"

#include <cstdint>
#include <ctime>
#include <iostream>

int main() {
  // The generator is seeded once, from the calendar time in seconds; std::mt19937 reduces any
  // seed to 32 bits, so nothing is lost by taking those bits here.
  const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
  common::reportClosedPipes();
  const int status = sapling::run(std::cout, seed);
  return common::statusAfterOutput(std::cout, std::cerr, "sapling", status);
}
