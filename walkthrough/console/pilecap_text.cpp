/*
 * Prints a recorded walk from its snapshots, either the landmarks with the first part of each or a
 * single step with all its parts, where a part's count and notes decide how it is drawn.
 */
#include "walkthrough/console/pilecap_text.hpp"

#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"

#include <cstddef>
#include <map>
#include <string>

namespace walkthrough {

namespace pilecap_text {

void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  for (const Step& step : walk.steps) {
    if (step.landmark) {
      say(out, step.words);
      // Part 0 alone is drawn, without notes; at() throws if a landmark's snapshot has no parts.
      drawStackPart(out, step.snapshot.parts.at(0), "  ");
    }
  }
}

void drawStep(std::ostream& out, const Step& step) {
  for (std::size_t i = 0; i < step.snapshot.parts.size(); ++i) {
    const Part& part = step.snapshot.parts[i];
    const std::map<int, std::string> notes = notesOf(step, static_cast<int>(i));
    // A part whose count tests true is drawn as a stack; otherwise the exact note "(dropped)" on
    // cell 0 selects the dropped-value line, and anything else is written as a chain.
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
