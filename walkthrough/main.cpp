// walkthrough: replays the scenario of one of the nine programs with that program's own
// records and operations, and after every step that changes the structure writes what the
// step did and an ASCII drawing of the structure as it now is.
//
//   walkthrough PROGRAM [ARGUMENT...]      (walkthrough --help lists the programs)
#include "common/output_status.hpp"
#include "walkthrough/command_line.hpp"

#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The seed when none is given: the calendar time in seconds, as orchard and sapling take it,
  // kept to 31 bits so that --seed can always give it back.
  const std::uint32_t clockSeed =
      walkthrough::seedOfClock(static_cast<std::uint64_t>(std::time(nullptr)));
  common::reportClosedPipes();
  const int status = walkthrough::run(args, std::cin, std::cout, std::cerr, clockSeed);
  return common::statusAfterOutput(std::cout, std::cerr, "walkthrough", status);
}
