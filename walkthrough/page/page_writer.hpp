// A recorded walk as one self-contained HTML page: every step's figure (SVG), its words, its
// citation and, beside it, the source of the operation it cites with the cited step's lines
// marked. Everything the page needs is inside it; it fetches nothing.
//
// With scripting on, the page shows one step at a time, drawn by its script from compact step
// data (walkthrough/page/step_data.hpp): the first figure's items whole, then for each step
// only what changed, so the page for the largest walk stays small. Buttons, a slider, the keys
// Left, Right, Home and End and the address "#step-N" move between steps. The records of the
// first steps stand before the script, the rest after it, so the first figure waits for
// neither the rest nor what follows. Under the viewer a print form chooses the steps to print
// (every step, the landmarks, or a range), which the script lays out in the printed view, each
// step whole on a sheet. A teacher's note given with --note stands under the heading. With
// scripting off, the page shows the steps one after another, each figure written out in full,
// as many as the page's size allows (a note says which steps only the script draws), then the
// code listings: all of it inside <noscript>, after the script, so that a browser with
// scripting on builds none of it. The script and the page's style are files of their own,
// walkthrough/page/page.js (after motion.js, the figure's movement between steps) and page.css,
// embedded by the build (walkthrough/generated/script_and_styles.hpp, made by
// cmake/embed_files.cmake).
//
// A page takes at most pageLimit bytes, all of it counted, as written: walkthrough writes the
// page byte for byte, its line breaks LF on every platform (walkthrough/main.cpp), so the bytes
// counted here are the bytes the file holds. The figures written out in full are what gives way
// first; a walk whose step data, listings and script alone would pass the limit gets no page
// (pageOf says so and walkthrough refuses the command line). Every text the page
// repeats, of the command line or of the walk, is printable ASCII (escapedMarkup, dataString),
// and no script element holds "</" before its end.
//
// Writing a page draws each step's figure once, for the step data and, while the page has room,
// for the steps written out in full: linear in the number of steps times the size of a figure.
#pragma once

#include "walkthrough/figures/figure.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/page/code_listing.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// The most bytes a page may take.
inline constexpr std::size_t pageLimit = 10'000'000;

// The steps of a walk a page shows: every step, or with --landmarks its landmarks alone. Each
// keeps its own number in the walk (its index in walk.steps, plus 1), which the page's heading
// of it and the address #step-N name. Its operations are the walk's that hold a step shown,
// their first and last steps given as positions among the steps shown.
struct PageSteps {
  const Walk* walk = nullptr;
  bool landmarksOnly = false;
  std::vector<std::size_t> indexes;  // into walk->steps, in order
  std::vector<Operation> operations; // first and last: positions in `indexes`, from 0
  std::vector<int> operationOf;      // each step shown's, into `operations`; -1 for none
  StepNumbers numbers;               // each step's number in the walk and among its landmarks
  // Returns the number in the walk of the step shown at `position`. Constant time.
  std::size_t numberAt(std::size_t position) const { return indexes[position] + 1; }
  // Returns the step shown at `position`. Constant time.
  const Step& at(std::size_t position) const { return walk->steps[indexes[position]]; }
};

// Returns the steps of `walk` a page shows: all of them, or only its landmarks when
// `landmarksOnly`, with their operations. Linear in the number of steps and of operations.
PageSteps pageStepsOf(const Walk& walk, bool landmarksOnly = false);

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

// Returns the code cited by the steps of `page`, each listing taken from the embedded headers;
// ofStep is indexed by the position of a step among those shown. Linear in the number of steps
// shown, and in the size of the headers for each distinct operation.
CitedCode citedCodeOf(const PageSteps& page);

// Returns the code cited by every step of `walk`, as above. Linear in the number of steps.
CitedCode citedCodeOf(const Walk& walk);

// Returns the operations of `page` as the step data holds them: for each [title, first, last],
// its first step (its heading, on a page of every step) and its last (the one that states its
// result) as positions among the steps shown, from 1. Linear in their length.
std::string operationsData(const PageSteps& page);

// Returns, for a page of landmarks, the number in the walk of each step shown, as the step data
// holds them ([4,8,13]); "" for a page of every step, whose positions are the numbers.
// Linear in the number of steps shown.
std::string numbersData(const PageSteps& page);

// Returns the legend of the marks: a sample box of each touch the steps of `page` show, its name
// and its cue. Linear in the number of marks of the steps shown.
std::string legendHtml(const PageSteps& page);

// Returns the legend of the marks every step of `walk` shows, as above. Linear in their number.
std::string legendHtml(const Walk& walk);

// The most arguments a page's heading repeats of its command line.
inline constexpr std::size_t argumentsShown = 12;

// Returns the command line that writes the page, for its heading and title (with --landmarks
// when `landmarksOnly`): at most argumentsShown of its arguments, then how many more there are.
// Linear in their length.
std::string commandOf(const std::string& program, const std::vector<std::string>& args,
                      bool landmarksOnly = false);

// Returns the page's head, from its first line to "</head>": its title (the command line
// `command`), the style of the figures and of the page (figureStyle and pageStyle, made from
// walkthrough/figures/figure.css and walkthrough/page/page.css), and the line of script that
// marks the page as scripted, for the style to hide the viewer from a page without; `moreStyle`
// follows the page's style (the playground's own). Linear in the length of the command line.
std::string headHtml(const std::string& command, const std::string& moreStyle = "");

// Returns the opening of the walk on the page, from its heading (the program's name) through the
// legend of the marks: the teacher's `note` (if any); then, folded (a closed <details>), the
// command line with the number of steps (and of the landmarks, on a page of them), the walk's
// opening sentences (those it has for a page, else its console ones) and what a landmark is;
// and the legend, folded too. Linear in their length and the number of steps.
std::string walkOpeningHtml(const std::string& program, const std::string& command,
                            const PageSteps& page, const std::string& note);

