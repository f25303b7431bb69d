// The text of the walkthrough: lines of plain ASCII, none wider than 80 columns.
//
// Every sentence the walkthrough writes goes through writeWrapped or say, which break it
// between words, so no line grows past the width however long the path, the key list or the
// chain it describes. Drawings are laid out to fit by themselves (see each drawing's comment).
#pragma once

#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The widest line written: the width of a console window.
inline constexpr std::size_t lineWidth = 80;

// Writes `words` separated by single spaces as lines of at most lineWidth columns, never
// splitting a word: the first line starts with `first`, each further line with `rest`. A word
// wider than a line is written on a line of its own. Linear in the length of the text.
inline void writeWrapped(std::ostream& out, const std::string& first, const std::string& rest,
                         const std::vector<std::string>& words) {
  std::string line = first;
  bool lineHasWord = false;
  for (const std::string& word : words) {
    if (lineHasWord && line.size() + 1 + word.size() > lineWidth) {
      out << line << std::endl;
      line = rest;
      lineHasWord = false;
    }
    if (lineHasWord) {
      line += ' ';
    }
    for (const char c : word) {
      line += c == unbrokenSpace ? ' ' : c;
    }
    lineHasWord = true;
  }
  out << line << std::endl;
}

// Writes the sentence `text` wrapped to lineWidth, starting with `indent`, its further lines
// indented by two more spaces. Linear in its length.
inline void say(std::ostream& out, const std::string& text, const std::string& indent = "") {
  writeWrapped(out, indent, indent + "  ", wordsOf(text));
}

} // namespace walkthrough
