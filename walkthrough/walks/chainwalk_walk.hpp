// The walkthrough of chainwalk: the list as linkInOrder links it (chainwalk's five cells, or the
// values the learner gives, in their order), each cell shown
// at its address with its value and its next link; the recursive count and print; then every
// level of delete_recursive: the cell each level is given on the way down, and on the way back
// up the cell it releases, the program's own trace line by line, and what is left of the list.
//
// The walk is recorded through chainwalk's own operations, watched step by step: linkInOrder
// links the cells, count_list_recursive and print_list_recursive give their
// results, and delete_recursive reports every level. A released cell is never read: the
// watcher is told its address as a number only, and what the walk shows of it (the value it
// held) was read while it was still held.
//
// A snapshot holds the list as a chain part of the cells still held, with their addresses; a
// link to a released cell is `elsewhere`. Beside it, the cells released so far (a memory part,
// in list order: they are always the tail of the list, since the last cell goes first), and
// where it matters the new cell not yet linked, or the level of delete_recursive at work.
#pragma once

#include "chainwalk/chainwalk.hpp"
#include "common/pointer_form.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

namespace chainwalk_walk {

// The names of the parts of a snapshot.
inline const char* const listName = "list";
inline const char* const releasedName = "released";
inline const char* const newCellName = "new cell";
inline const char* const levelName = "level";

// The header whose operations the walk cites.
inline const char* const header = "chainwalk/chainwalk.hpp";

// The most values a learner's list takes. Every function of chainwalk goes one call deeper for
// each cell, and the walk records about five steps a cell, each with a snapshot of the list, so
// its size grows with the square of the count; 99 cells stay far from any call stack's limit.
inline constexpr std::size_t mostValues = 99;

// Returns the part of `step` named `name`, or null. Linear in the number of parts.
inline const Part* partNamed(const Step& step, const std::string& name) {
  for (const Part& part : step.snapshot.parts) {
    if (part.name == name) {
      return &part;
    }
  }
  return nullptr;
}

// Returns the cell of `part` at `address`, or null. Linear in the size of the part.
inline const Cell* cellAt(const Part& part, std::uintptr_t address) {
  for (const Cell& cell : part.cells) {
    if (cell.address == address) {
      return &cell;
    }
  }
  return nullptr;
}

// Returns the name of `n` from zero to ten ("five"), its decimal form beyond.
inline std::string numberName(std::size_t n) {
  static const char* const names[] = {"zero", "one",   "two",   "three", "four", "five",
                                      "six",  "seven", "eight", "nine",  "ten"};
  return n < std::size(names) ? names[n] : std::to_string(n);
}

// Returns "1 cell" or "N cells".
inline std::string cellsWord(std::int64_t n) {
  return std::to_string(n) + (n == 1 ? " cell" : " cells");
}

// What the walk knows while it records: the list's head, the cells given to the levels of
// delete_recursive (read while they were held), the cells released so far, and the steps.
// It is the watcher of linkInOrder and of delete_recursive; it only reads the list.
struct Recorder {
  struct Known {
    std::uintptr_t address;
    std::int32_t value;
  };

  Walk walk;
  const common::node* head = nullptr;
  std::vector<Known> released; // in list order: the last cell of the list comes last
  std::vector<Known> given;    // the cell each level was given, deepest last
  int depth = 0;               // the level of delete_recursive at work (0: none)

  // Returns true when the cell at `address` is released. Linear in the number released.
  bool isReleased(std::uintptr_t address) const {
    for (const Known& cell : released) {
      if (cell.address == address) {
        return true;
      }
    }
    return false;
  }

  // Returns the list from head as a chain part with addresses: the cells still held, each read
  // once; a link to a released cell is `elsewhere` (it is not followed), one past
  // mostCellsTaken cells is cutOff. Linear in the length of the list.
  Part listPart() const {
    Part part;
    part.name = listName;
    part.shape = Shape::chain;
    const common::node* cell = head;
    int* link = &part.entry;
    while (cell != nullptr) {
      const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(cell);
      if (isReleased(address)) {
        *link = elsewhere;
        return part;
      }
      if (static_cast<int>(part.cells.size()) == mostCellsTaken) {
        *link = cutOff;
        return part;
      }
      *link = static_cast<int>(part.cells.size());
      part.cells.push_back(Cell{cell->data, address, nullLink, nullLink, nullLink, nullLink});
      link = &part.cells.back().next;
      cell = cell->next;
    }
    *link = nullLink;
    return part;
  }

