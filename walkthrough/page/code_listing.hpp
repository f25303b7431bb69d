// The source of the operations the steps cite, for the page to show beside its figures: each
// program header's text as it was when walkthrough was built (embedded_headers.hpp, made from
// the headers by the build), and in it the definition of one operation with the lines of each
// of its numbered steps.
//
// A definition is found as the headers write one: a line at column 0 that starts with "inline"
// (or follows a "template" line) and names the operation followed by "(", without a ";"; it
// runs to the first line that is "}" alone, and the comment lines just above it belong to it. A
// step N starts at its comment "// N. ..." and runs to the line before the next step's comment,
// or to the end of the body.
#pragma once

#include "walkthrough/generated/embedded_headers.hpp"

#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// One operation's source: where it stands in its header and its lines, each step's first and
// last line (indices into `lines`).
struct Listing {
  std::string header;
  std::string operation;
  int firstLine = 1; // the line number of lines[0] in the header
  std::vector<std::string> lines;
  std::map<int, std::pair<int, int>> steps;
};

// Returns the text of the embedded header `path` (from the project root), or nothing when no
// header of that path was embedded. Linear in the number of headers.
inline std::optional<std::string> embeddedText(const std::string& path) {
  for (const EmbeddedHeader& header : embeddedHeaders) {
    if (path == header.path) {
      return std::string(header.text);
    }
  }
  return std::nullopt;
}

// Returns the lines of `text`, split at its line ends. Linear in its length.
inline std::vector<std::string> linesOfText(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Tells whether `line` names `name` followed by "(" as a whole word. Linear in its length.
inline bool namesOperation(const std::string& line, const std::string& name) {
  const std::string call = name + "(";
  for (std::size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + 1)) {
    const char before = at == 0 ? ' ' : line[at - 1];
    if (!(std::isalnum(static_cast<unsigned char>(before)) || before == '_')) {
      return true;
    }
  }
  return false;
}

// Returns the number a comment line "// N. ..." gives its step, or 0 for any other line.
// Linear in the length of the line.
inline int stepCommentNumber(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos || line.compare(first, 3, "// ") != 0) {
    return 0;
  }
  std::size_t at = first + 3;
  int number = 0;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) && number < 1000) {
    number = number * 10 + (line[at] - '0');
    ++at;
  }
  return at < line.size() && line[at] == '.' && at > first + 3 ? number : 0;
}

// Tells whether line `i` of `lines` starts a definition of `name`. Constant time but for the
// length of the line.
inline bool definesOperation(const std::vector<std::string>& lines, std::size_t i,
                             const std::string& name) {
  const std::string& line = lines[i];
  const bool definitionLine =
      line.rfind("inline ", 0) == 0 || line.rfind("[[nodiscard]] inline ", 0) == 0 ||
      (i > 0 && lines[i - 1].rfind("template ", 0) == 0 && !line.empty() && line[0] != ' ');
  return definitionLine && namesOperation(line, name) && line.find(';') == std::string::npos;
}

// Returns the first line of the definition whose signature is line `i` of `lines`: the
// template line above the signature, if any, and the comment lines just above that belong to
// the definition. Linear in the number of those lines.
inline std::size_t definitionBegin(const std::vector<std::string>& lines, std::size_t i) {
  std::size_t begin = i;
  if (begin > 0 && lines[begin - 1].rfind("template ", 0) == 0) {
    --begin;
  }
  while (begin > 0 && lines[begin - 1].rfind("//", 0) == 0) {
    --begin;
  }
  return begin;
}

// Returns the closing line of the definition whose signature is line `i` of `lines`: the first
// line from it that is "}" alone, or the last line when none is. Linear in the definition's
// length.
inline std::size_t definitionEnd(const std::vector<std::string>& lines, std::size_t i) {
  std::size_t end = i;
  while (end + 1 < lines.size() && lines[end] != "}") {
    ++end;
  }
  return end;
}

// Returns the listing of lines `begin` to `end` of `lines`, a definition of `operation` in
// `header` whose signature is line `signature`, with the lines of each numbered step. Linear in
// the number of lines listed.
inline Listing listingOfLines(const std::string& header, const std::string& operation,
                              const std::vector<std::string>& lines, std::size_t begin,
                              std::size_t signature, std::size_t end) {
  Listing listing{header, operation, static_cast<int>(begin) + 1, {}, {}};
  // Each step comment below the signature ends the step before it on the line above and opens
  // its own; `open` is the step being gathered, 0 before the first.
  int open = 0;
  for (std::size_t j = begin; j <= end; ++j) {
    const int at = static_cast<int>(j - begin);
    listing.lines.push_back(lines[j]);
    if (const int number = j > signature ? stepCommentNumber(lines[j]) : 0; number > 0) {
      if (open > 0) {
        listing.steps[open].second = at - 1;
      }
      listing.steps[number] = {at, at};
      open = number;
    }
  }
  // The last step runs to the line before the closing one.
  if (open > 0) {
    listing.steps[open].second = static_cast<int>(end - begin) - 1;
  }
  return listing;
}

// Returns the listing of the definition of `operation` in the header `header`, whose lines are
// `lines`: the comment above it, its template line, its signature and its body, with the lines
// of each numbered step. Where several definitions share the name, the first one whose
// comments number `step` is taken (the first one when `step` is 0). Nothing when no definition
// is found. Linear in the number of lines.
inline std::optional<Listing> listingOf(const std::string& header,
                                        const std::vector<std::string>& lines,
                                        const std::string& operation, int step) {
  std::optional<Listing> first;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!definesOperation(lines, i, operation)) {
      continue;
    }
    Listing listing = listingOfLines(header, operation, lines, definitionBegin(lines, i), i,
                                     definitionEnd(lines, i));
    if (step == 0 || listing.steps.count(step) > 0) {
      return listing;
    }
    if (!first) {
      first = std::move(listing);
    }
  }
  return first;
}

} // namespace walkthrough
