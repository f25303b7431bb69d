// The command line of walkthrough: which program's scenario to replay and with what, the
// refusals of bad use (one line saying what is wrong, then the usage, on standard error, exit
// status 2) and the help text.
//
//   walkthrough PROGRAM [ARGUMENT...]
//   walkthrough --help
#pragma once

#include "addrshow_walk.hpp"
#include "chainwalk_walk.hpp"
#include "heapdrill_walk.hpp"
#include "mirrorword_walk.hpp"
#include "orchard_walk.hpp"
#include "pilecap_walk.hpp"
#include "pileclone_walk.hpp"
#include "read_number.hpp"
#include "refusal.hpp"
#include "ringsort_walk.hpp"
#include "sapling_walk.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// The exit status of a refused command line.
inline constexpr int badUse = 2;

// The most values heapdrill's walkthrough takes: as many as its heap holds.
inline constexpr std::size_t mostHeapValues = 999;

// The usage, written after every refusal.
inline const char* const usage =
    "usage: walkthrough PROGRAM [ARGUMENT...]\n"
    "PROGRAM is orchard, heapdrill, mirrorword, pilecap, pileclone, chainwalk,\n"
    "ringsort, sapling or addrshow; walkthrough --help says what each one takes.\n";

// The help text: what walkthrough does and one line for each program.
inline const char* const help =
    "walkthrough: replays one program's scenario with that program's own records and\n"
    "operations, and after every step that changes the structure writes what the step\n"
    "did and a drawing of the structure, made by walking its cells and links.\n"
    "\n"
    "usage: walkthrough PROGRAM [ARGUMENT...]\n"
    "\n"
    "  orchard [--seed N] [S [D]]  search tree with parent links: successor, deletion\n"
    "  heapdrill [VALUE...]        array min-heap: insert the values, remove the top\n"
    "  mirrorword [WORD]           linked stack and queue of a word's letters\n"
    "  pilecap                     capped linked stack: push 2, 6, 1 and 9, then pop\n"
    "  pileclone                   linked stack copied in order through a third one\n"
    "  chainwalk                   list counted, printed and released by recursion\n"
    "  ringsort                    ring sorted by selection into a second ring\n"
    "  sapling [--seed N]          search tree that keeps each of ten keys once\n"
    "  addrshow                    an integer, a pointer to it and their addresses\n"
    "\n"
    "S is the key whose successor orchard finds, D the key it deletes; S, D and each\n"
    "VALUE are 32-bit decimal integers (at most 999 values), a WORD has at most 50\n"
    "letters and a seed N is 0 to 2147483647. Without --seed the seed comes from the\n"
    "clock and is written first, so that the run can be replayed. Without S or D\n"
    "orchard chooses keys from its tree (one with a right subtree, one with two\n"
    "children); without values heapdrill inserts 4 9 1 7 3; without a word\n"
    "mirrorword checks \"level\".\n";

// Writes "walkthrough: " and `what` as one line, then the usage, to `err`; returns badUse.
inline int refuse(std::ostream& err, const std::string& what) {
  err << "walkthrough: " << what << std::endl << usage << std::flush;
  return badUse;
}

// Returns `argument` as a number when the whole of it is a 32-bit decimal integer (an optional
// sign, then digits), else nothing. White space anywhere is refused too. Linear in its length.
inline std::optional<std::int32_t> wholeNumber(const std::string& argument) {
  for (const char c : argument) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      return std::nullopt;
    }
  }
  std::istringstream in(argument);
  const std::optional<std::int32_t> number = common::readInt32(in);
  if (!number || in.peek() != std::istringstream::traits_type::eof()) {
    return std::nullopt;
  }
  return number;
}

// What a program's arguments asked for: a seed and up to two numbers (orchard, sapling), or
// values (heapdrill).
struct Arguments {
  std::optional<std::uint32_t> seed;
  std::vector<std::int32_t> numbers;
};

