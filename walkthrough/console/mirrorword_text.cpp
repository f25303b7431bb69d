#include "walkthrough/console/mirrorword_text.hpp"

#include "walkthrough/console/lines.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace walkthrough {

namespace mirrorword_text {

namespace {

// Tells whether `part` is a structure, whose header keeps a count, rather than a loose cell.
bool isStructure(const Part& part) {
  return part.count.has_value();
}

// Returns the frame before a part's letters, 16 columns: "  stack  top   ", "  queue  front ",
// or the name of a loose cell. Constant time.
std::string partLead(const Part& part) {
  std::string lead = "  " + part.name;
  if (isStructure(part)) {
    lead.resize(9, ' ');
    lead += part.shape == Shape::queue ? "front" : "top";
  }
  lead.resize(letterColumn - 1, ' ');
  return lead;
}

// Writes the structure `part` on one line: "  stack  top   [level]  cnt 5". Linear in its
// length.
void drawStructure(std::ostream& out, const Part& part) {
  out << partLead(part) << "[" << partLetters(part) << "]  cnt " << part.count.value_or(0)
      << std::endl;
}

// Writes, under the letters of part number `index` of `step`, one line for each of its cells
// that a mark or the queue's rear names, in the order of the cells: a caret under the letter,
// then what names it ("^ rear, linked"), or that before it where it would not fit. Linear in
// the marks.
void drawCarets(std::ostream& out, const Step& step, std::size_t index) {
  const Part& part = step.snapshot.parts[index];
  std::map<int, std::vector<std::string>> named;
  if (part.shape == Shape::queue && part.rear >= 0) {
    named[part.rear].push_back("rear");
  }
  for (const Mark& mark : step.marks) {
    if (mark.part == static_cast<int>(index) && mark.cell >= 0) {
      named[mark.cell].push_back(nameOf(mark.touch));
    }
  }
  for (const auto& [cell, names] : named) {
    std::string label;
    for (std::size_t i = 0; i < names.size(); ++i) {
      label += (i == 0 ? "" : ", ") + names[i];
    }
    // A cell past the capacity stands at the last column drawn for one; a label that would run
    // past the console's width goes before the caret instead of after it.
    const std::size_t column =
        letterColumn + static_cast<std::size_t>(std::min(cell, mirrorword::capacity));
    if (column + 2 + label.size() <= lineWidth) {
      out << std::string(column, ' ') << "^ " << label << std::endl;
    } else {
      out << std::string(column - label.size() - 1, ' ') << label << " ^" << std::endl;
    }
  }
}

} // namespace

std::string partLetters(const Part& part) {
  std::string letters;
  int at = part.entry;
  std::int32_t drawn = 0;
  while (at >= 0 && static_cast<std::size_t>(at) < part.cells.size()) {
    if (drawn == longestLetterChainDrawn) {
      return letters + "...";
    }
    const Cell& cell = part.cells[static_cast<std::size_t>(at)];
    letters += static_cast<char>(cell.value);
    ++drawn;
    if (cell.next != nullLink && cell.next <= at) {
      return letters + "..."; // a link back to a cell already drawn
    }
    at = cell.next;
  }
  if (at != nullLink) {
    letters += "..."; // cut off, or a link out of the part
  }
  return letters;
}

void drawStackAndQueue(std::ostream& out, const Snapshot& snapshot) {
  for (const Part& part : snapshot.parts) {
    if (isStructure(part)) {
      drawStructure(out, part);
    }
  }
}

void drawStep(std::ostream& out, const Step& step) {
  std::string entryCell = "the top cell";
  for (std::size_t index = 0; index < step.snapshot.parts.size(); ++index) {
    const Part& part = step.snapshot.parts[index];
    if (isStructure(part)) {
      drawStructure(out, part);
      entryCell = part.shape == Shape::queue ? "the front cell" : "the top cell";
    } else if (!part.cells.empty()) {
      const Cell& cell = part.cells.front();
      out << partLead(part) << "[" << static_cast<char>(cell.value) << "] -> "
          << (cell.next == nullLink ? std::string("null") : entryCell) << std::endl;
    }
    drawCarets(out, step, index);
  }
}

void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  bool pairsShown = false;
  bool afterVerdict = false; // a verdict was written last, and another landmark follows
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    if (afterVerdict) {
      out << std::endl;
      pairsShown = false;
    }
    // The stack and the queue filled, by a word's letters or by one push and enqueue.
    const bool filled =
        step.citation.operation == "fillStackAndQueue" || step.citation.operation == "push";
    const bool pair = step.citation.operation == "comparePairs" && step.citation.step == 2;
    if (!filled && !pair && pairsShown) {
      out << std::endl;
    }
    say(out, step.words);
    if (filled || pair) {
      drawStackAndQueue(out, step.snapshot);
    }
    if (filled) {
      out << std::endl;
    }
    pairsShown = pairsShown || pair;
    afterVerdict = step.citation.operation == "comparePairs" && step.citation.step == 3;
  }
}

} // namespace mirrorword_text

} // namespace walkthrough
