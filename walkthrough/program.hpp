// What the command line knows of each walk: the program's name, the form of its arguments and
// one line on what it shows (for the usage and the help), how a walk is recorded from the
// arguments, and the two console renderers: the landmarks alone, as a walk is shown by
// default, and one step's drawing, which --every-step writes after each step's words and its
// citation.
#pragma once

#include "lines.hpp"
#include "step.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

struct Program {
  const char* name;    // as the program is named: "orchard"
  const char* form;    // its arguments, as the help shows them: "orchard [--seed N] [S [D]]"
  const char* summary; // what its walk shows, in one line of the help
  // The header, from the project root, whose operations the walk takes.
  const char* header;
  // Reads the arguments after the program's name and records the walk, or refuses them;
  // `clockSeed` is the seed of a walk that draws keys and is given none.
  Recorded (*record)(const std::vector<std::string>& args, std::uint32_t clockSeed);
  // Writes the landmarks of a recorded walk.
  void (*writeLandmarks)(std::ostream& out, const Walk& walk);
  // Draws the snapshot of one step, its marks beside the cells where they read well.
  void (*drawStep)(std::ostream& out, const Step& step);
};

// Writes the step `step`, the `number`th of `total` shown, as --every-step shows each: "Step K
// of M." with its words, the citation on a line of its own ("  code: HEADER OPERATION step N")
// and the drawing of its snapshot, then an empty line. Linear in the size of its drawing.
inline void writeStep(std::ostream& out, const Program& program, const Step& step,
                      std::size_t number, std::size_t total) {
  say(out, "Step " + std::to_string(number) + " of " + std::to_string(total) +
               (step.landmark ? " (landmark). " : ". ") + step.words);
  say(out, "code: " + citationText(step.citation), "  ");
  program.drawStep(out, step);
  out << std::endl;
}

// Writes the opening of `walk`, one sentence each, then an empty line. Linear in its length.
inline void writeOpening(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
}

// Writes every step of `walk`: its opening, then each step as writeStep writes it. Linear in the
// number of steps and the size of their drawings.
inline void writeEveryStep(std::ostream& out, const Program& program, const Walk& walk) {
  writeOpening(out, walk);
  const std::size_t total = walk.steps.size();
  for (std::size_t k = 0; k < total; ++k) {
    writeStep(out, program, walk.steps[k], k + 1, total);
  }
}

} // namespace walkthrough
