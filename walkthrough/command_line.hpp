// The command line of walkthrough: which program's walk to record and with what, how to draw
// it (its landmarks, or --every-step), the refusals of bad use (one line saying what is wrong,
// then the usage, on standard error, exit status 2) and the help text. Everything it says of
// the programs comes from the one table of them, programs().
//
//   walkthrough [--every-step] [--step] [--quiz] PROGRAM [ARGUMENT...]
//   walkthrough --quiz --answers [--every-step] PROGRAM [ARGUMENT...]
//   walkthrough --html [--landmarks] [--note TEXT] PROGRAM [ARGUMENT...]
//   walkthrough --svg [--svg-step N] PROGRAM [ARGUMENT...]
//   walkthrough --live [--every-step] PROGRAM [ARGUMENT...]
//   walkthrough --help
//
// A program's arguments may end with --then and a sequence of its operations, each applied in
// turn to the structure its start left (walks/session.hpp); --live then takes more, one a line.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

struct Program; // a row of the table of programs (programs.hpp)

// The exit status of a refused command line.
inline constexpr int badUse = 2;

// The exit status of a walk cut short because its input (the commands of --step, the answers of
// --quiz) could not be read, as against the input's end, which ends a walk as q does.
inline constexpr int inputFailed = 4;

// The first lines of the usage and of the help: the console forms, the page and the figure.
inline const char* const usageLine =
    "usage: walkthrough [--every-step] [--step] [--quiz] PROGRAM [ARGUMENT...]\n"
    "       walkthrough --quiz --answers [--every-step] PROGRAM [ARGUMENT...]\n"
    "       walkthrough --html [--landmarks] [--note TEXT] PROGRAM [ARGUMENT...]\n"
    "       walkthrough --svg [--svg-step N] PROGRAM [ARGUMENT...] > FIGURE.svg\n"
    "       walkthrough --live [--every-step] PROGRAM [ARGUMENT...]";

// Returns the usage, written after every refusal: the usage line, then the names of the
// programs from the table, wrapped to the console. Linear in the number of programs.
std::string usage();

// Returns `phrase` with its spaces made unbrokenSpace, so that it is never broken across
// lines. Linear in its length.
std::string unbroken(std::string phrase);

// What walkthrough does, the help's first paragraph.
inline const char* const helpOpening =
    "walkthrough: replays one program's scenario with that program's own records and "
    "operations, and after every step that changes the structure writes what the step did and "
    "a drawing of the structure, made by walking its cells and links.";

// Returns the help text: what walkthrough does, the usage line, one line for each program from
// the table (its form and its summary) and the paragraphs on the options and the arguments,
// every paragraph wrapped to the console. Linear in the length of the text.
std::string help();

// Returns the program of the table named `name`, or null. Linear in the number of programs.
const Program* findProgram(const std::string& name);

// The options given before the program's name.
struct Options {
  bool everyStep = false;
  bool stepping = false;
  bool quizzing = false;
  bool answers = false;
  bool html = false;
  bool landmarks = false;
  bool svg = false;
  bool live = false;
  std::optional<std::size_t> svgStep;
  std::optional<std::string> note; // --note's text, for the page
  int given = 0;                   // how many options were given
};

// The most arguments an answer sheet's title names one by one.
inline constexpr std::size_t mostArgumentsNamed = 20;

// Returns what an answer sheet calls the walk of `program` made from `args`: its name and its
// arguments ("heapdrill 4 9 1 -"), each one not of printable ASCII quoted as a refusal quotes
// it; past mostArgumentsNamed, the name and how many there are. Linear in their length.
std::string sheetTitle(const Program& program, const std::vector<std::string>& args);

// What is called just before a page or a figure is written to the output, and never before
// console text: the caller's means of having the file's bytes written as they are (main makes
// standard output binary on Windows, so that no LF becomes CRLF and the page's limit counts the
// bytes written). Null: nothing to do.
using BeforeFile = void (*)();

// Runs walkthrough on the command-line arguments `args` (the program's name not included),
// writing the walk or the help to `out` and any refusal to `err`, and reading the commands of
// --step from `in`; `clockSeed` is the seed used when none is given, `beforeFile` what is called
// before a page or a figure is written (see BeforeFile). Returns the exit status: 0, or badUse
// after a refusal.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, std::uint32_t clockSeed, BeforeFile beforeFile = nullptr);

// Runs walkthrough as above with no input to read: --step then shows its first step and ends,
// and --quiz ends at its first question.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::uint32_t clockSeed);

} // namespace walkthrough
