/*
 * Turns the recorded steps of a walk into console text, reading only the snapshots and marks
 * stored in them. Both the landmark listing and the single-step drawing send their rings through
 * drawRing, which wraps the words that ringWords builds; the single-step drawing also passes the
 * marked cells and names each touch below the ring. No state is kept between calls.
 */
#include "walkthrough/console/ringsort_text.hpp"

#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/ringsort_walk.hpp"

#include <cstddef>
#include <map>

namespace walkthrough {

namespace ringsort_text {

namespace {

// Returns the cell numbers of part `part` that `marks` name.
std::vector<int> marksOn(const std::vector<Mark>& marks, int part) {
  std::vector<int> cells;
  for (const Mark& mark : marks) {
    if (mark.part == part) {
      cells.push_back(mark.cell);
    }
  }
  return cells;
}

// Draws the ring part `part`, number `number` of `step`, each marked value in brackets, then a
// line for each mark naming what the step did to it. Linear in its length and the marks.
void drawMarkedRing(std::ostream& out, const Step& step, const Part& part, int number) {
  drawRing(out, part, "  " + part.name + "  ", marksOn(step.marks, number));
  for (const Mark& mark : step.marks) {
    // The cell number is checked before it is used as an index, so a mark that points outside the
    // part gets no line.
    if (mark.part == number && mark.cell >= 0 && mark.cell < static_cast<int>(part.cells.size())) {
      out << "          [" << part.cells[static_cast<std::size_t>(mark.cell)].value << "] "
          << nameOf(mark.touch) << std::endl;
    }
  }
}

} // namespace

std::vector<std::string> ringWords(const Part& ring, const std::vector<int>& marked) {
  ChainStyle style;
  style.empty = "-> null (empty ring)";
  style.atNull = "-> null (the ring is not closed)";
  // Ends a phrase that starts with the value linked to, as in "(back to 5, not to the head)".
  style.backToOther = ", not to the head)";
  style.bracketNoted = true;
  // Keyed by cell number, so a cell marked twice has a single entry.
  std::map<int, std::string> notes;
  for (const int cell : marked) {
    notes[cell] = "marked";
  }
  return chainWords(ring, "head", notes, style);
}

void drawRing(std::ostream& out, const Part& ring, const std::string& lead,
              const std::vector<int>& marked) {
  // Wrapped lines are indented by the length of the lead: 10 spaces under "  ring 1  ".
  writeWrapped(out, lead, std::string(lead.size(), ' '), ringWords(ring, marked));
}

void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  std::string group;
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    // Compared with the last landmark's operation, not the last step's: steps skipped above never
    // start a new group.
    if (step.citation.operation != group) {
      out << std::endl;
      group = step.citation.operation;
    }
    say(out, step.words);
    // The snapshot needs one part here and two in the branch below; at() throws std::out_of_range
    // if one is absent. A release draws no ring.
    if (group == "insertAtFirst") {
      drawRing(out, step.snapshot.parts.at(0), "  ring 1  ");
    } else if (group != "release") { // selectionSort, and insertAtEnd and remove
      drawRing(out, step.snapshot.parts.at(0), "  ring 1  ");
      drawRing(out, step.snapshot.parts.at(1), "  ring 2  ");
    }
  }
}

void drawStep(std::ostream& out, const Step& step) {
  for (std::size_t p = 0; p < step.snapshot.parts.size(); ++p) {
    const Part& part = step.snapshot.parts[p];
    const int number = static_cast<int>(p);
    if (part.shape == Shape::ring) {
      drawMarkedRing(out, step, part, number);
      continue;
    }
    // A part of another shape gets a line per cell, so an empty one prints nothing.
    for (std::size_t i = 0; i < part.cells.size(); ++i) {
      std::string line = "  " + part.name + "  " + ringsort_walk::cellOf(part.cells[i].value);
      // Several marks on one cell are appended to its line in their recorded order.
      for (const Mark& mark : step.marks) {
        if (mark.part == number && mark.cell == static_cast<int>(i)) {
          line += std::string(", ") + nameOf(mark.touch);
        }
      }
      out << line << std::endl;
    }
  }
}

} // namespace ringsort_text

} // namespace walkthrough
