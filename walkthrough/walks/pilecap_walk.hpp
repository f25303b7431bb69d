// The walkthrough of pilecap: its capped linked stack after each command of a script, a push of
// a value or a pop, and after the cells left are handed back. Without a script the walk is
// pilecap's own scenario: 2, 6, 1 and 9 pushed, then the pop that answers 9. The stack and the
// operations are pilecap's own: the walk passes a watcher to push, pop and releaseAll and
// records each step they report, a new cell linked to the old top and then made the top, a top
// cell unlinked and then released, a push that a full stack drops, a pop of the empty stack. The
// last step of each operation is its landmark; a pop's landmark carries the question a quiz
// asks, what pop answers.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"
#include "pilecap/pilecap.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {

namespace pilecap_walk {

// The header whose operations the walk of pilecap cites.
inline const char* const header = "pilecap/pilecap.hpp";

// What the help says of the walk of pilecap, its capacity read from the program.
inline const std::string summary =
    "capped linked stack of " + std::to_string(pilecap::capacity) + ": VALUE pushes, pop pops";

// The watcher the walk passes to pilecap's operations: after each step it records the stack
// `stk` as part 0 ("stack") and, while push or pop holds a cell off the stack, that cell as part
// 1 ("cell"), with the marks, the words and the citation of the step. It only reads the cells,
// and never one already released. Each call is linear in the size of the stack.
struct Watcher {
  const pilecap::stack* stk;
  std::vector<Step>* steps;
  std::int32_t unlinkedValue = 0; // what the cell pop unlinked last held, for its release

  // Returns a step of `step` holding the stack as it is now, without marks or words.
  Step taken(const common::StepOf& step) const;

  // Records a step that touched `cell`: push's new cell, linked to the old top (step 2) and
  // then made the top (step 3), or the top cell that pop unlinked (step 2).
  void operator()(const common::StepOf& step, const common::node* cell);

  // Records a step that left no cell to read: a push dropped by a full stack (step 1), a pop
  // of an empty stack (step 1), or the release of the cell pop unlinked (step 3), drawn from
  // the value it held.
  void operator()(const common::StepOf& step);
};

// One command of a script of pilecap's walk: push a value, or pop.
struct StackCommand {
  bool pops = false;      // pop, rather than push
  std::int32_t value = 0; // the value a push pushes
};

// Returns pilecap's scenario as a script: a push of each value, then one pop, as its main does.
// Linear in the number of values.
std::vector<StackCommand> scenarioScript();

// Reads the arguments of pilecap's walk, a script, and records it: each value pushes it and each
// "pop" pops; none walk pilecap's own scenario, 2 6 1 9 pushed and one pop, and so do those
// commands given one by one (the walk is the program's own, and says what it writes). Refuses an
// argument that is neither, and a script of more than script_walk::mostCommands, before anything
// is recorded. Linear in the number of arguments, then in the steps of the script, each linear
// in the size of the stack.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace pilecap_walk

} // namespace walkthrough
