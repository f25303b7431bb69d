// Writes a recorded walk as one self-contained HTML page within its limit (page_writer.hpp).
#include "walkthrough/page/page_writer.hpp"

#include "walkthrough/figures/figure.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/walks/words.hpp"

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace walkthrough {

namespace {

// Returns the operations of `page`, whose steps are chosen already: each of its walk's
// operations that holds a step shown, its first and last the positions of the first and last of
// them; and each step's operation among those. Linear in the number of steps shown and of
// operations.
void operationsOfPage(PageSteps& page) {
  const std::vector<Operation>& all = page.walk->operations;
  page.operationOf.assign(page.indexes.size(), -1);
  std::size_t next = 0; // the first position not yet given an operation
  for (const Operation& operation : all) {
    // The positions shown from `next` on whose steps lie within the operation.
    while (next < page.indexes.size() && page.indexes[next] < operation.first) {
      ++next;
    }
    const std::size_t first = next;
    while (next < page.indexes.size() && page.indexes[next] <= operation.last) {
      page.operationOf[next] = static_cast<int>(page.operations.size());
      ++next;
    }
    if (next > first) {
      page.operations.push_back(Operation{operation.title, first, next - 1});
    }
  }
}

} // namespace

PageSteps pageStepsOf(const Walk& walk, bool landmarksOnly) {
  PageSteps page;
  page.walk = &walk;
  page.landmarksOnly = landmarksOnly;
  page.numbers = StepNumbers(walk);
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (!landmarksOnly || walk.steps[i].landmark) {
      page.indexes.push_back(i);
    }
  }
  operationsOfPage(page);
  return page;
}