  // Returns the snapshot of the list and the released cells, and `more` parts after them.
  Snapshot snapshot(const std::vector<Part>& more = {}) const {
    Snapshot taken;
    taken.parts.push_back(listPart());
    Part gone;
    gone.name = releasedName;
    gone.shape = Shape::memory;
    for (const Known& cell : released) {
      gone.cells.push_back(Cell{cell.value, cell.address, nullLink, nullLink, nullLink, nullLink});
    }
    taken.parts.push_back(gone);
    taken.parts.insert(taken.parts.end(), more.begin(), more.end());
    return taken;
  }

  // Returns the memory part of the level at work: one cell, its value the depth, its address
  // the one the level was given.
  Part levelPart(std::uintptr_t address) const {
    Part part;
    part.name = levelName;
    part.shape = Shape::memory;
    part.cells.push_back(Cell{depth, address, nullLink, nullLink, nullLink, nullLink});
    return part;
  }

  // Records one step.
  void record(const common::StepOf& step, std::vector<Part> more, std::vector<Mark> marks,
              const std::string& words, bool landmark) {
    walk.steps.push_back(Step{snapshot(more),
                              std::move(marks),
                              words,
                              landmark,
                              {header, step.operation, step.number},
                              std::nullopt});
  }

  // linkInOrder: after step 1 the new cell is made, after step 2 it is linked. Linear in the
  // length of the list.
  void operator()(const common::StepOf& step, const common::node* first, const common::node* cell) {
    head = first;
    const std::string value = std::to_string(cell->data);
    if (step.number == 1) {
      Part made;
      made.name = newCellName;
      made.shape = Shape::memory;
      made.cells.push_back(Cell{cell->data, reinterpret_cast<std::uintptr_t>(cell), nullLink,
                                nullLink, nullLink, nullLink});
      record(step, {made}, {},
             "makeCell(" + value + ") makes a new cell holding " + value +
                 ", its next null: it is in no list yet.",
             false);
      return;
    }
    const Part list = listPart();
    const int at = static_cast<int>(list.cells.size()) - 1;
    const std::string words =
        at == 0 ? "The cell of " + value + " is the first cell: head leads to it."
                : "The next of the cell of " +
                      std::to_string(list.cells[static_cast<std::size_t>(at - 1)].value) +
                      " now leads to the new cell of " + value + ", which is the last cell.";
    record(step, {}, {Mark{Touch::linked, 0, at}}, words, true);
  }

  // delete_recursive, step 1: the level is given `cell`, still held. Constant time, besides
  // the snapshot.
  void operator()(const common::StepOf& step, const common::node* cell) {
    ++depth;
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(cell);
    const std::string level = "depth " + std::to_string(depth);
    if (cell == nullptr) {
      record(step, {levelPart(address)}, {}, level + " is given 0, the end of the list.", false);
      return;
    }
    given.push_back(Known{address, cell->data});
    record(step, {levelPart(address)}, {},
           level + " is given the cell of " + std::to_string(cell->data) +
               ": before it releases that cell, it hands the rest of the list to a call on its "
               "next.",
           false);
  }

