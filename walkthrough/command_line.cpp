#include "walkthrough/command_line.hpp"

#include "common/read_number.hpp"
#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/every_step.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/console/live.hpp"
#include "walkthrough/console/stepping.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace walkthrough {

std::string usage() {
  std::vector<std::string> words{"PROGRAM", "is"};
  const std::vector<const Program*>& table = programs();
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::string name = table[i]->name;
    if (i + 2 < table.size()) {
      name += ",";
    }
    if (i + 1 == table.size() && i > 0) {
      words.push_back("or");
    }
    words.push_back(i + 1 == table.size() ? name + ";" : name);
  }
  for (const char* word : {"walkthrough", "--help", "says", "what", "each", "one", "takes."}) {
    words.push_back(word);
  }
  std::ostringstream text;
  text << usageLine << '\n';
  writeWrapped(text, "", "", words);
  return text.str();
}

std::string unbroken(std::string phrase) {
  std::replace(phrase.begin(), phrase.end(), ' ', unbrokenSpace);
  return phrase;
}

namespace {

// Returns what the help says of the arguments of the program named `name`, from its entry in
// the table (see Program::arguments). Linear in the number of programs.
const std::string& argumentsOf(const std::string& name) {
  const Program* program = findProgram(name);
  if (program == nullptr) {
    throw std::logic_error("the help names " + name + ", which the table does not hold");
  }
  return program->arguments;
}

// The help after the list of programs: what the options do, then what the arguments are. Each
// entry is a paragraph that starts a line of its own, wrapped to the console when written; an
// empty entry is a blank line. A phrase made unbroken stays on one line: a command of --step
// with what it does ("q to quit."), an option with the one it goes with, what orchard chooses with
// where from ("keys from"), and heapdrill's worked example. What the last two say of each
// program's arguments is that program's entry in the table (its `arguments`), each put in the
// place it reads best; the bounds in them and the seed's are read from their constants.
const std::vector<std::string>& helpParagraphs() {
  static const std::vector<std::string> paragraphs{
      "",
      "Without --every-step a walk shows its landmarks, the state after each whole operation "
      "(or part of a scenario). --every-step draws every recorded step, each comparison, "
      "exchange and link set, with the code that made it: the header, the operation and its "
      "numbered step. Each operation opens with a step that says what is asked and ends with one "
      "that says its result. A step has the same number in every mode.",
      "--step shows one step at a time and reads a command after each: Enter or n for the next "
      "step, b for the one before, o for the next operation, O for the one before, a number for "
      "that step, l for the last, " +
          unbroken("q to quit.") +
          " --quiz asks, before the steps of each operation whose outcome can be foreseen "
          "are shown, what it will be; after a wrong answer it gives the right one and why, "
          "and it ends with the score and the steps of the questions missed.",
      "--quiz --answers writes the quiz's answer sheet and reads nothing: each question in the "
      "order --quiz asks it (with --every-step, as --quiz --every-step does), with the step it "
      "comes before, the step that shows its answer, the answer and why.",
      "--html writes one HTML page of every step, each drawn as a figure beside the code that "
      "made it, with buttons, a slider and the keys Left, Right, Home and End to step through "
      "them, PageUp and PageDown (or [ and ]) and a list to go from one operation to another, "
      "and Play at a speed chosen, or to the end of the operation; PAGE.html#step-N opens step "
      "N. The page is self-contained. " +
          unbroken("--html --landmarks") +
          " writes a page of the landmarks alone, each under its own step number in the walk, "
          "so that #step-N still names step N.",
      "--note TEXT, with --html, shows TEXT, a teacher's note, under the page's heading; a byte "
      "of it outside printable ASCII is written as its hex code.",
      "--svg writes one step's figure as an SVG file: the last step, or step N.",
      "--then after a program's arguments, then its operations (each with its argument, where "
      "it takes one), applies them in turn, in every mode, to the structure the arguments before "
      "it make: none for the program's scenario, - alone for an empty one. --live works the "
      "structure at a prompt, one operation a line, each drawn at once: u takes the last one "
      "back, h lists the operations, " +
          unbroken("q ends.") + "",
      "The exit status is 0 when everything was written, 2 when the arguments are refused (one "
      "line and the usage on standard error), 3 when the output could not be written (a full "
      "disk, a closed pipe), and 4 when the input of --step or --quiz could not be read (a "
      "directory, a device that failed), each of these two said by a line on standard error.",
      "",
      "KEYS is --seed N or --keys K...: orchard and sapling draw their keys from the seed N (0 "
      "to " +
          std::to_string(largestSeed) +
          "), or insert the keys K given, every argument after --keys, in that order: " +
          argumentsOf("orchard") + ", " + argumentsOf("sapling") +
          ". Without KEYS the seed comes from the clock and is written first, so that the run "
          "can be replayed. S is the key whose successor orchard finds, D the key it deletes; "
          "without them orchard chooses " +
          unbroken("keys from") + " its tree (one with a right subtree, one with two children).",
      "S, D, N, each K and each VALUE are 32-bit decimal integers. " + argumentsOf("heapdrill") +
          "; " + argumentsOf("pilecap") + ". " + argumentsOf("pileclone") + ", " +
          argumentsOf("ringsort") + ", or - alone for none: an empty stack, list or ring; " +
          argumentsOf("addrshow") + ". " + argumentsOf("mirrorword") +
          ". Without arguments each walk runs its program's own scenario (heapdrill: " +
          unbroken("4 9 1 7 3,") + " then one removal; mirrorword: \"level\").",
  };
  return paragraphs;
}

// The help's list of programs writes each summary at summaryColumn: summaryWidth is what the
// console's width leaves it.
static_assert(summaryColumn + summaryWidth == lineWidth,
              "a summary of summaryWidth columns at summaryColumn ends at the console's width");

} // namespace

