// The walkthrough's text broken into lines of at most lineWidth columns (lines.hpp).
#include "walkthrough/console/lines.hpp"

#include "common/refusal.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

namespace {

// Returns `words` separated by single spaces as lines of at most lineWidth columns, never
// splitting a word: the first line starts with `first`, each further line with `rest`. A word
// wider than a line stands on a line of its own. Linear in the length of the text.
std::vector<std::string> wrappedLines(const std::string& first, const std::string& rest,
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

} // namespace

void writeWrapped(std::ostream& out, const std::string& first, const std::string& rest,
                  const std::vector<std::string>& words) {
  for (const std::string& line : wrappedLines(first, rest, words)) {
    out << line << std::endl;
  }
}

void say(std::ostream& out, const std::string& text, const std::string& indent) {
  writeWrapped(out, indent, indent + "  ", wordsOf(text));
}

void prompt(std::ostream& out, const std::string& text) {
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

std::string shortened(const std::string& typed) {
  if (typed.size() <= longestEcho) {
    return typed;
  }
  const std::string note = "... (" + countOf(typed.size(), "byte") + ")";
  return typed.substr(0, longestEcho - note.size()) + note;
}

std::string echoed(const std::string& typed) {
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
