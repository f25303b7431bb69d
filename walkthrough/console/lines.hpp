// The text of the walkthrough: lines of plain ASCII, none wider than 80 columns.
//
// Every sentence the walkthrough writes goes through writeWrapped or say, which break it
// between words, so no line grows past the width however long the path, the key list or the
// chain it describes. Drawings are laid out to fit by themselves (see each drawing's comment).
#pragma once

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// The widest line written: the width of a console window.
inline constexpr std::size_t lineWidth = 80;

// A byte that stands for a space at which no line is broken ("slot 5" stays on one line); it
// is written as a space.
inline constexpr char unbrokenSpace = '\x1f';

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

// Returns the words of `text`, split at its spaces (not at unbrokenSpace). Linear.
inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    words.push_back(word);
  }
  return words;
}

// Writes the sentence `text` wrapped to lineWidth, starting with `indent`, its further lines
// indented by two more spaces. Linear in its length.
inline void say(std::ostream& out, const std::string& text, const std::string& indent = "") {
  writeWrapped(out, indent, indent + "  ", wordsOf(text));
}

// Returns the decimal form of each of `values`, for writeWrapped. Linear.
template <typename Values> std::vector<std::string> decimalWords(const Values& values) {
  std::vector<std::string> words;
  for (const auto value : values) {
    words.push_back(std::to_string(value));
  }
  return words;
}

// Returns "1 letter", "2 letters": `count` and `noun`, made plural unless the count is 1, so
// that a count and its word agree in every sentence. Constant time.
inline std::string countOf(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

} // namespace walkthrough
