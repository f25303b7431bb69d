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
std::optional<std::string> embeddedText(const std::string& path);

// Returns the lines of `text`, split at its line ends. Linear in its length.
std::vector<std::string> linesOfText(const std::string& text);

// Returns the number a comment line "// N. ..." gives its step, or 0 for any other line.
// Linear in the length of the line.
int stepCommentNumber(const std::string& line);

// Tells whether line `i` of `lines` starts a definition of `name`. Constant time but for the
// length of the line.
bool definesOperation(const std::vector<std::string>& lines, std::size_t i,
                      const std::string& name);

// Returns the listing of the definition of `operation` in the header `header`, whose lines are
// `lines`: the comment above it, its template line, its signature and its body, with the lines
// of each numbered step. Where several definitions share the name, the first one whose
// comments number `step` is taken (the first one when `step` is 0). Nothing when no definition
// is found. Linear in the number of lines.
std::optional<Listing> listingOf(const std::string& header, const std::vector<std::string>& lines,
                                 const std::string& operation, int step);

} // namespace walkthrough
