// The command line of walkthrough: which program's walk to record and with what, how to draw
// it (its landmarks, or --every-step), the refusals of bad use (one line saying what is wrong,
// then the usage, on standard error, exit status 2) and the help text. Everything it says of
// the programs comes from the one table of them, programs().
//
//   walkthrough [--every-step] PROGRAM [ARGUMENT...]
//   walkthrough --help
#pragma once

#include "lines.hpp"
#include "program.hpp"
#include "programs.hpp"
#include "refusal.hpp"
#include "stepping.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// The exit status of a refused command line.
inline constexpr int badUse = 2;

// The first line of the usage and of the help.
inline const char* const usageLine =
    "usage: walkthrough [--every-step] [--step] [--quiz] PROGRAM [ARGUMENT...]";

// Returns the usage, written after every refusal: the usage line, then the names of the
// programs from the table, wrapped to the console. Linear in the number of programs.
inline std::string usage() {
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

// The help text: what walkthrough does, one line for each program from the table, and what
// the arguments are. Linear in the number of programs.
inline std::string help() {
  std::ostringstream text;
  text << "walkthrough: replays one program's scenario with that program's own records and\n"
          "operations, and after every step that changes the structure writes what the step\n"
          "did and a drawing of the structure, made by walking its cells and links.\n"
          "\n"
       << usageLine << "\n\n";
  for (const Program* program : programs()) {
    std::string form = program->form;
    form.resize(std::max<std::size_t>(form.size() + 2, 28), ' ');
    text << "  " << form << program->summary << '\n';
  }
  text << "\n"
          "--every-step draws every recorded step, each comparison, exchange and link set,\n"
          "with the code that made it: the header, the operation and its numbered step.\n"
          "--step shows one step at a time and reads a command after each: Enter or n for\n"
          "the next step, b for the one before, a number for that step, l for the last,\n"
          "q to quit. --quiz asks, before each step whose outcome can be foreseen, what it\n"
          "will be, and ends with the score.\n"
          "\n"
          "KEYS is --seed N or --keys K...: orchard and sapling draw their keys from the\n"
          "seed N (0 to 2147483647), or insert the keys K given, every argument after\n"
          "--keys, in that order: 2 to 99 keys for orchard, which keeps a repeated key, 1\n"
          "to 99 for sapling, which leaves it out. Without KEYS the seed comes from the\n"
          "clock and is written first, so that the run can be replayed. S is the key whose\n"
          "successor orchard finds, D the key it deletes; without them orchard chooses\n"
          "keys from its tree (one with a right subtree, one with two children).\n"
          "S, D, N, each K and each VALUE are 32-bit decimal integers. heapdrill inserts\n"
          "each VALUE and removes the smallest at each - (at most 999 held at once);\n"
          "pilecap pushes each VALUE and pops at each pop; pileclone and chainwalk take at\n"
          "most 99 values, ringsort 50; addrshow shows the integer N. A WORD has at most 50\n"
          "letters and no white space. Without arguments each walk runs its program's own\n"
          "scenario (heapdrill: 4 9 1 7 3, then one removal; mirrorword: \"level\").\n";
  return text.str();
}

// Writes "walkthrough: " and `what` as one line, then the usage, to `err`; returns badUse.
inline int refuse(std::ostream& err, const std::string& what) {
  err << "walkthrough: " << what << std::endl << usage() << std::flush;
  return badUse;
}

// Returns the program of the table named `name`, or null. Linear in the number of programs.
inline const Program* findProgram(const std::string& name) {
  for (const Program* program : programs()) {
    if (name == program->name) {
      return program;
    }
  }
  return nullptr;
}

// Runs walkthrough on the command-line arguments `args` (the program's name not included),
// writing the walk or the help to `out` and any refusal to `err`, and reading the commands of
// --step from `in`; `clockSeed` is the seed used when none is given. Returns the exit status: 0,
// or badUse after a refusal.
inline int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, std::uint32_t clockSeed) {
  std::vector<std::string> rest = args;
  // 1. The options before the program's name, in any order, each at most once.
  bool everyStep = false;
  bool stepping = false;
  bool quizzing = false;
  while (!rest.empty() &&
         (rest[0] == "--every-step" || rest[0] == "--step" || rest[0] == "--quiz")) {
    bool& option = rest[0] == "--step" ? stepping : rest[0] == "--quiz" ? quizzing : everyStep;
    if (option) {
      return refuse(err, rest[0] + " is given twice");
    }
    option = true;
    rest.erase(rest.begin());
  }
  if (rest.empty()) {
    return refuse(err, "no program named");
  }
  // 2. The program, or the help.
  const std::string name = rest[0];
  rest.erase(rest.begin());
  if (name == "--help" || name == "-h") {
    if (everyStep || stepping || quizzing || !rest.empty()) {
      return refuse(err, name + " takes no arguments");
    }
    out << help() << std::flush;
    return 0;
  }
  const Program* program = findProgram(name);
  if (program == nullptr) {
    return refuse(err, "unknown program " + common::quoted(name));
  }
  // 3. The walk recorded from the program's arguments, then drawn.
  const Recorded recorded = program->record(rest, clockSeed);
  if (!recorded.walk) {
    return refuse(err, recorded.refusal);
  }
  int status = 0;
  if (stepping) {
    Quiz quiz(in, out);
    status = stepThrough(in, out, *program, *recorded.walk, everyStep, quizzing ? &quiz : nullptr);
  } else if (quizzing) {
    status = quizThrough(in, out, *program, *recorded.walk, everyStep);
  } else if (everyStep) {
    writeEveryStep(out, *program, *recorded.walk);
  } else {
    program->writeLandmarks(out, *recorded.walk);
  }
  out << std::flush;
  return status;
}

// Runs walkthrough as above with no input to read: --step then shows its first step and ends,
// and --quiz ends at its first question.
inline int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::uint32_t clockSeed) {
  std::istringstream none;
  return run(args, none, out, err, clockSeed);
}

} // namespace walkthrough
