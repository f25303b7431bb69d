// The one table of the programs that walkthrough walks, in the order the help lists them. An
// entry joins what the command line knows of a walk (the program's name, the form of its
// arguments, one line on what it shows and what the help says of its arguments, for the usage
// and the help; the header its operations come from; how the walk is recorded from the
// arguments) to the two console drawings of it: the landmarks alone, as a walk is shown by
// default, and one step's drawing, which --every-step writes after each step's words and its
// citation. The command line, the usage, the help and every test that goes over all walks read
// the programs from here. The table itself is in programs.cpp, which includes every walk and
// its console text; this header declares it with the step record alone, so that what includes
// it rebuilds when the record changes, not when a walk does.
#pragma once

#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace walkthrough {

// The column at which the help's list of programs writes each summary: two spaces, then the
// form padded with spaces to it (at least two of them after the form).
inline constexpr std::size_t summaryColumn = 30;

// The most columns a program's summary may take: what is left of the console's 80 after
// summaryColumn, so that each line of the help's list of programs fits the console.
inline constexpr std::size_t summaryWidth = 50;

struct Program {
  const char* name; // as the program is named: "orchard"
  const char* form; // its arguments, as the help shows them: "orchard [S [D]] [KEYS]"
  // What its walk shows, in one line of the help: at most summaryWidth columns, its limits
  // read from the constants that hold them.
  std::string summary;
  // What the help's paragraphs on the arguments say of this program's (command_line.cpp puts
  // each in its place there), its limits read from the constants that hold them; empty where
  // the words of another program's entry say them too.
  std::string arguments;
  // The arguments of its own scenario as one line of text ("4 9 1 7 3 -"): they record the walk
  // that no arguments record, but where that walk draws its keys from the clock, which a fixed
  // text cannot give, a seed ("--seed 7").
  const char* example;
  // The header, from the project root, whose operations the walk takes.
  const char* header;
  // Reads the arguments after the program's name and records the walk, or refuses them;
  // `clockSeed` is the seed of a walk that draws keys and is given none.
  Recorded (*record)(const std::vector<std::string>& args, std::uint32_t clockSeed);
  // Writes the landmarks of a recorded walk.
  void (*writeLandmarks)(std::ostream& out, const Walk& walk);
  // Draws the snapshot of one step, its marks beside the cells where they read well.
  void (*drawStep)(std::ostream& out, const Step& step);
  // Records the walk as `record` does but for the steps its landmarks are written without
  // (writeLandmarks writes the same from either), where that saves time; null where it would
  // not.
  Recorded (*recordForLandmarks)(const std::vector<std::string>& args,
                                 std::uint32_t clockSeed) = nullptr;
  // Opens a session of the walk from the arguments of its start, for the live prompt and the
  // page's operations (walks/session.hpp).
  Opener open = nullptr;
  // Opens the session of a start that no --then follows, where that takes less than `open`
  // (orchard's and sapling's refuse "-", as their walks always have); null where it is `open`.
  Opener openWithoutThen = nullptr;
};

// Returns the programs, each walk's entry once. Constant time after the first call.
const std::vector<const Program*>& programs();

} // namespace walkthrough
