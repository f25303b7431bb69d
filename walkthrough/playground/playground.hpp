// The playground: what the web page of walkthrough asks of the C++ it runs as WebAssembly, on
// plain C++ types, so that it is tested natively. The page picks a program and types its
// arguments; this records the walk as `walkthrough --html PROGRAM ARGS` does, from the same
// program table, with the same refusals and the same page limit, and hands back, as JSON, the
// walk's opening and its step data exactly as a --html page holds them (every step's record in
// one list), and the questions of its quiz in the order `walkthrough --quiz --every-step` asks
// them. Answers are judged, and the score kept, with the console quiz's own functions and lines.
//
// Every text handed back is JSON whose strings hold no "<" (jsonString escapes it), so that no
// part of it can end a script element.
#pragma once

#include "walkthrough/console/quiz.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace walkthrough::playground {

// Returns the words of `text`, split at white space (space, tab, line breaks, form feed,
// vertical tab), none empty: the arguments the page's one input field gives. Linear in its
// length.
std::vector<std::string> argumentsOf(const std::string& text);

// Returns `texts` as a JSON list of strings. Linear in their length.
std::string jsonList(const std::vector<std::string>& texts);

// A question of the quiz as the page asks it: the position in walk.steps of the step that
// carries it, the operation it is asked before the first step of (an index into the step data's
// operations), the number of the step it is asked before and of the step that shows its answer.
struct Asked {
  std::size_t index = 0;
  std::size_t operation = 0;
  std::size_t askedBefore = 0;
  std::size_t answerAt = 0;
};

// The most bytes of input the page's field (or a link) may hand a walk: far more than the
// largest input any program takes (2,000 commands of heapdrill are at most 24,000 bytes), and
// little enough that the text, copied into the module's memory, costs nothing to speak of.
inline constexpr std::size_t inputLimit = 100'000;

// A walk the page asked for: refused (`refusal`, the console's first line of standard error
// without its "walkthrough: ", which names a command the learner did not type), or recorded,
// with what the page shows of it.
struct Walked {
  std::string refusal;           // what is wrong, or empty when walked
  std::string program;           // the program's name
  std::vector<std::string> args; // the arguments walked, which make the same walk again
  std::string title;             // the page's title: the command line that writes its page,
                                 // printable as the --html page's title is (printableText)
  std::string opening;           // the page's markup from its heading through the legend
  std::string data;              // the step data's object, every step's record in "steps"
  const Walk* walk = nullptr;    // the walk recorded, held by `session`
  std::vector<Asked> quiz;
  // The structure as the walk left it, to go on applying the program's operations to.
  std::shared_ptr<Session> session;
  RecordsEnd records; // where the step records in `data` end, for the records of steps added
};

// Returns the walk of the program named `program` from the arguments in `input`, recorded as
// `walkthrough --html PROGRAM ARGS` records it (`clockSeed`, kept to the seeds --seed takes, the
// seed of a walk that draws its keys and is given none), or refused as it refuses it; an input
// longer than inputLimit is refused before it is read. Linear in the number of steps times the
// size of a figure.
Walked walkOf(const std::string& program, const std::string& input, std::uint32_t clockSeed);

// --- Where a new walk opens ---

// Where the page opens a walk: the number of the step shown first, and what it says of it
// (why it is not the step asked for), or nothing.
struct Opening {
  std::size_t step = 1;
  std::string said;
};

// Returns `walked` as the page's JSON: {"refusal": ..., "kept": ...} with `kept` what is said of
// the walk still shown, or the program, the arguments, the title, the opening, the step data,
// the quiz, and the step the page opens at with what it says of it. Linear in their length.
std::string walkedJson(const Walked& walked, const Opening& opening = {},
                       const std::string& kept = "");

// What is said of an answer: its verdict ("right", "wrong" or "malformed") and the console's
// lines for it; or, for a question the last walk does not have, why (`error`), and no verdict.
struct Verdict {
  std::string verdict;
  std::vector<std::string> lines;
  std::string error;
};

// The score of the answers counted: how many were right, of how many, how many questions were
// skipped, and the console's lines.
struct Score {
  std::size_t right = 0;
  std::size_t asked = 0;
  std::size_t skipped = 0;
  std::vector<std::string> lines;
};