// The start and the end of the screen: the part of the page that, with scripting on, fills the
// window with the opening (its heading and folds) and the viewer, the figure's box taking the
// room the rest leaves.
inline constexpr const char* screenStart = "<div id=\"screen\">\n";
inline constexpr const char* screenEnd = "</div>\n";

// Returns the viewer, empty until the script fills it: the controls (buttons, slider, the
// position, the figure's full size; then `besideSteps`; the operations and the speed, and the
// line on its keys, folded), the step's words, its figure and the code panel beside it
// (`besideFigure` at its top), and the region that says each step shown to a screen reader (its
// position and words; the page shows them apart). Linear in the length of the parts given.
std::string viewerHtml(const std::string& besideSteps = "", const std::string& besideFigure = "");

// Returns the print form, which the script runs: what to print (every step, the landmarks, or
// the steps from A to B), the button that prepares the printed view and prints it, and the line
// where the script says about how many sheets the choice takes, or why it refuses it; then the
// printed view, empty until the script fills it, shown only on paper. The page's style hides
// both from a page without scripting. Constant.
std::string printHtml();

// Returns the step data's object up to its step records, which follow it, and "]}" after them:
// the citations and the listings of `code`; the number of steps `page` shows, and the walk's
// number of them and of its landmarks; the operations of `page` and, on a page of landmarks, each
// step's number in the walk. Linear in their size.
std::string walkDataStart(const CitedCode& code, const PageSteps& page);

// Returns the records of every step `page` shows, as the step data holds them, drawing each
// step's figure once and writing none out in full. Linear in the number of steps times the size
// of a figure.
std::string stepRecords(const PageSteps& page, const CitedCode& code);

// The texts of a step as the step data writes them, kept to write the next step's as their
// change from these.
struct StepTexts {
  std::string words;       // its words, printable
  std::string description; // its figure's text alternative past its opening "Step K of M."
};

// Where the step records written so far end: the numbers given to the items' keys, the texts
// of the last step written and the figures drawn from step to step, standing at that step. The
// records of steps added to a walk (an operation applied in the playground) are written from
// here as their changes from the last step kept, so that the records before them stay as they
// were. The figures name the last step written, so `end` is rewound (rewindRecords) before the
// walk's steps are added to or taken back.
struct RecordsEnd {
  KeyNumbers numbers;
  StepTexts texts;
  FigureChanges figures;
};

// Returns the records of the steps `page` shows from position `from` on, each written as its
// change from the one before, the first from `end`, which then stands at the last of them.
// Linear in the number of steps written times the size of a figure.
std::string stepRecordsFrom(const PageSteps& page, const CitedCode& code, std::size_t from,
                            RecordsEnd& end);

// Sets `end` to where the records of the first `kept` steps `page` shows end, the steps after
// them being taken back: the texts and the figure of step `kept` (none for 0), drawn afresh,
// the numbers kept as they are, since the records kept name items by them. Linear in the size
// of one figure.
void rewindRecords(const PageSteps& page, std::size_t kept, RecordsEnd& end);

// Returns the note that steps (or landmarks, as `named` says) `shown` + 1 to `total` are drawn
// only with scripting on, or "" when every one is written out in full. Constant time.
std::string leftOutNote(std::size_t shown, std::size_t total, const std::string& named = "Steps");

// The page's closing tags.
inline const char* const pageEnd = "</body>\n</html>\n";

// What a page of a walk is made around its steps, worked out before any step is drawn: the steps
// it shows and the code they cite, the command line, the part before the step data (the head,
// the opening, the viewer and the print form), the listings, and the bytes the page takes
// besides its step records, its steps written out in full and the note of those left out
// (`fixed`), and that note's, where every step is left out (`leftOut`).
struct PageFrame {
  PageSteps page;
  CitedCode code;
  std::string command;
  std::string start;
  std::string listings;
  std::size_t fixed = 0;
  std::size_t leftOut = 0;
  // Tells whether the page fits `limit` bytes with step records of `records` bytes and no step
  // written out in full. Constant time.
  bool fits(std::size_t records, std::size_t limit) const {
    return fixed + leftOut <= limit && records + leftOut <= limit - fixed;
  }
};

// Returns the frame of the page of `walk`, recorded by the walk of `program` (its name) from
// `args`, as pageOf makes it. Linear in the number of steps and the size of the listings.
PageFrame pageFrameOf(const std::string& program, const std::vector<std::string>& args,
                      const Walk& walk, bool landmarksOnly, const std::string& note);

// Returns why walkthrough refuses to write the page of `walk`, which would pass pageLimit.
// Constant time.
std::string pageLimitRefusal(const Walk& walk);

// Returns the page of `walk`, recorded by the walk of `program` (its name) from `args`, in at
// most `limit` bytes: of every step, or of its landmarks alone when `landmarksOnly`, each under
// its number in the walk, with the teacher's `note` under its heading ("" for none). The head,
// the opening and the viewer; the step data and the script; then, for the page without
// scripting, the steps written out in full from the first, as many as the limit leaves room for
// (a note names the rest), and the listings. Returns nothing when the page would pass `limit`
// even with no step written out in full. Linear in the number of steps times the size of a
// figure; what it keeps of the data and the written steps stays within `limit`.
std::optional<std::string> pageOf(const std::string& program, const std::vector<std::string>& args,
                                  const Walk& walk, std::size_t limit = pageLimit,
                                  bool landmarksOnly = false, const std::string& note = "");

} // namespace walkthrough
