// A recorded walk as one self-contained HTML page: every step's figure (SVG), its words, its
// citation and, beside it, the source of the operation it cites with the cited step's lines
// marked. Everything the page needs is inside it; it fetches nothing.
//
// With scripting on, the page shows one step at a time, drawn by its script from compact step
// data: the first figure's items whole, then for each step only the items that changed (an
// exchange in a heap of 999 changes four items, not a thousand), so the page for the largest
// walk stays small. Buttons, a slider, the keys Left, Right, Home and End and the address
// "#step-N" move between steps. With scripting off, the page shows the steps one after another,
// each figure written out in full, as many as the page's size allows; a note says which steps
// only the script draws. The code listings follow. The script and the page's style are files of
// their own, walkthrough/page/page.js and page.css, embedded by the build
// (walkthrough/generated/script_and_styles.hpp, made by cmake/embed_files.cmake).
//
// Writing a page draws each step's figure once and compares it with the one before: linear in
// the number of steps times the size of a figure.
#pragma once

#include "walkthrough/figures/figure.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/page/code_listing.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace walkthrough {

// The most bytes a page may take, and what is kept back from the figures written out in full
// for the page's other parts to stay under it.
inline constexpr std::size_t pageLimit = 10'000'000;
inline constexpr std::size_t pageReserve = 400'000;

