// The text of the walkthrough: lines of plain ASCII, none wider than 80 columns.
//
// Every sentence the walkthrough writes goes through writeWrapped or say, which break it
// between words, so no line grows past the width however long the path, the key list or the
// chain it describes. Drawings are laid out to fit by themselves (see each drawing's comment).
#pragma once

#include "common/refusal.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The widest line written: the width of a console window.
inline constexpr std::size_t lineWidth = 80;

// Returns `words` separated by single spaces as lines of at most lineWidth columns, never
// splitting a word: the first line starts with `first`, each further line with `rest`. A word
// wider than a line stands on a line of its own. Linear in the length of the text.
inline std::vector<std::string> wrappedLines(const std::string& first, const std::string& rest,
                                             const std::vector<std::string>& words) {
  std::vector<std::string> lines{first};
  bool lineHasWord = false;
  for (const std::string& word : words) {
    if (lineHasWord && lines.back().size() + 1 + word.size() > lineWidth) {
      lines.push_back(rest);
      lineHasWord = false;
    }
    if (lineHasWord) {
      lines.back() += ' ';
    }
    for (const char c : word) {
      lines.back() += c == unbrokenSpace ? ' ' : c;
    }
    lineHasWord = true;
  }
  return lines;
}

// Writes `words` as wrappedLines lays them out, each line ended. Linear in the length of the
// text.
inline void writeWrapped(std::ostream& out, const std::string& first, const std::string& rest,
                         const std::vector<std::string>& words) {
  for (const std::string& line : wrappedLines(first, rest, words)) {
    out << line << std::endl;
  }
}

// Writes the sentence `text` wrapped to lineWidth, starting with `indent`, its further lines
// indented by two more spaces. Linear in its length.
inline void say(std::ostream& out, const std::string& text, const std::string& indent = "") {
  writeWrapped(out, indent, indent + "  ", wordsOf(text));
}

// Writes the prompt `text`, ending in " >", wrapped as say() wraps a sentence, but with no line
// break after its last line, where the answer is typed; ">" never stands alone on it. Flushed,
// so that it shows before the wait. Linear in its length.
inline void prompt(std::ostream& out, const std::string& text) {
  std::vector<std::string> words = wordsOf(text);
  if (words.size() > 1 && words.back() == ">") {
    words.pop_back();
    words.back() += std::string(1, unbrokenSpace) + ">";
  }
  const std::vector<std::string> lines = wrappedLines("", "  ", words);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    out << lines[i] << std::endl;
  }
  out << lines.back() << std::flush;
}

// The most columns an echo of what the learner typed takes: room for it and the words around
// it on one line, however long or however strange the line typed.
inline constexpr std::size_t longestEcho = 40;

// Returns `typed`, text the learner typed that is known to be printable ASCII (a number that was
// read), as it is when it has at most longestEcho characters; else its start, "..." and its
// length, in longestEcho columns in all: "-0000000000000000000... (205 bytes)". Linear in what
// is shown.
inline std::string shortened(const std::string& typed) {
  if (typed.size() <= longestEcho) {
    return typed;
  }
  const std::string note = "... (" + countOf(typed.size(), "byte") + ")";
  return typed.substr(0, longestEcho - note.size()) + note;
}

// Returns `typed` between double quotes and made safe for a console, as common::quoted makes it
// (a quote or a backslash escaped, each byte outside printable ASCII as \x and two hexadecimal
// digits), in at most longestEcho columns: where that form is longer, or `typed` longer than
// quoted shows, as many of its first bytes as fit beside the closing quote, "..." and how long
// it was, as in
// "\x96\x8d\x96\x8d\x96"... (1000 bytes). Linear in what is shown.
inline std::string echoed(const std::string& typed) {
  const std::string whole = common::quoted(typed);
  if (typed.size() <= common::shownBytes && whole.size() <= longestEcho) {
    return whole;
  }
  const std::string note = "\"... (" + countOf(typed.size(), "byte") + ")";
  // Each byte as quoted writes it, without quoted's own quotes around it, while it fits.
  std::string shown = "\"";
  for (const char byte : typed) {
    const std::string one = common::quoted(std::string(1, byte));
    const std::string piece = one.substr(1, one.size() - 2);
    if (shown.size() + piece.size() + note.size() > longestEcho) {
      break;
    }
    shown += piece;
  }
  return shown + note;
}

} // namespace walkthrough
