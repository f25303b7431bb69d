// The walkthrough's text broken into lines of at most lineWidth columns (lines.hpp).
#include "walkthrough/console/lines.hpp"

#include "common/refusal.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace walkthrough {

namespace {

// Lays out `words` separated by single spaces as lines of at most lineWidth columns, never
// splitting a word, and hands each line to `done` as it is filled: the first line starts with
// `first`, each further line with `rest`. A word wider than a line stands on a line of its own.
// Linear in the length of the text: one line is filled at a time, in the same string.
template <typename Done>
void fillLines(const std::string& first, const std::string& rest,
               const std::vector<std::string_view>& words, Done done) {
  std::string line = first;
  bool lineHasWord = false;
  for (const std::string_view word : words) {
    if (lineHasWord && line.size() + 1 + word.size() > lineWidth) {
      done(line);
      line = rest;
      lineHasWord = false;
    }
    if (lineHasWord) {
      line += ' ';
    }
    const std::size_t start = line.size();
    line += word;
    std::replace(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(), unbrokenSpace, ' ');
    lineHasWord = true;
  }
  done(line);
}

// Returns `words` laid out as fillLines lays them out, one string a line. Linear in the length
// of the text.
std::vector<std::string> wrappedLines(const std::string& first, const std::string& rest,
                                      const std::vector<std::string_view>& words) {
  std::vector<std::string> lines;
  fillLines(first, rest, words, [&lines](const std::string& line) { lines.push_back(line); });
  return lines;
}

// Returns views of `words`, to lay out. Linear in their number.
std::vector<std::string_view> viewsOf(const std::vector<std::string>& words) {
  return std::vector<std::string_view>(words.begin(), words.end());
}

// Tells whether `c` is white space as a stream reading words sees it in the "C" locale: a
// space, a tab, a line break, a vertical tab, a form feed or a carriage return. Constant time.
bool isWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns the words of `text` as wordsOf splits it, each a view into `text`. Linear in its
// length.
std::vector<std::string_view> wordViewsOf(const std::string& text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isWhiteSpace(text[i])) {
      if (i > start) {
        words.emplace_back(text.data() + start, i - start);
      }
      start = i + 1;
    }
  }
  return words;
}

// Writes `words` as fillLines lays them out, each line ended. Linear in the length of the text.
void writeFilled(std::ostream& out, const std::string& first, const std::string& rest,
                 const std::vector<std::string_view>& words) {
  fillLines(first, rest, words, [&out](const std::string& line) { out << line << std::endl; });
}

} // namespace

void writeWrapped(std::ostream& out, const std::string& first, const std::string& rest,
                  const std::vector<std::string>& words) {
  writeFilled(out, first, rest, viewsOf(words));
}

void say(std::ostream& out, const std::string& text, const std::string& indent) {
  writeFilled(out, indent, indent + "  ", wordViewsOf(text));
}

void prompt(std::ostream& out, const std::string& text) {
  std::vector<std::string> words = wordsOf(text);
  if (words.size() > 1 && words.back() == ">") {
    words.pop_back();
    words.back() += std::string(1, unbrokenSpace) + ">";
  }
  const std::vector<std::string> lines = wrappedLines("", "  ", viewsOf(words));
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