std::string help() {
  std::ostringstream text;
  writeWrapped(text, "", "", wordsOf(helpOpening));
  text << '\n' << usageLine << "\n\n";
  for (const Program* program : programs()) {
    std::string form = program->form;
    form.resize(std::max<std::size_t>(form.size() + 2, summaryColumn - 2), ' ');
    text << "  " << form << program->summary << '\n';
  }
  for (const std::string& paragraph : helpParagraphs()) {
    if (paragraph.empty()) {
      text << '\n';
    } else {
      writeWrapped(text, "", "", wordsOf(paragraph));
    }
  }
  return text.str();
}

namespace {

// Returns the line that refuses a command line for `what`: "walkthrough: " and `what`. Linear
// in its length.
std::string refusalLine(const std::string& what) {
  return "walkthrough: " + what;
}

// Writes refusalLine(what) as one line, then the usage, to `err`; returns badUse.
int refuse(std::ostream& err, const std::string& what) {
  err << refusalLine(what) << std::endl << usage() << std::flush;
  return badUse;
}

} // namespace

const Program* findProgram(const std::string& name) {
  for (const Program* program : programs()) {
    if (name == program->name) {
      return program;
    }
  }
  return nullptr;
}

namespace {

// Tells whether `word` is one of the options. Constant time.
bool isOption(const std::string& word) {
  return word == "--every-step" || word == "--step" || word == "--quiz" || word == "--answers" ||
         word == "--html" || word == "--landmarks" || word == "--svg" || word == "--svg-step" ||
         word == "--note" || word == "--live";
}

// Reads --note's text, the front of `rest` (the option taken off already), into `options` and
// takes it off `rest`; returns why it is refused, if it is: given twice, or no text, or an
// empty one, after it. Linear in the length of the text.
std::optional<std::string> readNote(std::vector<std::string>& rest, Options& options) {
  if (options.note) {
    return std::string("--note is given twice");
  }
  if (rest.empty() || rest[0].empty()) {
    return std::string("--note needs a text after it");
  }
  options.note = rest[0];
  rest.erase(rest.begin());
  return std::nullopt;
}

// Reads the option at the front of `rest` into `options` and takes it (and its value) off
// `rest`; returns why it is refused, if it is: given twice, --svg-step without a step number
// from 1 up, or --note without a text. Constant time but for the length of the words.
std::optional<std::string> readOption(std::vector<std::string>& rest, Options& options) {
  const std::string option = rest[0];
  rest.erase(rest.begin());
  ++options.given;
  if (option == "--note") {
    return readNote(rest, options);
  }
  if (option == "--svg-step") {
    if (options.svgStep) {
      return option + " is given twice";
    }
    const std::optional<std::int32_t> number = rest.empty() ? std::nullopt : wholeNumber(rest[0]);
    if (!number || *number < 1) {
      return "--svg-step needs a step number from 1 up";
    }
    options.svgStep = static_cast<std::size_t>(*number);
    rest.erase(rest.begin());
    return std::nullopt;
  }
  bool& flag = option == "--step"        ? options.stepping
               : option == "--quiz"      ? options.quizzing
               : option == "--answers"   ? options.answers
               : option == "--html"      ? options.html
               : option == "--landmarks" ? options.landmarks
               : option == "--svg"       ? options.svg
               : option == "--live"      ? options.live
                                         : options.everyStep;
  if (flag) {
    return option + " is given twice";
  }
  flag = true;
  return std::nullopt;
}

// Returns why the options given do not go together, if they do not: --html and --svg each
// draw the walk their own way, alone; --landmarks chooses the steps of --html's page, and
// --svg-step the step --svg draws; --note is shown on the page; --answers writes the answer
// sheet of --quiz, which --step has no part in. Constant time.
std::optional<std::string> refuseCombination(const Options& options) {
  const char* console = options.everyStep  ? "--every-step"
                        : options.stepping ? "--step"
                        : options.quizzing ? "--quiz"
                        : options.answers  ? "--answers"
                                           : nullptr;
  if (options.html && options.svg) {
    return std::string("--html and --svg cannot be given together");
  }
  for (const auto& [given, name] : {std::pair{options.html, "--html"}, {options.svg, "--svg"}}) {
    if (given && console != nullptr) {
      return std::string(name) + " and " + console + " cannot be given together";
    }
  }
  if (options.live && (options.html || options.svg || options.stepping || options.quizzing)) {
    return std::string("--live goes with --every-step alone");
  }
  if (options.svgStep && !options.svg) {
    return std::string("--svg-step needs --svg");
  }
  if (options.answers && !options.quizzing) {
    return std::string("--answers needs --quiz");
  }
  if (options.answers && options.stepping) {
    return std::string("--answers and --step cannot be given together");
  }
  if (options.landmarks && !options.html) {
    return std::string("--landmarks needs --html");
  }
  if (options.note && !options.html) {
    return std::string("--note needs --html");
  }
  return std::nullopt;
}

} // namespace

