// walkthrough: replays the scenario of one of the programs with that program's own
// records and operations, recording every step, and shows the recorded walk: at the console
// (each step's words and an ASCII drawing of the structure, its landmarks or every step, one
// step at a time, or as a quiz and its answer sheet), as one HTML page, or as one step's SVG
// figure.
//
//   walkthrough [--every-step] [--step] [--quiz] PROGRAM [ARGUMENT...]
//   walkthrough --quiz --answers [--every-step] PROGRAM [ARGUMENT...]
//   walkthrough --html [--landmarks] [--note TEXT] PROGRAM [ARGUMENT...]
//   walkthrough --svg [--svg-step N] PROGRAM [ARGUMENT...]
//   walkthrough --help                     (lists the programs and their arguments)
//
// The command line is read and the walk shown by walkthrough::run (command_line.hpp); main
// hands it the standard streams and the clock's seed and turns a failed write into status 3.
//
// Console text is written with the platform's line end (CRLF on Windows, where standard output
// is a text-mode stream). A page or a figure is a file, not console text: it is written byte
// for byte, its line breaks LF on every platform, so that the page's limit counts the bytes
// that reach the file and a page made on Windows is the one made elsewhere.
#include "common/output_status.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/command_line.hpp"

#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Makes standard output write the bytes it is handed, as a file holds them: on Windows it
// leaves text mode, which writes each LF as CRLF; elsewhere it already does. Called before
// anything is written to it. Constant time.
void writeBytesAsGiven() {
#ifdef _WIN32
  std::cout.flush();
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The seed when none is given: the calendar time in seconds, as orchard and sapling take it,
  // kept to 31 bits so that --seed can always give it back.
  const std::uint32_t clockSeed =
      walkthrough::seedOfClock(static_cast<std::uint64_t>(std::time(nullptr)));
  common::reportClosedPipes();
  const int status =
      walkthrough::run(args, std::cin, std::cout, std::cerr, clockSeed, writeBytesAsGiven);
  return common::statusAfterOutput(std::cout, std::cerr, "walkthrough", status);
}
