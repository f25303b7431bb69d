#include "walkthrough/console/chainwalk_text.hpp"

#include "chainwalk/chainwalk.hpp"
#include "common/pointer_form.hpp"
#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/chainwalk_walk.hpp"

#include <cstddef>
#include <cstdint>

namespace walkthrough {

namespace chainwalk_text {

namespace {

// Returns the part of `step` named `name`, or null. Linear in the number of parts.
const Part* partNamed(const Step& step, const std::string& name) {
  for (const Part& part : step.snapshot.parts) {
    if (part.name == name) {
      return &part;
    }
  }
  return nullptr;
}

// Returns the cell of `part` at `address`, or null. Linear in the size of the part.
const Cell* cellAt(const Part& part, std::uintptr_t address) {
  for (const Cell& cell : part.cells) {
    if (cell.address == address) {
      return &cell;
    }
  }
  return nullptr;
}

// Returns the address a link of `list` leads to: a cell's address, 0 at null, the first released
// cell's (in `gone`) for a link to a released one.
std::string linkText(const Part& list, const Part* gone, int link) {
  if (link >= 0) {
    return common::pointerForm(list.cells[static_cast<std::size_t>(link)].address);
  }
  if (link == elsewhere && gone != nullptr && !gone->cells.empty()) {
    return common::pointerForm(gone->cells.front().address) + " (released)";
  }
  return link == cutOff ? "..." : "0";
}

// Returns the name of the touch that `marks` give cell `cell` of part `part`, or "".
std::string markOf(const std::vector<Mark>& marks, int part, int cell) {
  for (const Mark& mark : marks) {
    if (mark.part == part && mark.cell == cell) {
      return nameOf(mark.touch);
    }
  }
  return "";
}

} // namespace

std::vector<std::string> listWords(const Part& list) {
  ChainStyle style;
  style.atElsewhere = "-> (released)";
  return chainWords(list, "head", {}, style);
}

void writeWithMark(std::ostream& out, const std::string& line, const std::string& mark) {
  if (mark.empty()) {
    out << line << std::endl;
  } else if (line.size() + 5 + mark.size() <= lineWidth) {
    out << line << "  <- " << mark << std::endl;
  } else {
    out << line << std::endl << "    <- " << mark << std::endl;
  }
}

void drawList(std::ostream& out, const Part& list, const Part* gone, const std::vector<Mark>& marks,
              int part) {
  out << "  head = " << linkText(list, gone, list.entry) << std::endl;
  for (std::size_t i = 0; i < list.cells.size(); ++i) {
    const Cell& cell = list.cells[i];
    writeWithMark(out,
                  "  " + common::pointerForm(cell.address) + ": data " +
                      std::to_string(cell.value) + ", next " + linkText(list, gone, cell.next),
                  markOf(marks, part, static_cast<int>(i)));
  }
}

// --- The landmarks ---

namespace {

// Where the landmarks are in delete_recursive: whether the way down and the way back up have
// been introduced yet.
struct Descent {
  bool descending = false;
  bool ascending = false;
};

// Writes delete_recursive's step 1 at the level `level` (its depth and the address it was
// given) on the way down, introduced once: "depth N is given ADDRESS, the cell of V". Linear in
// the length of the list.
void writeGiven(std::ostream& out, const Part& list, const Cell& level, Descent& descent) {
  if (!descent.descending) {
    say(out, "delete_recursive(head) goes down one level per cell before it releases anything:");
    descent.descending = true;
  }
  const Cell* cell = cellAt(list, level.address);
  say(out,
      "depth " + std::to_string(level.value) + " is given " + common::pointerForm(level.address) +
          (cell != nullptr ? ", the cell of " + std::to_string(cell->value)
                           : ", the end of the list"),
      "  ");
}

// Writes delete_recursive's step 2 (`number`), the end of the list, or its step 4, at the level
// `level` on the way back up, introduced once: the trace line it wrote, what it means and, when
// it released a cell (in `gone`), what is left of the list. Linear in the length of the list.
void writeTrace(std::ostream& out, int number, const Part& list, const Part* gone,
                const Cell& level, Descent& descent) {
  if (!descent.ascending) {
    say(out, "On the way back up each level given a cell releases it, then writes its trace:");
    descent.ascending = true;
  }
  const std::string depth = "depth " + std::to_string(level.value);
  if (number == 2) {
    out << "  | " << chainwalk::endOfListLine << std::endl;
    say(out, depth + " was given 0, the end of the list.", "      ");
    return;
  }
  out << "  | " << chainwalk::headLead << common::pointerForm(level.address) << std::endl;
  const Cell* cell = gone == nullptr ? nullptr : cellAt(*gone, level.address);
  if (cell == nullptr) {
    say(out, depth + " returns: it has no cell to release.", "      ");
  } else {
    say(out, depth + " has released the cell of " + std::to_string(cell->value) + "; the list now:",
        "      ");
    writeWrapped(out, "        ", "          ", listWords(list));
  }
  out << "  |" << std::endl;
}

} // namespace

void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  Descent descent;
  bool linked = false;   // whether a cell linked was drawn
  bool released = false; // whether delete_recursive's trace was drawn last
  for (const Step& step : walk.steps) {
    if (step.heading) {
      descent = Descent{}; // each release is introduced afresh
      continue;
    }
    const std::string& operation = step.citation.operation;
    const int number = step.citation.step;
    const Part& list = step.snapshot.parts.at(0);
    const Part* level = partNamed(step, chainwalk_walk::levelName);
    if (operation == "linkInOrder" && number == 2) {
      if (released) {
        out << std::endl; // after the trace of a release, a cell linked anew
        released = false;
      }
      say(out, "makeCell(" + std::to_string(list.cells.back().value) + ")" +
                   (list.cells.size() == 1 ? " is the first cell:"
                                           : " becomes the next of the last cell:"));
      drawList(out, list, partNamed(step, chainwalk_walk::releasedName));
      linked = true;
    } else if (operation == "count_list_recursive") {
      if (linked) {
        out << std::endl; // after the cells linked; the opening has its own
      }
      say(out, step.words);
    } else if (operation == "print_list_recursive") {
      say(out, step.words);
      out << std::endl;
    } else if (operation == "delete_recursive" && level != nullptr && number == 1) {
      writeGiven(out, list, level->cells.at(0), descent);
    } else if (operation == "delete_recursive" && level != nullptr &&
               (number == 2 || number == 4)) {
      writeTrace(out, number, list, partNamed(step, chainwalk_walk::releasedName),
                 level->cells.at(0), descent);
      released = true;
    }
  }
}

// --- Every step ---

void drawStep(std::ostream& out, const Step& step) {
  const Part* gone = partNamed(step, chainwalk_walk::releasedName);
  for (std::size_t p = 0; p < step.snapshot.parts.size(); ++p) {
    const Part& part = step.snapshot.parts[p];
    const int number = static_cast<int>(p);
    if (part.shape == Shape::chain) {
      drawList(out, part, gone, step.marks, number);
      continue;
    }
    for (std::size_t i = 0; i < part.cells.size(); ++i) {
      const Cell& cell = part.cells[i];
      const std::string address = common::pointerForm(cell.address);
      std::string line;
      if (part.name == chainwalk_walk::releasedName) {
        line = "  released " + address + ", which held " + std::to_string(cell.value);
      } else if (part.name == chainwalk_walk::newCellName) {
        line = "  new cell " + address + ": data " + std::to_string(cell.value) + ", next 0";
      } else {
        line = "  at work: depth " + std::to_string(cell.value) + ", given " + address;
      }
      writeWithMark(out, line, markOf(step.marks, number, static_cast<int>(i)));
    }
  }
}

} // namespace chainwalk_text

} // namespace walkthrough