  // delete_recursive, steps 2, 3 and 4: the level given `address` has met the end, has
  // released its cell, or has written its trace and returns. Reads no released cell.
  void operator()(const common::StepOf& step, std::uintptr_t address) {
    const std::string level = "depth " + std::to_string(depth);
    if (step.number == 2) {
      record(step, {levelPart(address)}, {},
             level + " was given 0, the end of the list: it writes \"" + chainwalk::endOfListLine +
                 "\" and has no cell to release.",
             false);
      return;
    }
    if (step.number == 3) {
      const Known cell = given.back();
      given.pop_back();
      released.insert(released.begin(), cell);
      const std::string before = depth == 1 ? "head" : "the cell before it";
      record(step, {levelPart(address)}, {Mark{Touch::released, 1, 0}},
             "Back at " + level + " the rest of the list is released, so " + level +
                 " releases its cell, the cell of " + std::to_string(cell.value) + "; " + before +
                 " still holds its address.",
             false);
      return;
    }
    record(step, {levelPart(address)}, {},
           level + " writes \"" + chainwalk::headLead +
               "\" and the address it was given, then an " + "empty line, and returns" +
               (depth == 1 ? ": the list is released."
                           : " to depth " + std::to_string(depth - 1) + "."),
           true);
    --depth;
  }
};

// Returns the words of a list part as the landmarks write it (chainWords): "head", then "-> V"
// for each cell, then "-> null", "-> (released)" where the link leads to a released cell, or
// "-> ..." where the part is cut off. Linear in its length.
inline std::vector<std::string> listWords(const Part& list) {
  ChainStyle style;
  style.atElsewhere = "-> (released)";
  return chainWords(list, "head", {}, style);
}

// Returns the address a link of `list` leads to: a cell's address, 0 at null, the first released
// cell's (in `gone`) for a link to a released one.
inline std::string linkText(const Part& list, const Part* gone, int link) {
  if (link >= 0) {
    return common::pointerForm(list.cells[static_cast<std::size_t>(link)].address);
  }
  if (link == elsewhere && gone != nullptr && !gone->cells.empty()) {
    return common::pointerForm(gone->cells.front().address) + " (released)";
  }
  return link == cutOff ? "..." : "0";
}

// Writes `line`, then `mark` after two spaces when it is not empty: on the line when the two
// fit in lineWidth, else on a line of its own below, indented as far as the line.
inline void writeWithMark(std::ostream& out, const std::string& line, const std::string& mark) {
  if (mark.empty()) {
    out << line << std::endl;
  } else if (line.size() + 5 + mark.size() <= lineWidth) {
    out << line << "  <- " << mark << std::endl;
  } else {
    out << line << std::endl << "    <- " << mark << std::endl;
  }
}

// Returns the name of the touch that `marks` give cell `cell` of part `part`, or "".
inline std::string markOf(const std::vector<Mark>& marks, int part, int cell) {
  for (const Mark& mark : marks) {
    if (mark.part == part && mark.cell == cell) {
      return nameOf(mark.touch);
    }
  }
  return "";
}

// Draws the list part `list` one cell to a line, "ADDRESS: data V, next ADDRESS", after a line
// "head = ADDRESS" (addresses in pointer form, null as 0); `gone` is the part of the released
// cells, `marks` are shown beside the cells of part number `part`. Linear in its length.
inline void drawList(std::ostream& out, const Part& list, const Part* gone,
                     const std::vector<Mark>& marks = {}, int part = 0) {
  out << "  head = " << linkText(list, gone, list.entry) << std::endl;
  for (std::size_t i = 0; i < list.cells.size(); ++i) {
    const Cell& cell = list.cells[i];
    writeWithMark(out,
                  "  " + common::pointerForm(cell.address) + ": data " +
                      std::to_string(cell.value) + ", next " + linkText(list, gone, cell.next),
                  markOf(marks, part, static_cast<int>(i)));
  }
}

} // namespace chainwalk_walk

// Records the walk of chainwalk on the values given, or on chainwalk's own list without any:
// the cells linked, counted (the count is asked first), printed and released. Refuses an
// argument that is not a 32-bit decimal integer, and more than chainwalk_walk::mostValues of
// them. Linear in the length of the list (quadratic for the snapshots, one per step). Every
// cell is handed back by delete_recursive.
inline Recorded recordChainwalk(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  const Arguments read = readArguments("chainwalk", args, false, chainwalk_walk::mostValues);
  if (!read.refusal.empty()) {
    return refused(read.refusal);
  }
  const std::vector<std::int32_t> values =
      args.empty() ? std::vector<std::int32_t>(std::begin(chainwalk::scenario),
                                               std::end(chainwalk::scenario))
                   : read.numbers;
  chainwalk_walk::Recorder recorder;
  recorder.walk.opening.push_back(
      "chainwalk: a list of " + chainwalk_walk::numberName(values.size()) +
      (values.size() == 1 ? " cell" : " cells") +
      ", counted, printed and released by recursive functions that each handle the first cell "
      "and hand the rest to a call on its next.");
  common::node* head = chainwalk::linkInOrder(values.data(), values.size(), recorder);
  recorder.head = head;

  const std::int32_t count = chainwalk::count_list_recursive(head);
  recorder.record({"count_list_recursive", 0}, {}, {},
                  "count_list_recursive counts " + chainwalk_walk::cellsWord(count) + ".", true);
  recorder.walk.steps.back().question =
      Question{"How many cells, a whole number, does count_list_recursive count?",
               Question::Form::number,
               {},
               std::to_string(count)};
  std::ostringstream printed;
  chainwalk::print_list_recursive(head, printed);
  recorder.record({"print_list_recursive", 0}, {}, {},
                  "print_list_recursive writes: " + printed.str(), true);

  std::ostringstream trace;
  chainwalk::delete_recursive(head, trace, recorder);
  return Recorded{recorder.walk, ""};
}

