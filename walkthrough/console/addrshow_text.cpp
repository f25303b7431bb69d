/*
 * Renders a step's recorded snapshot as console text, reading no live memory. Both writeLandmarks
 * and drawStep take part 0 as the memory and part 1 as the written lines, and hand them to the
 * same two helpers. These positions are fixed, and at() throws if a part or cell is absent.
 */
#include "walkthrough/console/addrshow_text.hpp"

#include "common/pointer_form.hpp"
#include "walkthrough/console/lines.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace walkthrough {

namespace addrshow_text {

void drawPointerPicture(std::ostream& out, const Part& memory) {
  const Cell& pointer = memory.cells.at(0);
  const Cell& integer = memory.cells.at(1);
  // next is an index into the part's cells, so 1 means the cell of a; with any other value the
  // arrow and the *aPtr sentence are left out.
  const bool pointsAtA = pointer.next == 1;
  const std::string value = std::to_string(integer.value);
  const std::size_t width = std::max<std::size_t>(value.size(), 5);
  const std::string inBox = std::string(width - value.size(), ' ') + value;
  // The extra dash matches the space written after the value: 42 is padded to five columns, so the
  // edge has six dashes.
  const std::string edges = "      +------+              +" + std::string(width + 1, '-') + "+";
  out << "        aPtr                    a" << std::endl;
  out << edges << std::endl;
  out << (pointsAtA ? "      |  *---+------------->|" : "      |  ?   |              |") << inBox
      << " |" << std::endl;
  out << edges << std::endl;
  say(out,
      "aPtr is stored at " + common::pointerForm(pointer.address) +
          (pointsAtA ? " and holds " + common::pointerForm(integer.address) + ", the address of a."
                     : " and does not hold the address of a."),
      "  ");
  say(out, "a is stored at " + common::pointerForm(integer.address) + " and holds " + value + ".",
      "  ");
  if (pointsAtA) {
    say(out, "*aPtr reads " + value + ", the value of a, through the arrow.", "  ");
  }
}

void drawLines(std::ostream& out, const Part& lines) {
  for (const Cell& line : lines.cells) {
    std::string shows = line.label;
    // resize also cuts, so a label over 17 characters would lose its end.
    shows.resize(17, ' ');
    out << "  " << shows << common::pointerForm(line.address) << std::endl;
  }
}

void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  for (const Step& step : walk.steps) {
    // Steps that are not landmarks print nothing here; drawStep can show them.
    if (!step.landmark) {
      continue;
    }
    out << std::endl;
    say(out, "The program's four lines, each written by writePointer:");
    drawLines(out, step.snapshot.parts.at(1));
    out << std::endl;
    say(out, "In memory: a box for each object, an arrow for the address a pointer holds.");
    out << std::endl;
    drawPointerPicture(out, step.snapshot.parts.at(0));
  }
}

void drawStep(std::ostream& out, const Step& step) {
  drawPointerPicture(out, step.snapshot.parts.at(0));
  say(out, "Written so far:", "  ");
  drawLines(out, step.snapshot.parts.at(1));
}

} // namespace addrshow_text

} // namespace walkthrough
