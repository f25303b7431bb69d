// Finds the source of the operations the steps cite in the embedded program headers, and in it
// the lines of each numbered step (code_listing.hpp).
#include "walkthrough/page/code_listing.hpp"

#include "walkthrough/generated/embedded_headers.hpp"

#include <cctype>

namespace walkthrough {

std::optional<std::string> embeddedText(const std::string& path) {
  for (const EmbeddedHeader& header : embeddedHeaders) {
    if (path == header.path) {
      return std::string(header.text);
    }
  }
  return std::nullopt;
}

std::vector<std::string> linesOfText(const std::string& text) {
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

namespace {

// Tells whether `line` names `name` followed by "(" as a whole word. Linear in its length.
bool namesOperation(const std::string& line, const std::string& name) {
  const std::string call = name + "(";
  for (std::size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + 1)) {
    const char before = at == 0 ? ' ' : line[at - 1];
    if (!(std::isalnum(static_cast<unsigned char>(before)) || before == '_')) {
      return true;
    }
  }
  return false;
}

} // namespace

int stepCommentNumber(const std::string& line) {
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

bool definesOperation(const std::vector<std::string>& lines, std::size_t i,
                      const std::string& name) {
  const std::string& line = lines[i];
  const bool definitionLine =
      line.rfind("inline ", 0) == 0 || line.rfind("[[nodiscard]] inline ", 0) == 0 ||
      (i > 0 && lines[i - 1].rfind("template ", 0) == 0 && !line.empty() && line[0] != ' ');
  return definitionLine && namesOperation(line, name) && line.find(';') == std::string::npos;
}

namespace {

// Returns the first line of the definition whose signature is line `i` of `lines`: the
// template line above the signature, if any, and the comment lines just above that belong to
// the definition. Linear in the number of those lines.
std::size_t definitionBegin(const std::vector<std::string>& lines, std::size_t i) {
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
std::size_t definitionEnd(const std::vector<std::string>& lines, std::size_t i) {
  std::size_t end = i;
  while (end + 1 < lines.size() && lines[end] != "}") {
    ++end;
  }
  return end;
}

// Returns the listing of lines `begin` to `end` of `lines`, a definition of `operation` in
// `header` whose signature is line `signature`, with the lines of each numbered step. Linear in
// the number of lines listed.
Listing listingOfLines(const std::string& header, const std::string& operation,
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

} // namespace

std::optional<Listing> listingOf(const std::string& header, const std::vector<std::string>& lines,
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
