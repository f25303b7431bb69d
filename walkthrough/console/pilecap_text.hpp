// The console text of pilecap's walk: each landmark's words with the stack after it, and for
// --every-step the stack with any cell held off it or the value a full stack dropped.
#pragma once

#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <map>
#include <ostream>
#include <string>

namespace walkthrough {

namespace pilecap_text {

// Writes the landmarks of a recorded walk of pilecap: the opening, then each landmark's words
// and the stack after it. Linear in the size of the walk.
inline void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  for (const Step& step : walk.steps) {
    if (step.landmark) {
      say(out, step.words);
      drawStackPart(out, step.snapshot.parts.at(0), "  ");
    }
  }
}

// Draws one recorded step of pilecap: the stack, then any cell held off it ("cell -> 9
// (unlinked) -> 1 -> null") or the value a full stack dropped ("value 10 (dropped: no cell is
// made)"), each touched cell noted after its value. Linear in its size.
inline void drawStep(std::ostream& out, const Step& step) {
  for (std::size_t i = 0; i < step.snapshot.parts.size(); ++i) {
    const Part& part = step.snapshot.parts[i];
    const std::map<int, std::string> notes = notesOf(step, static_cast<int>(i));
    if (part.count) {
      drawStackPart(out, part, "  ", notes);
    } else if (notes.count(0) > 0 && notes.at(0) == "(dropped)") {
      out << "  " << part.name << " " << part.cells.at(0).value << " (dropped: no cell is made)"
          << std::endl;
    } else {
      writeWrapped(out, "  ", "      ", chainWords(part, part.name, notes));
    }
  }
}

} // namespace pilecap_text

} // namespace walkthrough