// The page's state between its calls: the last walk, the answers given to its quiz, and the
// last text handed back, which stays valid until the next call.
class Playground {
public:
  // Records the walk of `program` from `input` (walkOf); returns its JSON, with the step it opens
  // at: step `asked` (0 for none), as openingOf says after the walk kept. A walk made is kept, the
  // answers forgotten; a refusal changes nothing, since the page goes on showing the walk before
  // it, whose quiz stays to be answered, and it says so. Time as walkOf and openingOf.
  const std::string& walkJson(const std::string& program, const std::string& input,
                              std::uint32_t clockSeed, std::size_t asked = 0);

  // Applies the operation typed in `typed` ("insert 35": its name and its argument, where it
  // takes one) to the structure the last walk left, or with "undo" takes the last one applied
  // back, as the live prompt does; returns the JSON of the walk's change: the steps kept from
  // before ("keep"), the step data of the walk with the records of the other steps alone, the
  // quiz, the arguments that make the same walk again (the start, then --then and every
  // operation applied), and the step it opens at: the heading of the operation applied, or the
  // last step kept after an undo. A refusal changes nothing and says why. The answers given to
  // questions of steps kept stay counted. As the operation's recording, plus the drawing of
  // the steps added and a pass over the walk's steps for their numbers and their code.
  const std::string& operateJson(const std::string& typed);

  // Judges `text` as an answer to question `question` of the last walk's quiz, as the console's
  // --quiz judges it: right, wrong, or not of the question's form (malformed), with the console's
  // lines for it. A right or wrong answer counts toward the score the first time the question is
  // answered; a malformed one never. Linear in the length of the answer and the lines.
  Verdict answer(int question, const std::string& text);

  // Returns answer(question, text) as the page's JSON. Time as answer.
  const std::string& answerJson(int question, const std::string& text);

  // Returns the score of the answers counted so far, as the console's quiz writes it at its end,
  // with `reached` the number of the furthest step shown while the quiz was on (0 for none): a
  // question not answered on a step up to it was skipped. Linear in the number of questions.
  Score score(std::size_t reached = 0) const;

  // Returns score(reached) as the page's JSON. Time as score.
  const std::string& scoreJson(std::size_t reached = 0);

  // Forgets the answers given, for a quiz started afresh. Constant time but for freeing them.
  void quizReset();

  // The last walk asked for.
  const Walked& last() const { return last_; }

private:
  // Returns what is said of `question` where the last walk has no such question. Constant time.
  std::string noQuestion(int question) const;

  Walked last_;
  std::vector<Answered> answered_; // the answers counted, in the order given
  std::set<std::size_t> counted_;  // the positions in walk.steps of the questions counted
  std::string reply_;
};

// Returns the instance of Playground the page's exported functions share. Constant time.
Playground& thePlayground();

// Returns the programs of the table as the page's JSON list: each one's name, the form of its
// arguments, its summary and its example. Linear in their length.
std::string programsJson();

// The marker the build replaces with the module's script.
inline constexpr const char* moduleMarker = "<!-- walkthrough module -->";

// Returns the playground's form, score and the line for a trap inside the module, with `chosen`
// the program selected and its example in the input field. Linear in the number of programs.
std::string controlsHtml(const Program& chosen);

// Returns the quiz's panel, hidden until a question is asked: the question, the answer's field
// and buttons, the verdict. The viewer holds it beside the figure. Constant.
std::string quizPanelHtml();

// The panel of the program's operations, beside the controls that move between steps: hidden
// until a walk is shown, its controls (a button for each operation, a field where it takes an
// argument) made by the script from the operations the walk takes; then Undo, and the line
// that says why an operation was refused.
inline constexpr const char* operationsHtml =
    "<section id=\"operations\" aria-label=\"Operations\" hidden><h2>Operations</h2>"
    "<div id=\"operation-controls\"></div><button id=\"undo\" type=\"button\">Undo</button>"
    "<p id=\"operation-refusal\" role=\"alert\"></p></section>\n";

// Returns the playground page: the --html page of heapdrill's example walk, its head with the
// playground's style too, its screen opening with the playground's controls (controlsHtml) and
// the walk's opening inside <header id="walk-opening">, which the script replaces for each walk;
// then the viewer with the place of the operations beside its controls and the quiz's panel
// beside the figure, the print form, the step data, the page's script and the part without
// scripting as the --html page has them; and before "</body>" the marker of the module's script
// and the playground's script. Linear in the size of the page.
std::string shellPage();

} // namespace walkthrough::playground