// Writes the landmarks of a recorded walk of chainwalk: the list after each cell is linked, the
// count and the print, the level each cell is given on the way down, then on the way back up
// the trace of every level, line by line, with what it means and what is left of the list.
// Linear in the size of the recorded steps.
inline void writeChainwalkLandmarks(std::ostream& out, const Walk& walk) {
  using namespace chainwalk_walk;
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  bool descending = false;
  bool ascending = false;
  for (const Step& step : walk.steps) {
    const std::string& operation = step.citation.operation;
    const int number = step.citation.step;
    const Part& list = step.snapshot.parts.at(0);
    const Part* gone = partNamed(step, releasedName);
    const Part* level = partNamed(step, levelName);
    if (operation == "linkInOrder" && number == 2) {
      const Cell& cell = list.cells.back();
      say(out, "makeCell(" + std::to_string(cell.value) + ")" +
                   (list.cells.size() == 1 ? " is the first cell:"
                                           : " becomes the next of the last cell:"));
      drawList(out, list, gone);
    } else if (operation == "count_list_recursive") {
      out << std::endl;
      say(out, step.words);
    } else if (operation == "print_list_recursive") {
      say(out, step.words);
      out << std::endl;
    } else if (operation == "delete_recursive" && level != nullptr) {
      const Cell& at = level->cells.at(0);
      const std::string depth = "depth " + std::to_string(at.value);
      if (number == 1) {
        if (!descending) {
          say(out, "delete_recursive(head) goes down one level per cell before it releases "
                   "anything:");
          descending = true;
        }
        const Cell* cell = cellAt(list, at.address);
        say(out,
            depth + " is given " + common::pointerForm(at.address) +
                (cell != nullptr ? ", the cell of " + std::to_string(cell->value)
                                 : ", the end of the list"),
            "  ");
      } else if (number == 2 || number == 4) {
        if (!ascending) {
          say(out, "On the way back up each level releases its cell, then writes its trace:");
          ascending = true;
        }
        if (number == 2) {
          out << "  | " << chainwalk::endOfListLine << std::endl;
          say(out, depth + " was given 0, the end of the list.", "      ");
          continue;
        }
        out << "  | " << chainwalk::headLead << common::pointerForm(at.address) << std::endl;
        const Cell* cell = gone == nullptr ? nullptr : cellAt(*gone, at.address);
        if (cell == nullptr) {
          say(out, depth + " returns: it has no cell to release.", "      ");
        } else {
          say(out,
              depth + " has released the cell of " + std::to_string(cell->value) +
                  "; the list now:",
              "      ");
          writeWrapped(out, "        ", "          ", listWords(list));
        }
        out << "  |" << std::endl;
      }
    }
  }
}

// Draws one step of chainwalk: the list cell by cell at its addresses, the cells released so
// far, the new cell not yet linked and the level of delete_recursive at work, with the marks of
// the step. Linear in the size of the snapshot.
inline void drawChainwalkStep(std::ostream& out, const Step& step) {
  using namespace chainwalk_walk;
  const Part* gone = partNamed(step, releasedName);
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
      if (part.name == releasedName) {
        line = "  released " + address + ", which held " + std::to_string(cell.value);
      } else if (part.name == newCellName) {
        line = "  new cell " + address + ": data " + std::to_string(cell.value) + ", next 0";
      } else {
        line = "  at work: depth " + std::to_string(cell.value) + ", given " + address;
      }
      writeWithMark(out, line, markOf(step.marks, number, static_cast<int>(i)));
    }
  }
}

} // namespace walkthrough
