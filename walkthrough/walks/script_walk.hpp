// What the walks of a container driven by a script share (heapdrill's heap, pilecap's stack,
// and any container walked from a script of values and words): the one bound on a script's
// length, the reader of a script, a value or the container's word per argument, and the
// helpers that open an operation, close it on its landmark and record the release of the
// structure's cells before exit. A walk of that kind writes only what is its own: its
// command record, its watcher (whose `taken` gives a step of the structure as it is now), the
// words of its steps and landmarks, and its own scenario.
//
// A walk's command record is an aggregate of two members, whether it is the word and the value
// it gives (heapdrill_walk::HeapCommand{removes, value}, pilecap_walk::StackCommand{pops,
// value}): the templates here make one as Command{word, value} and read one by a structured
// binding, so each walk keeps its own names.
#pragma once

#include "common/trace.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough::script_walk {

// The most commands (values and words) a script takes: twice heapdrill's capacity and then
// some, so that a full heap can be filled and emptied again, and as many as a learner or a
// teacher could want of a small stack. Every step keeps a snapshot of the structure, so a
// walk's memory grows with its steps times the structure's size (for the heap, about the
// square of the script's length): this bound keeps the largest walk to some 80 MB and under a
// second.
inline constexpr std::size_t mostCommands = 2000;

// How a script walk's program reads its arguments: its name ("heapdrill") and the word that
// stands for its command without a value ("-", which removes the smallest; "pop").
struct ScriptWords {
  std::string program;
  std::string word;
};

// Returns the refusal of a script of `count` commands, past mostCommands: "heapdrill takes at
// most 2000 commands (values and "-"), and 2001 were given". Constant time.
std::string tooManyCommands(const ScriptWords& words, std::size_t count);

// Returns the refusal of `argument`, which is neither a 32-bit decimal integer nor the word:
// "pilecap: "push" is neither a 32-bit decimal integer nor "pop"". Linear in its length.
std::string notACommand(const ScriptWords& words, const std::string& argument);

// Returns how many commands may follow thenWord in `args`: what mostCommands leaves after the
// script before it, so that a start and its sequence together stay within the bound. Linear in
// the number of arguments.
std::size_t commandsLeft(const std::vector<std::string>& args);

// A script read from a walk's arguments, or the line refusing them.
template <typename Command> struct Script {
  std::vector<Command> commands;
  std::string refusal; // empty when the arguments are taken
};

// Reads the arguments of a script walk: none give the program's own script `own`, and
// otherwise each argument is a command, the word (Command{true, 0}) or a value
// (Command{false, value}). Refuses a script of more than mostCommands, before reading any
// argument, and an argument that is neither, before anything is recorded. Linear in the number
// of arguments.
template <typename Command>
Script<Command> readScript(const ScriptWords& words, const std::vector<std::string>& args,
                           std::vector<Command> own) {
  Script<Command> read;
  if (args.empty()) {
    read.commands = std::move(own);
    return read;
  }
  if (args.size() > mostCommands) {
    read.refusal = tooManyCommands(words, args.size());
    return read;
  }
  for (const std::string& argument : args) {
    if (argument == words.word) {
      read.commands.push_back(Command{true, 0});
      continue;
    }
    const std::optional<std::int32_t> value = wholeNumber(argument);
    if (!value) {
      read.commands.clear();
      read.refusal = notACommand(words, argument);
      return read;
    }
    read.commands.push_back(Command{false, *value});
  }
  return read;
}

// Tells whether the scripts `a` and `b` are the same, command for command: the same words and
// the same values. Linear in their length.
template <typename Command>
bool sameScript(const std::vector<Command>& a, const std::vector<Command>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Command& one, const Command& other) {
                      const auto& [oneIsWord, oneValue] = one;
                      const auto& [otherIsWord, otherValue] = other;
                      return oneIsWord == otherIsWord && oneValue == otherValue;
                    });
}

// Returns "1 value" or "N values". Constant time.
std::string valuesHeld(std::int32_t count);

// Returns "holds no value", "holds 1 value" or "holds N values", for a structure that holds
// `count` values. Constant time.
std::string holding(std::int32_t count);

// Opens the operation `operation` titled `title` on the structure as `watcher` finds it now, its
// heading saying `asked` and citing the header the watcher's steps cite. `watcher.taken(step)`
// returns a step of `step` holding the structure as it is now. Linear in the size of the
// structure.
template <typename Watcher>
void beginOperation(Walk& walk, const Watcher& watcher, const char* operation,
                    const std::string& title, const std::string& asked) {
  Step now = watcher.taken(common::StepOf{operation, 0});
  openOperation(walk, title, asked, std::move(now.snapshot), now.citation.header, operation);
}

// Appends to `walk` the landmark of the operation `operation` with the sentence `words`: the
// structure as the whole operation left it, as `watcher` takes it. Returns the landmark, for its
// question; the operation is closed by the caller. Linear in the size of the structure.
template <typename Watcher>
Step& addLandmark(Walk& walk, const Watcher& watcher, const char* operation,
                  const std::string& words) {
  walk.steps.push_back(watcher.taken(common::StepOf{operation, 0}));
  walk.steps.back().landmark = true;
  walk.steps.back().words = words;
  return walk.steps.back();
}

// Makes the last step recorded since the first `before` steps the landmark of the operation
// `operation` that made them, with the words `words`, and closes the operation; when the
// operation reported no step, a landmark citing it is recorded from the structure as `watcher`
// takes it. Returns the landmark. Linear in the operation's steps, and in the size of the
// structure when a step is added.
template <typename Watcher>
Step& endOperation(Walk& walk, const Watcher& watcher, std::size_t before, const char* operation,
                   const std::string& words) {
  if (walk.steps.size() == before) {
    walk.steps.push_back(watcher.taken(common::StepOf{operation, 0}));
  }
  walk.steps.back().landmark = true;
  walk.steps.back().words = words;
  closeOperation(walk);
  return walk.steps.back();
}

// The words of the release of a structure's cells before exit: what the structure is called
// ("stack") and what is done to each cell left before it is released ("popped").
struct ReleaseWords {
  std::string structure;
  std::string taken;
};

// Returns the heading of the release of the cells of a structure that holds `count` values:
// "Before exit, releaseAll hands back the cells of the stack, which holds 2 values.". Constant
// time.
std::string releaseAsked(const ReleaseWords& words, std::int32_t count);

// Returns the landmark's words of the release of the `count` cells left: none left to release,
// the one left, or the cells left taken one by one and released. Constant time.
std::string releaseDone(const ReleaseWords& words, std::int32_t count);

// Records the release of the `count` cells left in the structure before exit through
// `releaseAll` (the program's own, called with no argument, reporting its steps to `watcher`),
// those steps and then the landmark, which says how many were left. Linear in the size of the
// structure.
template <typename Watcher, typename ReleaseAll>
void recordRelease(Walk& walk, const Watcher& watcher, const ReleaseWords& words,
                   std::int32_t count, ReleaseAll releaseAll) {
  beginOperation(walk, watcher, "releaseAll", "Release", releaseAsked(words, count));
  const std::size_t before = walk.steps.size();
  releaseAll();
  endOperation(walk, watcher, before, "releaseAll", releaseDone(words, count));
}

} // namespace walkthrough::script_walk
