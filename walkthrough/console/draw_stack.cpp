// A chain of linked cells drawn on one line from its entry (draw_stack.hpp).
#include "walkthrough/console/draw_stack.hpp"

#include "walkthrough/console/lines.hpp"

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

std::map<int, std::string> notesOf(const Step& step, int part) {
  std::map<int, std::string> notes;
  for (const Mark& mark : step.marks) {
    if (mark.part != part) {
      continue;
    }
    // The first mark on a cell creates an empty note here, which is how the next statement tells
    // it from a later mark.
    std::string& note = notes[mark.cell];
    // A later mark drops the closing parenthesis and appends: "(unlinked)" becomes "(unlinked,
    // released)". A touch that is repeated is listed again.
    note = note.empty() ? std::string("(") + nameOf(mark.touch) + ")"
                        : note.substr(0, note.size() - 1) + ", " + nameOf(mark.touch) + ")";
  }
  return notes;
}

std::vector<std::string> chainWords(const Part& part, const std::string& entryName,
                                    const std::map<int, std::string>& notes,
                                    const ChainStyle& style) {
  std::vector<std::string> words{entryName};
  if (part.entry == nullLink && !style.empty.empty()) {
    words.push_back(style.empty);
    return words;
  }
  int at = part.entry;
  std::vector<bool> drawn(part.cells.size(), false);
  // Stops at the first cell met twice, so a ring ends; `at` still holds that cell, and the tests
  // after the loop choose the ending from it.
  while (at >= 0 && static_cast<std::size_t>(at) < part.cells.size() &&
         !drawn[static_cast<std::size_t>(at)]) {
    drawn[static_cast<std::size_t>(at)] = true;
    const Cell& cell = part.cells[static_cast<std::size_t>(at)];
    const std::string value = std::to_string(cell.value);
    const auto note = notes.find(at);
    if (note == notes.end()) {
      words.push_back("-> " + value);
    } else if (style.bracketNoted) {
      words.push_back("-> [" + value + "]");
    } else {
      words.push_back("-> " + value + " " + note->second);
    }
    // Matches the note's text, so it depends on the wording of nameOf, and it applies even where
    // brackets replace the note. Returning before `next` is read leaves out any ending word.
    if (note != notes.end() && note->second.find("released") != std::string::npos) {
      return words;
    }
    at = cell.next;
  }
  if (at == nullLink) {
    words.push_back(style.atNull);
  } else if (at == cutOff) {
    words.push_back("-> ...");
  } else if (at >= 0 && at == part.entry) {
    // An index in range here is a cell already drawn. The entry is tested first: 5, 7, 5 ends
    // "(back to top)" for a stack, while 5, 7, 8, 7 ends "(back to 7)".
    words.push_back("-> (back to " + entryName + ")");
  } else if (at >= 0 && static_cast<std::size_t>(at) < part.cells.size()) {
    words.push_back("-> (back to " +
                    std::to_string(part.cells[static_cast<std::size_t>(at)].value) +
                    style.backToOther);
  } else {
    words.push_back(style.atElsewhere);
  }
  return words;
}

void drawStackPart(std::ostream& out, const Part& part, const std::string& lead,
                   const std::map<int, std::string>& notes) {
  std::vector<std::string> words = chainWords(part, "top", notes);
  if (part.count) {
    words.push_back("(cnt " + std::to_string(*part.count) + ")");
  }
  // The 4 is the width of "top ", so a lead of 2 characters indents further lines by 6.
  writeWrapped(out, lead, std::string(lead.size() + 4, ' '), words);
}

} // namespace walkthrough