std::string sheetTitle(const Program& program, const std::vector<std::string>& args) {
  std::string title = program.name;
  if (args.size() > mostArgumentsNamed) {
    return title + " with " + countOf(args.size(), "argument");
  }
  for (const std::string& arg : args) {
    const bool plain = std::all_of(
        arg.begin(), arg.end(), [](char c) { return c > ' ' && c < 127 && c != '"' && c != '\\'; });
    title += " " + (plain && !arg.empty() ? arg : common::quoted(arg));
  }
  return title;
}

namespace {

// Writes "walkthrough: reading the input failed" on a line to `err`, after what was written to
// `out` is flushed (so that the line follows it on a console); returns inputFailed.
int inputFailure(std::ostream& out, std::ostream& err) {
  out << std::flush;
  err << refusalLine("reading the input failed") << std::endl;
  return inputFailed;
}

// Draws the recorded `walk` of `program`, made from its arguments `args`, as `options` ask: the
// page (of every step, or of the landmarks), one step's figure, the steps one at a time (with or
// without the quiz), the quiz's answer sheet, the quiz, every step, or the landmarks; a page or
// a figure after `beforeFile` is called. Returns the exit status: 0, or badUse when --svg-step
// names no step of the walk or the walk's page would pass the page's limit (nothing is written
// then). Linear in what it draws.
int showWalk(const Options& options, const Program& program, const std::vector<std::string>& args,
             const Walk& walk, std::istream& in, std::ostream& out, std::ostream& err,
             BeforeFile beforeFile) {
  int status = 0;
  if (options.html) {
    const std::optional<std::string> page =
        pageOf(program.name, args, walk, pageLimit, options.landmarks, options.note.value_or(""));
    if (!page) {
      return refuse(err, pageLimitRefusal(walk));
    }
    if (beforeFile != nullptr) {
      beforeFile();
    }
    out << *page;
  } else if (options.svg) {
    const std::size_t total = walk.steps.size();
    const std::size_t number = options.svgStep.value_or(total);
    if (total == 0 || number > total) {
      return refuse(err, total == 0 ? "the walk has no step to draw"
                                    : "--svg-step " + std::to_string(number) + ": the walk has " +
                                          countOf(total, "step"));
    }
    if (beforeFile != nullptr) {
      beforeFile();
    }
    out << standaloneSvg(walk.steps[number - 1], number, total);
  } else if (options.stepping) {
    Quiz quiz(in, out);
    status = stepThrough(in, out, program.drawStep, walk, options.everyStep,
                         options.quizzing ? &quiz : nullptr);
    status = common::readFailed(in) ? inputFailure(out, err) : status;
  } else if (options.answers) {
    writeAnswerSheet(out, walk, sheetTitle(program, args), options.everyStep);
  } else if (options.quizzing) {
    status = quizThrough(in, out, program.drawStep, walk, options.everyStep);
    status = common::readFailed(in) ? inputFailure(out, err) : status;
  } else if (options.everyStep) {
    writeEveryStep(out, program.drawStep, walk);
  } else {
    program.writeLandmarks(out, walk);
  }
  out << std::flush;
  return status;
}

// Opens the session of `program` from its arguments `args` and works it at the live prompt,
// reading from `in`, as liveThrough does; refuses arguments its session refuses. Returns the
// exit status. As liveThrough costs.
int workLive(const Options& options, const Program& program, const std::vector<std::string>& args,
             std::istream& in, std::ostream& out, std::ostream& err, std::uint32_t clockSeed) {
  Opened opened =
      openSequence(program.name, args, clockSeed, program.open, script_walk::mostCommands);
  if (!opened.session) {
    return refuse(err, opened.refusal);
  }
  const int status = liveThrough(in, out, program.drawStep, *opened.session, options.everyStep);
  return common::readFailed(in) ? inputFailure(out, err) : status;
}

} // namespace

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, std::uint32_t clockSeed, BeforeFile beforeFile) {
  std::vector<std::string> rest = args;
  // 1. The options before the program's name, in any order, each at most once.
  Options options;
  while (!rest.empty() && isOption(rest[0])) {
    if (const std::optional<std::string> why = readOption(rest, options)) {
      return refuse(err, *why);
    }
  }
  if (const std::optional<std::string> why = refuseCombination(options)) {
    return refuse(err, *why);
  }
  if (rest.empty()) {
    return refuse(err, "no program named");
  }
  // 2. The program, or the help.
  const std::string name = rest[0];
  rest.erase(rest.begin());
  if (name == "--help" || name == "-h") {
    if (options.given > 0 || !rest.empty()) {
      return refuse(err, name + " takes no arguments");
    }
    out << help() << std::flush;
    return 0;
  }
  const Program* program = findProgram(name);
  if (program == nullptr) {
    return refuse(err, "unknown program " + common::quoted(name));
  }
  // 3. Live: the session of the arguments, worked one operation a line.
  if (options.live) {
    return workLive(options, *program, rest, in, out, err, clockSeed);
  }
  // 4. The walk recorded from the program's arguments, then drawn.
  const bool landmarksWritten = options.given == 0;
  const Recorded recorded = landmarksWritten && program->recordForLandmarks != nullptr
                                ? program->recordForLandmarks(rest, clockSeed)
                                : program->record(rest, clockSeed);
  if (!recorded.walk) {
    return refuse(err, recorded.refusal);
  }
  return showWalk(options, *program, rest, *recorded.walk, in, out, err, beforeFile);
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::uint32_t clockSeed) {
  std::istringstream none;
  return run(args, none, out, err, clockSeed);
}

} // namespace walkthrough