namespace {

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
CitedCode::Cited citedOf(const Citation& citation, int listing,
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

} // namespace

CitedCode citedCodeOf(const PageSteps& page) {
  CitedCode code;
  ListingFinder listings;
  std::map<std::tuple<std::string, std::string, int>, int> citationIndex;
  for (std::size_t position = 0; position < page.indexes.size(); ++position) {
    const Citation& citation = page.at(position).citation;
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

CitedCode citedCodeOf(const Walk& walk) {
  return citedCodeOf(pageStepsOf(walk));
}

std::string operationsData(const PageSteps& page) {
  std::string out = "[";
  for (std::size_t i = 0; i < page.operations.size(); ++i) {
    const Operation& operation = page.operations[i];
    out += (i > 0 ? ",[" : "[") + dataString(operation.title) + ',' +
           std::to_string(operation.first + 1) + ',' + std::to_string(operation.last + 1) + ']';
  }
  return out + "]";
}

std::string numbersData(const PageSteps& page) {
  if (!page.landmarksOnly) {
    return "";
  }
  std::string out = ",\"numbers\":[";
  for (std::size_t position = 0; position < page.indexes.size(); ++position) {
    out += (position > 0 ? "," : "") + std::to_string(page.numberAt(position));
  }
  return out + "]";
}

namespace {

// Returns the citations of the step data as JSON: for each [text, listing, first line, last
// line], the lines those of its step in the listing. Linear in their length.
std::string citationsData(const CitedCode& code) {
  std::string out = "[";
  for (std::size_t i = 0; i < code.citations.size(); ++i) {
    const CitedCode::Cited& cited = code.citations[i];
    out += (i > 0 ? "," : "") + std::string("[") + dataString(cited.text) + ',' +
           std::to_string(cited.listing) + ',' + std::to_string(cited.first) + ',' +
           std::to_string(cited.last) + ']';
  }
  return out + "]";
}

// Returns the texts of the step shown at position `k` of `page`, drawn as `figure`, as the step
// data writes them: its words, and its figure's text alternative less its opening "Step N of
// T.", which the script writes itself. Linear in their length.
StepTexts textsOf(const PageSteps& page, std::size_t k, const Figure& figure) {
  const std::size_t opening = stepName(page.numberAt(k), page.walk->steps.size()).size() + 1;
  return StepTexts{printableText(plainText(page.at(k).words)),
                   printableText(figure.description.substr(opening))};
}

// Appends to `out`, after the records already there, the record of the step shown at position
// `k` (from 0) of `page` in the step data, drawn as `figure` (at least the items that may differ
// from `before`, the step before's, FigureChanges): [landmark (its number among the
// walk's landmarks, 0 for a step that is none), words, citation, text alternative, width, height,
// changed items, gone items, operation]. The words and the text alternative (less its opening "Step
// N of T.", which the script writes itself, as figureOf does) are written as their change from
// `texts`, those of the step shown before, which then become this step's; the items as their change
// from `before`, the step before's. The title is the step's name and words, as figureOf makes it.
// The operation is the step's, into the page's operations (-1 for none). Linear in the size of the
// figure.
void appendStepData(std::string& out, const PageSteps& page, const CitedCode& code, std::size_t k,
                    const Figure& figure, const std::vector<Item>& before, StepTexts& texts,
                    KeyNumbers& numbers) {
  StepTexts now = textsOf(page, k, figure);
  out += out.empty() ? "\n[" : ",\n[";
  out += std::to_string(page.numbers.landmark[page.indexes[k]]) + ',';
  appendTextChange(out, texts.words, now.words);
  out += ',' + std::to_string(code.ofStep[k]) + ',';
  appendTextChange(out, texts.description, now.description);
  out += ',' + std::to_string(figure.width) + ',' + std::to_string(figure.height) + ',';
  appendChanges(out, before, figure.items, numbers);
  out += ',' + std::to_string(page.operationOf[k]) + ']';
  texts = std::move(now);
}

// Returns the listings as the page shows them: one preformatted block of each operation's
// source, escaped, under its header, operation and line numbers. Linear in their length.
std::string listingsHtml(const CitedCode& code) {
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

// Returns the listings as the step data holds them, for the script's code panel: for each
// [first line number, [line, ...]]. Linear in their length.
std::string listingsData(const CitedCode& code) {
  std::string out = "[";
  for (std::size_t i = 0; i < code.listings.size(); ++i) {
    const Listing& listing = code.listings[i];
    out += (i > 0 ? ",[" : "[") + std::to_string(listing.firstLine) + ",[";
    for (std::size_t k = 0; k < listing.lines.size(); ++k) {
      out += (k > 0 ? "," : "") + dataString(listing.lines[k]);
    }
    out += "]]";
  }
  return out + "]";
}

// Returns the citation of step `k` as the page writes it: a link to its listing, or the text
// alone where its source was not found. Constant time but for the text.
std::string citationHtml(const CitedCode& code, std::size_t k) {
  const CitedCode::Cited& cited = code.citations[static_cast<std::size_t>(code.ofStep[k])];
  const std::string text = escapedMarkup(cited.text);
  if (cited.listing < 0) {
    return "code: " + text;
  }
  return "code: <a href=\"#code-" + std::to_string(cited.listing) + "\">" + text + "</a>";
}

// Returns the step shown at position `k` (from 0) of `page` written out in full, for the page
// without scripting: its heading (its number in the walk, and a landmark's among the landmarks:
// "Step 18 of 22 (landmark 5 of 6)", on a page of landmarks "Landmark 5 of 6, step 18 of 22"),
// words, citation and `figure`, its figure as figureOf drew it. Linear in the size of the figure.
std::string staticStepHtml(const PageSteps& page, const CitedCode& code, std::size_t k,
                           const Figure& figure) {
  const Step& step = page.at(k);
  return "<article class=\"step\" id=\"step-" + std::to_string(page.numberAt(k)) + "\"><h2>" +
         sentenceCase(page.numbers.of(page.indexes[k], page.landmarksOnly)) + "</h2><p>" +
         escapedMarkup(plainText(step.words)) + "</p><p class=\"cite\">" + citationHtml(code, k) +
         "</p><div class=\"drawing\">" + svgOf(figure, false) + "</div></article>\n";
}

} // namespace

std::string legendHtml(const PageSteps& page) {
  std::set<Touch> shown;
  for (std::size_t position = 0; position < page.indexes.size(); ++position) {
    for (const Mark& mark : page.at(position).marks) {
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

std::string legendHtml(const Walk& walk) {
  return legendHtml(pageStepsOf(walk));
}

std::string commandOf(const std::string& program, const std::vector<std::string>& args,
                      bool landmarksOnly) {
  std::string command =
      std::string("walkthrough --html ") + (landmarksOnly ? "--landmarks " : "") + program;
  for (std::size_t i = 0; i < args.size() && i < argumentsShown; ++i) {
    command += " " + args[i];
  }
  if (args.size() > argumentsShown) {
    command += " ... (" + countOf(args.size(), "argument") + ")";
  }
  return command;
}

std::string headHtml(const std::string& command, const std::string& moreStyle) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         escapedMarkup(command) + "</title>\n<style>" + figureStyle + pageStyle + moreStyle +
         "</style>\n<script>document.documentElement.classList.add('js');</script>\n</head>\n";
}

namespace {

// Returns the teacher's note `note` as the page shows it under its heading, every byte outside
// printable ASCII written as its hex code and markup's characters as references, as the title
// is; "" for no note. Linear in its length.
std::string teacherNoteHtml(const std::string& note) {
  if (note.empty()) {
    return "";
  }
  return "<p class=\"teacher-note\"><strong>Note:</strong> " + escapedMarkup(note) + "</p>\n";
}

// What the page calls a landmark, said once above the legend.
constexpr const char* landmarkNote =
    "<p class=\"opening\">A landmark is a step that shows the state after a whole operation (or "
    "part of a scenario); the console shows the landmarks alone unless asked for every step.</p>\n";

// The folds the opening and the legend stand in, closed until asked for: each <summary> is
// reached by Tab and opened by Enter or Space, with scripting or without.
constexpr const char* openingStart =
    "<details class=\"fold\" id=\"about\"><summary>About this walk</summary>\n";
constexpr const char* legendStart =
    "<details class=\"fold\" id=\"marks\"><summary>What the marks mean</summary>";

} // namespace

std::string walkOpeningHtml(const std::string& program, const std::string& command,
                            const PageSteps& page, const std::string& note) {
  const Walk& walk = *page.walk;
  const std::string steps = countOf(walk.steps.size(), "step");
  std::string out =
      "<h1>" + escapedMarkup(program) + "</h1>\n" + teacherNoteHtml(note) + openingStart +
      "<p class=\"opening\"><code>" + escapedMarkup(command) + "</code>: " +
      (page.landmarksOnly ? countOf(page.indexes.size(), "landmark") + " of " + steps : steps) +
      ".</p>\n";
  for (const std::string& sentence : walk.pageOpening.empty() ? walk.opening : walk.pageOpening) {
    out += "<p class=\"opening\">" + escapedMarkup(plainText(sentence)) + "</p>\n";
  }
  return out + landmarkNote + "</details>\n" + legendStart + legendHtml(page) + "</details>";
}

namespace {

// Returns the opening of the page's body: "<body>", the start of the screen (screenStart), then
// the walk's opening (walkOpeningHtml) in a <header>. Linear as that.
std::string openingHtml(const std::string& program, const std::string& command,
                        const PageSteps& page, const std::string& note) {
  return "<body>\n" + std::string(screenStart) + "<header>" +
         walkOpeningHtml(program, command, page, note) + "</header>\n";
}

// The start of the row of the viewer's controls that move by operation and set Play's speed:
// the buttons to the previous and the next operation, the list of the operations (filled by the
// script from the step data) and the speeds, each with its label, and the box that lets the
// figure move from step to step (motion.js), ticked. The line on the keys ends it.
const char* const operationControls =
    "<div class=\"controls operations\">"
    "<button id=\"previous-operation\" type=\"button\" aria-keyshortcuts=\"PageUp [\">"
    "Previous operation</button>"
    "<label for=\"operation\">Operation</label><select id=\"operation\"></select>"
    "<button id=\"next-operation\" type=\"button\" aria-keyshortcuts=\"PageDown ]\">"
    "Next operation</button>"
    "<label for=\"speed\">Speed</label><select id=\"speed\">"
    "<option value=\"slow\">slow</option><option value=\"normal\" selected>normal</option>"
    "<option value=\"fast\">fast</option>"
    "<option value=\"operation\">to the end of this operation</option></select>"
    "<label><input id=\"move\" type=\"checkbox\" checked> Move</label>";

// The viewer's line on its keys, folded, at the end of the row of operationControls.
const char* const keysHelp =
    "<details class=\"fold keys\" id=\"keys\"><summary>Keys</summary><p>Left and Right, the "
    "step before and the next; Home and End, the first and the last; PageUp and PageDown (or [ "
    "and ]), the heading of the operation before and of the next.</p></details>";

} // namespace

std::string viewerHtml(const std::string& besideSteps, const std::string& besideFigure) {
  return std::string("<section id=\"viewer\" aria-label=\"The steps, one at a time\">\n"
                     "<div class=\"controls\">"
                     "<button id=\"first\" type=\"button\" aria-label=\"First step\">First</button>"
                     "<button id=\"back\" type=\"button\" aria-label=\"Step back\">Back</button>"
                     "<button id=\"play\" type=\"button\" aria-pressed=\"false\">Play</button>"
                     "<button id=\"next\" type=\"button\" aria-label=\"Next step\">Next</button>"
                     "<button id=\"last\" type=\"button\" aria-label=\"Last step\">Last</button>"
                     "<input id=\"slider\" type=\"range\" min=\"1\" max=\"1\" value=\"1\" "
                     "aria-label=\"Step\"><span id=\"position\"></span>"
                     "<button id=\"full-size\" type=\"button\" aria-pressed=\"false\" "
                     "aria-controls=\"figure\">Full size</button></div>\n") +
         besideSteps + operationControls + keysHelp + "</div>\n" +
         "<p id=\"spoken\" class=\"spoken\" aria-live=\"polite\"></p>\n"
         "<p id=\"words\"></p>\n<div class=\"stage\"><div id=\"figure\" class=\"drawing\"></div>"
         "<div id=\"code-panel\">" +
         besideFigure + "<p id=\"citation\"></p><pre id=\"code\"></pre></div></div>\n</section>\n";
}

std::string printHtml() {
  return "<form id=\"print-form\" aria-label=\"Print the steps\"><fieldset><legend>Print</legend>"
         "<label><input type=\"radio\" name=\"print-what\" value=\"all\" checked> all steps</label>"
         "<label><input type=\"radio\" name=\"print-what\" value=\"landmarks\"> landmarks</label>"
         "<label><input type=\"radio\" name=\"print-what\" value=\"range\"> steps</label>"
         "<input id=\"print-from\" type=\"number\" min=\"1\" value=\"1\" "
         "aria-label=\"First step to print\"><span>to</span>"
         "<input id=\"print-to\" type=\"number\" min=\"1\" value=\"1\" "
         "aria-label=\"Last step to print\">"
         "<button id=\"print\" type=\"submit\">Print</button></fieldset>"
         "<p id=\"print-note\" aria-live=\"polite\"></p></form>\n"
         "<section id=\"print-view\" aria-label=\"The steps as printed\"></section>\n";
}

namespace {

// The most bytes of step data the script reads before it draws its first figure: the records
// of the first steps, at least one, stand before the script; the rest follow it, with the
// steps written out in full, and are read once the page is parsed, so that the first figure
// of a long walk waits for neither.
constexpr std::size_t firstStepsBytes = 100'000;

// What one pass over a walk's steps makes of them: the step data and, from the first step, the
// steps written out in full for the page without scripting, as many as the room given holds.
struct DrawnSteps {
  std::string first;                    // the records of the first steps, comma-separated
  std::string rest;                     // the records of the others
  bool whole = true;                    // false: the data alone passed its room, unfinished
  std::string written;                  // the steps written out in full, one after another
  std::vector<std::size_t> writtenEnds; // where each of them ends in `written`
  const char* named = "Steps";          // what the note of those left out calls them
};

// Returns what a page of `page`'s steps calls them in its note of those left out. Constant.
const char* namedOf(const PageSteps& page) {
  return page.landmarksOnly ? "Landmarks" : "Steps";
}

// Draws each step `page` shows once, its figure named by its number in the walk, and makes of
// it the step's record of the step data and, while the data and the steps written out so far
// stay within `room` bytes, the step written out in full; stops, the data unfinished, as soon
// as the data alone passes `room` less `kept`, the room the rest of the page needs even without
// a step written out. Linear in the number of steps drawn times the size of a figure.
DrawnSteps drawSteps(const PageSteps& page, const CitedCode& code, std::size_t room,
                     std::size_t kept) {
  DrawnSteps drawn;
  drawn.named = namedOf(page);
  KeyNumbers numbers;
  StepTexts texts;
  FigureChanges figures;
  bool writing = true;
  for (std::size_t k = 0; k < page.indexes.size(); ++k) {
    const FigureChange& change =
        figures.next(page.at(k), page.numberAt(k), page.walk->steps.size());
    std::string& records = drawn.first.size() < firstStepsBytes ? drawn.first : drawn.rest;
    appendStepData(records, page, code, k, change.now, change.before, texts, numbers);
    const std::size_t data = drawn.first.size() + drawn.rest.size();
    if (data + kept > room) {
      drawn.whole = false;
      return drawn;
    }
    // The data only grows: a step that does not fit beside it now never will.
    if (writing) {
      // The figure drawn whole, where the step data drew it only in part.
      std::optional<Figure> whole;
      if (!change.whole) {
        whole = figureOf(page.at(k), page.numberAt(k), page.walk->steps.size());
      }
      const std::string article = staticStepHtml(page, code, k, whole ? *whole : change.now);
      writing = data + drawn.written.size() + article.size() <= room;
      if (writing) {
        drawn.written += article;
        drawn.writtenEnds.push_back(drawn.written.size());
      }
    }
  }
  return drawn;
}

} // namespace

std::string walkDataStart(const CitedCode& code, const PageSteps& page) {
  return "{\"citations\":" + citationsData(code) + ",\"listings\":" + listingsData(code) +
         ",\"total\":" + std::to_string(page.indexes.size()) +
         ",\"walkTotal\":" + std::to_string(page.walk->steps.size()) +
         ",\"landmarks\":" + std::to_string(page.numbers.landmarks) +
         ",\"operations\":" + operationsData(page) + numbersData(page) + ",\"steps\":[";
}

std::string stepRecords(const PageSteps& page, const CitedCode& code) {
  RecordsEnd end;
  return stepRecordsFrom(page, code, 0, end);
}

std::string stepRecordsFrom(const PageSteps& page, const CitedCode& code, std::size_t from,
                            RecordsEnd& end) {
  std::string records;
  for (std::size_t k = from; k < page.indexes.size(); ++k) {
    const FigureChange& change =
        end.figures.next(page.at(k), page.numberAt(k), page.walk->steps.size());
    appendStepData(records, page, code, k, change.now, change.before, end.texts, end.numbers);
  }
  return records;
}

void rewindRecords(const PageSteps& page, std::size_t kept, RecordsEnd& end) {
  end.figures = FigureChanges();
  end.texts = StepTexts{};
  if (kept > 0) {
    const FigureChange& last =
        end.figures.next(page.at(kept - 1), page.numberAt(kept - 1), page.walk->steps.size());
    end.texts = textsOf(page, kept - 1, last.now);
  }
}

namespace {

// Returns the scripted part of the page: the step data of the first steps of `drawn` (with the
// citations and the listings of `code`; `total`, the number of steps shown, and the walk's
// number of them and of its landmarks; the operations of `page` and, on a page of landmarks, each
// step's number in the walk), the script that draws the steps from it and runs the controls
// (pageScript, made from walkthrough/page/page.js, after motionScript, from motion.js, which
// moves the figure from step to step), then the step data of the other steps. Linear in their
// size.
std::string scriptedHtml(const CitedCode& code, const PageSteps& page, const DrawnSteps& drawn) {
  return "<script type=\"application/json\" id=\"walk-data\">" + walkDataStart(code, page) +
         drawn.first + "]}</script>\n<script>\n" + motionScript + pageScript +
         "</script>\n<script type=\"application/json\" id=\"walk-rest\">[" + drawn.rest +
         "]</script>\n";
}

} // namespace

std::string leftOutNote(std::size_t shown, std::size_t total, const std::string& named) {
  if (shown >= total) {
    return "";
  }
  return "<p class=\"note without-script\">" + named + " " + std::to_string(shown + 1) + " to " +
         std::to_string(total) +
         " are drawn only with scripting on: written out in full, this many figures "
         "would make the page too large.</p>\n";
}

namespace {

// The part of the page without scripting around its steps and listings. It stands in
// <noscript>: a browser with scripting on takes it for text and builds none of its figures.
const char* const withoutScriptStart = "<noscript><section id=\"steps\">\n";
const char* const listingsStart =
    "</section>\n<section id=\"listings\"><h2>The code the steps cite</h2>\n";
const char* const withoutScriptEnd = "</section></noscript>\n";

// Returns the size of the part of the page without scripting with the first `shown` steps of
// `drawn` written out in full, of `total`, and `listings`. Constant time.
std::size_t withoutScriptSize(const DrawnSteps& drawn, std::size_t shown, std::size_t total,
                              const std::string& listings) {
  return std::string(withoutScriptStart).size() + (shown > 0 ? drawn.writtenEnds[shown - 1] : 0) +
         leftOutNote(shown, total, drawn.named).size() + std::string(listingsStart).size() +
         listings.size() + std::string(withoutScriptEnd).size();
}

// Returns the part of the page without scripting: the first `shown` steps of `drawn` written
// out in full, of `total`, the note of the steps left to the script, if any, then `listings`,
// the code listings. Linear in its size.
std::string withoutScriptHtml(const DrawnSteps& drawn, std::size_t shown, std::size_t total,
                              const std::string& listings) {
  std::string out = withoutScriptStart;
  out.append(drawn.written, 0, shown > 0 ? drawn.writtenEnds[shown - 1] : 0);
  return out + leftOutNote(shown, total, drawn.named) + listingsStart + listings + withoutScriptEnd;
}

} // namespace

PageFrame pageFrameOf(const std::string& program, const std::vector<std::string>& args,
                      const Walk& walk, bool landmarksOnly, const std::string& note) {
  PageFrame frame;
  frame.page = pageStepsOf(walk, landmarksOnly);
  frame.code = citedCodeOf(frame.page);
  frame.command = commandOf(program, args, landmarksOnly);
  frame.start = headHtml(frame.command) + openingHtml(program, frame.command, frame.page, note) +
                viewerHtml() + screenEnd + printHtml();
  frame.listings = listingsHtml(frame.code);
  // Every part but the step records, the written steps and the note of those left out.
  frame.fixed = frame.start.size() + scriptedHtml(frame.code, frame.page, DrawnSteps{}).size() +
                withoutScriptSize(DrawnSteps{}, 0, 0, frame.listings) + std::string(pageEnd).size();
  frame.leftOut = leftOutNote(0, frame.page.indexes.size(), namedOf(frame.page)).size();
  return frame;
}

std::string pageLimitRefusal(const Walk& walk) {
  return "--html: the page of this walk (" + countOf(walk.steps.size(), "step") +
         ") would take more than " + std::to_string(pageLimit) + " bytes, the most a page may take";
}

std::optional<std::string> pageOf(const std::string& program, const std::vector<std::string>& args,
                                  const Walk& walk, std::size_t limit, bool landmarksOnly,
                                  const std::string& note) {
  const PageFrame frame = pageFrameOf(program, args, walk, landmarksOnly, note);
  if (frame.fixed + frame.leftOut > limit) {
    return std::nullopt;
  }
  const DrawnSteps drawn = drawSteps(frame.page, frame.code, limit - frame.fixed, frame.leftOut);
  if (!drawn.whole) {
    return std::nullopt;
  }
  const std::string scripted = scriptedHtml(frame.code, frame.page, drawn);
  // The data's size known now, the written steps that fit beside it; none always fit.
  const std::size_t total = frame.page.indexes.size();
  const std::size_t other = frame.start.size() + scripted.size() + std::string(pageEnd).size();
  std::size_t shown = drawn.writtenEnds.size();
  while (shown > 0 && other + withoutScriptSize(drawn, shown, total, frame.listings) > limit) {
    --shown;
  }
  return frame.start + scripted + withoutScriptHtml(drawn, shown, total, frame.listings) + pageEnd;
}

} // namespace walkthrough