// Returns `text` as a JSON string, with "<" written as an escape so that no "</script>" can end
// the script element it stands in. Linear in its length.
inline std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<') {
      out += "\\u003c";
    } else if (byte < 0x20) {
      static const char digits[] = "0123456789abcdef";
      out += "\\u00";
      out += digits[byte >> 4];
      out += digits[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The code a walk's steps cite: the listing of each operation (once), and for each citation the
// listing it points into and the lines of its step.
struct CitedCode {
  std::vector<Listing> listings;
  struct Cited {
    std::string text; // "heapdrill/heapdrill.hpp swim step 1"
    int listing = -1; // into listings, -1 when the operation's source was not found
    int first = -1;   // the step's lines in the listing, -1 when it names no step
    int last = -1;
  };
  std::vector<Cited> citations;
  std::vector<int> ofStep; // each step's citation, into citations
};

// Finds the listing of each operation the steps cite, for citedCodeOf: each embedded header is
// split into lines once, and each operation looked up in them once, for the step of its first
// citation (that step chooses among definitions that share the operation's name).
class ListingFinder {
public:
  // Returns the index in `listings` of the listing of the operation `citation` cites, appending
  // it there the first time, or -1 when its source is not found. Logarithmic in the number of
  // operations seen, and the first time linear in the size of the operation's header.
  int indexOf(const Citation& citation, std::vector<Listing>& listings) {
    const auto operation = std::make_pair(citation.header, citation.operation);
    if (const auto found = index_.find(operation); found != index_.end()) {
      return found->second;
    }
    const std::optional<Listing> listing =
        listingOf(citation.header, linesOf(citation.header), citation.operation, citation.step);
    int index = -1;
    if (listing) {
      index = static_cast<int>(listings.size());
      listings.push_back(*listing);
    }
    index_.emplace(operation, index);
    return index;
  }

private:
  // Returns the lines of the embedded header `header` (none when no such header was embedded),
  // split the first time they are asked for. Linear in its size that time, logarithmic after.
  const std::vector<std::string>& linesOf(const std::string& header) {
    auto found = headerLines_.find(header);
    if (found == headerLines_.end()) {
      const std::string text = embeddedText(header).value_or(std::string());
      found = headerLines_.emplace(header, linesOfText(text)).first;
    }
    return found->second;
  }

  std::map<std::pair<std::string, std::string>, int> index_; // header and operation: listing
  std::map<std::string, std::vector<std::string>> headerLines_;
};

// Returns `citation` as the page cites it: its text, `listing` (the index in `listings` of its
// operation's listing, or -1) and the lines of its step there, when the listing numbers that
// step. Logarithmic in the number of the listing's steps, but for the text.
inline CitedCode::Cited citedOf(const Citation& citation, int listing,
                                const std::vector<Listing>& listings) {
  CitedCode::Cited cited;
  cited.text = citationText(citation);
  cited.listing = listing;
  if (listing >= 0) {
    const Listing& listed = listings[static_cast<std::size_t>(listing)];
    if (const auto lines = listed.steps.find(citation.step); lines != listed.steps.end()) {
      cited.first = lines->second.first;
      cited.last = lines->second.second;
    }
  }
  return cited;
}

// Returns the code cited by the steps of `walk`, each listing taken from the embedded headers.
// Linear in the number of steps, and in the size of the headers for each distinct operation.
inline CitedCode citedCodeOf(const Walk& walk) {
  CitedCode code;
  ListingFinder listings;
  std::map<std::tuple<std::string, std::string, int>, int> citationIndex;
  for (const Step& step : walk.steps) {
    const Citation& citation = step.citation;
    const auto key = std::make_tuple(citation.header, citation.operation, citation.step);
    auto found = citationIndex.find(key);
    if (found == citationIndex.end()) {
      const int listing = listings.indexOf(citation, code.listings);
      found = citationIndex.emplace(key, static_cast<int>(code.citations.size())).first;
      code.citations.push_back(citedOf(citation, listing, code.listings));
    }
    code.ofStep.push_back(found->second);
  }
  return code;
}

// Gives each item key a number, the first time it is seen, for the page's step data.
class KeyNumbers {
public:
  // Returns the number of `key`. Constant time on average.
  int of(const std::string& key) {
    const auto found = numbers_.find(key);
    if (found != numbers_.end()) {
      return found->second;
    }
    const int number = static_cast<int>(numbers_.size());
    numbers_.emplace(key, number);
    return number;
  }

private:
  std::unordered_map<std::string, int> numbers_;
};

// Appends `item` to `out` as the step data writes it: [number, glyph, x1, y1, x2, y2, classes,
// label]. Linear in the length of its texts.
inline void appendItemData(std::string& out, int number, const Item& item) {
  out += '[' + std::to_string(number) + ',' + std::to_string(glyphNumber(item.glyph)) + ',' +
         std::to_string(item.x1) + ',' + std::to_string(item.y1) + ',' + std::to_string(item.x2) +
         ',' + std::to_string(item.y2) + ',' + jsonString(item.classes) + ',' +
         jsonString(item.label) + ']';
}

// Tells whether two items are drawn as the same glyph at the same place. Constant time.
inline bool sameShape(const Item& a, const Item& b) {
  return a.glyph == b.glyph && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// Returns how many items, from the first, `before` and `now` hold at the same places with the
// same keys: the run a step most likely leaves alone. Linear in that number.
inline std::size_t commonPrefix(const std::vector<Item>& before, const std::vector<Item>& now) {
  std::size_t common = 0;
  while (common < before.size() && common < now.size() && before[common].key == now[common].key) {
    ++common;
  }
  return common;
}

// Appends to `out` the change of the item numbered `number`: `was` as the step before drew it
// (null for an item new to this step) and `item` as this step draws it. An item drawn where it
// was is written as [number, classes, label]; any other whole. Linear in the length of its texts.
inline void appendItemChange(std::string& out, int number, const Item* was, const Item& item) {
  if (was != nullptr && sameShape(*was, item)) {
    out += '[' + std::to_string(number) + ',' + jsonString(item.classes) + ',' +
           jsonString(item.label) + ']';
  } else {
    appendItemData(out, number, item);
  }
}

// The items of `before` past the common run that `now` has not matched yet, by key.
using UnmatchedItems = std::unordered_map<std::string, const Item*>;

// Appends to `out`, comma-separated, the items of `now` that are new or drawn otherwise than in
// `before`. The first `common` items are matched by place; each later one by its key among
// `unmatched`, and taken out of it, so what stays there is what `now` no longer has.
// Linear in the number of items.
inline void appendChangedItems(std::string& out, const std::vector<Item>& before,
                               const std::vector<Item>& now, std::size_t common,
                               UnmatchedItems& unmatched, KeyNumbers& numbers) {
  bool first = true;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Item& item = now[i];
    const Item* was = nullptr;
    if (i < common) {
      was = &before[i];
    } else if (const auto found = unmatched.find(item.key); found != unmatched.end()) {
      was = found->second;
      unmatched.erase(found);
    }
    if (was != nullptr && *was == item) {
      continue;
    }
    out += first ? "" : ",";
    appendItemChange(out, numbers.of(item.key), was, item);
    first = false;
  }
}

// Appends to `out`, comma-separated, the numbers of the items of `before` past the common run
// that stayed `unmatched`: the ones gone, numbered in the order `before` drew them. Linear in
// the number of items of `before`.
inline void appendGoneItems(std::string& out, const std::vector<Item>& before, std::size_t common,
                            const UnmatchedItems& unmatched, KeyNumbers& numbers) {
  bool first = true;
  for (std::size_t i = common; i < before.size(); ++i) {
    if (unmatched.count(before[i].key) > 0) {
      out += (first ? "" : ",") + std::to_string(numbers.of(before[i].key));
      first = false;
    }
  }
}

// Appends to `out` the items of `now` that are new or drawn otherwise than in `before`, and
// the numbers of the items of `before` that `now` no longer has: "[[item],...],[n,...]". An
// item drawn where it was is written as its number, classes and label only.
// Linear in the number of items: items at the same place in both with the same key (the
// usual case: a step changes a few cells) are compared in one pass; the rest through a map.
inline void appendChanges(std::string& out, const std::vector<Item>& before,
                          const std::vector<Item>& now, KeyNumbers& numbers) {
  const std::size_t common = commonPrefix(before, now);
  UnmatchedItems unmatched;
  for (std::size_t i = common; i < before.size(); ++i) {
    unmatched.emplace(before[i].key, &before[i]);
  }
  out += '[';
  appendChangedItems(out, before, now, common, unmatched, numbers);
  out += "],[";
  appendGoneItems(out, before, common, unmatched, numbers);
  out += ']';
}

// Returns the citations of the step data as JSON: for each [text, listing, first line, last
// line], the lines those of its step in the listing. Linear in their length.
inline std::string citationsData(const CitedCode& code) {
  std::string out = "[";
  for (std::size_t i = 0; i < code.citations.size(); ++i) {
    const CitedCode::Cited& cited = code.citations[i];
    out += (i > 0 ? "," : "") + std::string("[") + jsonString(cited.text) + ',' +
           std::to_string(cited.listing) + ',' + std::to_string(cited.first) + ',' +
           std::to_string(cited.last) + ']';
  }
  return out + "]";
}

// Returns the step data of `walk` as JSON: the citations, then for each step [landmark, words,
// citation, text alternative, width, height, changed items, gone items] (the title is the
// step's name and words, as figureOf makes it). Linear in the number of steps times the size
// of a figure.
inline std::string stepData(const Walk& walk, const CitedCode& code) {
  std::string out = "{\"citations\":" + citationsData(code) + ",\"steps\":[";
  KeyNumbers numbers;
  std::vector<Item> before;
  const std::size_t total = walk.steps.size();
  for (std::size_t k = 0; k < total; ++k) {
    const Step& step = walk.steps[k];
    Figure figure = figureOf(step, k + 1, total);
    out += k > 0 ? ",\n[" : "\n[";
    out += std::string(step.landmark ? "1" : "0") + ',' + jsonString(plainText(step.words)) + ',' +
           std::to_string(code.ofStep[k]) + ',' + jsonString(figure.description) + ',' +
           std::to_string(figure.width) + ',' + std::to_string(figure.height) + ',';
    appendChanges(out, before, figure.items, numbers);
    out += ']';
    before = std::move(figure.items);
  }
  return out + "]}";
}

// Returns the listings as the page shows them: one preformatted block of each operation's
// source, escaped, under its header, operation and line numbers. Linear in their length.
inline std::string listingsHtml(const CitedCode& code) {
  std::string out;
  for (std::size_t i = 0; i < code.listings.size(); ++i) {
    const Listing& listing = code.listings[i];
    const int last = listing.firstLine + static_cast<int>(listing.lines.size()) - 1;
    out += "<figure class=\"listing\" id=\"code-" + std::to_string(i) + "\"><figcaption>" +
           escapedMarkup(listing.header) + ": <code>" + escapedMarkup(listing.operation) +
           "</code>, lines " + std::to_string(listing.firstLine) + " to " + std::to_string(last) +
           "</figcaption><pre class=\"code\" data-first=\"" + std::to_string(listing.firstLine) +
           "\">";
    for (const std::string& line : listing.lines) {
      out += escapedMarkup(line) + "\n";
    }
    out += "</pre></figure>\n";
  }
  return out;
}

// Returns the citation of step `k` as the page writes it: a link to its listing, or the text
// alone where its source was not found. Constant time but for the text.
inline std::string citationHtml(const CitedCode& code, std::size_t k) {
  const CitedCode::Cited& cited = code.citations[static_cast<std::size_t>(code.ofStep[k])];
  const std::string text = escapedMarkup(cited.text);
  if (cited.listing < 0) {
    return "code: " + text;
  }
  return "code: <a href=\"#code-" + std::to_string(cited.listing) + "\">" + text + "</a>";
}

// Returns one step written out in full, for the page without scripting: its heading, words,
// citation and figure. Linear in the size of its figure.
inline std::string staticStepHtml(const Walk& walk, const CitedCode& code, std::size_t k) {
  const Step& step = walk.steps[k];
  const std::size_t total = walk.steps.size();
  return "<article class=\"step\" id=\"step-" + std::to_string(k + 1) + "\"><h2>" +
         stepName(k + 1, total) + (step.landmark ? " (landmark)" : "") + "</h2><p>" +
         escapedMarkup(plainText(step.words)) + "</p><p class=\"cite\">" + citationHtml(code, k) +
         "</p><div class=\"drawing\">" + svgOf(figureOf(step, k + 1, total), false) +
         "</div></article>\n";
}

// Returns the legend of the marks: a sample box of each touch the walk shows, its name and its
// cue. Linear in the number of marks of the walk's steps.
inline std::string legendHtml(const Walk& walk) {
  std::set<Touch> shown;
  for (const Step& step : walk.steps) {
    for (const Mark& mark : step.marks) {
      shown.insert(mark.touch);
    }
  }
  std::string out = "<ul class=\"legend\" aria-label=\"What the marks mean\">";
  for (const Touch touch : allTouches) {
    if (shown.count(touch) == 0) {
      continue;
    }
    const Item sample{"", Glyph::box, 2, 2, 34, 20, markClass(touch), ""};
    out +=
        std::string("<li><svg class=\"figure\" width=\"36\" height=\"22\" aria-hidden=\"true\">") +
        svgOf(sample) + "</svg> " + nameOf(touch) + ": " + cueOf(touch) + "</li>";
  }
  return out + "</ul>";
}

// The most arguments a page's heading repeats of its command line.
inline constexpr std::size_t argumentsShown = 12;

// Returns the command line that writes the page, for its heading and title: at most
// argumentsShown of its arguments, then how many more there are. Linear in their length.
inline std::string commandOf(const std::string& program, const std::vector<std::string>& args) {
  std::string command = "walkthrough --html " + program;
  for (std::size_t i = 0; i < args.size() && i < argumentsShown; ++i) {
    command += " " + args[i];
  }
  if (args.size() > argumentsShown) {
    command += " ... (" + countOf(args.size(), "argument") + ")";
  }
  return command;
}

// Returns the page's head, from its first line to "</head>": its title (the command line
// `command`), the style of the figures and of the page (figureStyle and pageStyle, made from
// walkthrough/figures/figure.css and walkthrough/page/page.css), and the line of script that
// marks the page as scripted, for the style to hide what is written for a page without.
// Linear in the length of the command line.
inline std::string headHtml(const std::string& command) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         escapedMarkup(command) + "</title>\n<style>" + figureStyle + pageStyle +
         "</style>\n<script>document.documentElement.classList.add('js');</script>\n</head>\n";
}

// Returns the opening of the page's body: the heading (the program's name), the command line
// with the number of steps, the walk's opening sentences (those it has for a page, else its
// console ones) and the legend of the marks. Linear in their length and the number of steps.
inline std::string openingHtml(const std::string& program, const std::string& command,
                               const Walk& walk) {
  std::string out = "<body>\n<h1>" + escapedMarkup(program) + "</h1>\n<p class=\"opening\"><code>" +
                    escapedMarkup(command) + "</code>: " + countOf(walk.steps.size(), "step") +
                    ".</p>\n";
  for (const std::string& sentence : walk.pageOpening.empty() ? walk.opening : walk.pageOpening) {
    out += "<p class=\"opening\">" + escapedMarkup(plainText(sentence)) + "</p>\n";
  }
  return out + legendHtml(walk) + "\n";
}

// Returns the viewer, empty until the script fills it: the controls (buttons, slider, the
// position), the step's words, its figure and the code panel beside it. Constant.
inline std::string viewerHtml() {
  return "<section id=\"viewer\" aria-label=\"The steps, one at a time\">\n"
         "<div class=\"controls\">"
         "<button id=\"first\" type=\"button\" aria-label=\"First step\">First</button>"
         "<button id=\"back\" type=\"button\" aria-label=\"Step back\">Back</button>"
         "<button id=\"play\" type=\"button\" aria-pressed=\"false\">Play</button>"
         "<button id=\"next\" type=\"button\" aria-label=\"Next step\">Next</button>"
         "<button id=\"last\" type=\"button\" aria-label=\"Last step\">Last</button>"
         "<input id=\"slider\" type=\"range\" min=\"1\" max=\"1\" value=\"1\" "
         "aria-label=\"Step\"><span id=\"position\" aria-live=\"polite\"></span></div>\n"
         "<p id=\"words\"></p>\n<div class=\"stage\"><div id=\"figure\" class=\"drawing\"></div>"
         "<div id=\"code-panel\"><p id=\"citation\"></p><pre id=\"code\"></pre></div></div>\n"
         "</section>\n";
}

// Returns the section of the page without scripting: each step of `walk` written out in full,
// from the first, while the section stays within `budget` bytes, then a note naming the steps
// left to the script, if any. Linear in the number of steps written times the size of a figure.
inline std::string withoutScriptHtml(const Walk& walk, const CitedCode& code, std::size_t budget) {
  const std::size_t total = walk.steps.size();
  std::string out = "<section id=\"steps\">\n";
  std::size_t shownInFull = 0;
  for (std::size_t k = 0; k < total; ++k) {
    std::string step = staticStepHtml(walk, code, k);
    if (out.size() + step.size() > budget) {
      break;
    }
    out += step;
    shownInFull = k + 1;
  }
  if (shownInFull < total) {
    out += "<p class=\"note without-script\">Steps " + std::to_string(shownInFull + 1) + " to " +
           std::to_string(total) +
           " are drawn only with scripting on: written out in full, this many figures "
           "would make the page too large.</p>\n";
  }
  return out + "</section>\n";
}

// Returns the end of the page: the section of the code listings (`listings`, as listingsHtml
// writes them), the step data (`data`), the script that draws the steps from it and runs the
// controls (pageScript, made from walkthrough/page/page.js) and the closing tags. Linear in
// their size.
inline std::string endHtml(const std::string& listings, const std::string& data) {
  return "<section id=\"listings\"><h2>The code the steps cite</h2>\n" + listings +
         "</section>\n<script type=\"application/json\" id=\"walk-data\">" + data +
         "</script>\n<script>\n" + pageScript + "</script>\n</body>\n</html>\n";
}

// Writes the page of `walk`, recorded by the walk of `program` (its name) from `args`, to `out`:
// the head, the opening and the viewer, then the steps written out in full in what the page's
// limit leaves of its size, then the listings, the step data and the script.
// Linear in the number of steps times the size of a figure.
inline void writePage(std::ostream& out, const std::string& program,
                      const std::vector<std::string>& args, const Walk& walk) {
  const CitedCode code = citedCodeOf(walk);
  const std::string command = commandOf(program, args);
  const std::string start = headHtml(command) + openingHtml(program, command, walk) + viewerHtml();
  const std::string end = endHtml(listingsHtml(code), stepData(walk, code));
  const std::size_t fixed = start.size() + end.size() + pageReserve;
  const std::size_t budget = fixed < pageLimit ? pageLimit - fixed : 0;
  out << start << withoutScriptHtml(walk, code, budget) << end << std::flush;
}

} // namespace walkthrough