// Reads the arguments of `program` after its name: "--seed N" when `takesSeed`, and up to
// `mostNumbers` numbers. Returns nothing after writing a refusal to `err`.
inline std::optional<Arguments> readArguments(const std::string& program,
                                              const std::vector<std::string>& args, bool takesSeed,
                                              std::size_t mostNumbers, std::ostream& err) {
  Arguments read;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& argument = args[i];
    if (takesSeed && argument == "--seed") {
      if (read.seed) {
        refuse(err, program + ": --seed is given twice");
        return std::nullopt;
      }
      if (i + 1 == args.size()) {
        refuse(err, program + ": --seed needs a number after it");
        return std::nullopt;
      }
      const std::optional<std::int32_t> seed = wholeNumber(args[++i]);
      if (!seed) {
        refuse(err, program + ": the seed " + common::quoted(args[i]) +
                        " is not a 32-bit decimal integer");
        return std::nullopt;
      }
      if (*seed < 0) {
        refuse(err, program + ": the seed " + std::to_string(*seed) +
                        " is negative; a seed is 0 to 2147483647");
        return std::nullopt;
      }
      read.seed = static_cast<std::uint32_t>(*seed);
      continue;
    }
    if (mostNumbers == 0 || argument.compare(0, 2, "--") == 0) {
      refuse(err, program + ": unexpected argument " + common::quoted(argument));
      return std::nullopt;
    }
    const std::optional<std::int32_t> number = wholeNumber(argument);
    if (!number) {
      refuse(err, program + ": " + common::quoted(argument) + " is not a 32-bit decimal integer");
      return std::nullopt;
    }
    if (read.numbers.size() == mostNumbers) {
      refuse(err, program + " takes at most " + std::to_string(mostNumbers) + " numbers, and " +
                      common::quoted(argument) + " is one more");
      return std::nullopt;
    }
    read.numbers.push_back(*number);
  }
  return read;
}

// Runs walkthrough on the command-line arguments `args` (the program's name not included),
// writing the walkthrough or the help to `out` and any refusal to `err`; `clockSeed` is the
// seed used when none is given. Returns the exit status: 0, or badUse after a refusal.
inline int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::uint32_t clockSeed) {
  if (args.empty()) {
    return refuse(err, "no program named");
  }
  const std::string& program = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (program == "--help" || program == "-h") {
    if (!rest.empty()) {
      return refuse(err, program + " takes no arguments");
    }
    out << help << std::flush;
    return 0;
  }
  if (program == "orchard" || program == "sapling") {
    const bool tree = program == "orchard";
    const std::optional<Arguments> read = readArguments(program, rest, true, tree ? 2 : 0, err);
    if (!read) {
      return badUse;
    }
    const std::uint32_t seed = read->seed ? *read->seed : clockSeed;
    if (!tree) {
      walkSapling(out, seed);
      return 0;
    }
    std::optional<std::int32_t> successor;
    std::optional<std::int32_t> deletion;
    if (!read->numbers.empty()) {
      successor = read->numbers[0];
    }
    if (read->numbers.size() > 1) {
      deletion = read->numbers[1];
    }
    walkOrchard(out, seed, successor, deletion);
    return 0;
  }
  if (program == "heapdrill") {
    if (rest.size() > mostHeapValues) {
      return refuse(err, "heapdrill: " + std::to_string(rest.size()) +
                             " values; the heap holds at most 999");
    }
    const std::optional<Arguments> read = readArguments(program, rest, false, mostHeapValues, err);
    if (!read) {
      return badUse;
    }
    walkHeapdrill(out, read->numbers.empty() ? workedExample() : read->numbers);
    return 0;
  }
  if (program == "mirrorword") {
    if (rest.size() > 1) {
      return refuse(err, "mirrorword takes one word");
    }
    const std::string word = rest.empty() ? defaultWord : rest[0];
    const std::size_t letters = mirrorword::countLetters(word);
    if (letters > static_cast<std::size_t>(mirrorword::capacity)) {
      return refuse(err, "mirrorword: the word has " + std::to_string(letters) +
                             " letters; the stack and the queue hold 50");
    }
    walkMirrorword(out, word);
    return 0;
  }
  using Walk = void (*)(std::ostream&);
  const std::pair<const char*, Walk> fixed[] = {{"pilecap", walkPilecap},
                                                {"pileclone", walkPileclone},
                                                {"chainwalk", walkChainwalk},
                                                {"ringsort", walkRingsort},
                                                {"addrshow", walkAddrshow}};
  for (const auto& [name, walk] : fixed) {
    if (program == name) {
      if (!rest.empty()) {
        return refuse(err, program + " takes no arguments");
      }
      walk(out);
      return 0;
    }
  }
  return refuse(err, "unknown program " + common::quoted(program));
}

} // namespace walkthrough
