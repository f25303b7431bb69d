// Every step of a walk at the console, as --every-step and --step write each: its number, its
// words, its citation and the drawing of its snapshot, drawn by the program's own StepDrawing.
#pragma once

#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// Draws the snapshot of one step at the console, as each program's walk draws it.
using StepDrawing = void (*)(std::ostream& out, const Step& step);

// Writes the step `step`, the `number`th of `total` shown, as --every-step shows each: "Step K
// of M." with its words, the citation on a line of its own ("  code: HEADER OPERATION step N")
// and the drawing of its snapshot, then an empty line. Linear in the size of its drawing.
inline void writeStep(std::ostream& out, StepDrawing drawStep, const Step& step, std::size_t number,
                      std::size_t total) {
  say(out, "Step " + std::to_string(number) + " of " + std::to_string(total) +
               (step.landmark ? " (landmark). " : ". ") + step.words);
  say(out, "code: " + citationText(step.citation), "  ");
  drawStep(out, step);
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
inline void writeEveryStep(std::ostream& out, StepDrawing drawStep, const Walk& walk) {
  writeOpening(out, walk);
  const std::size_t total = walk.steps.size();
  for (std::size_t k = 0; k < total; ++k) {
    writeStep(out, drawStep, walk.steps[k], k + 1, total);
  }
}

} // namespace walkthrough
