// The walkthrough of pilecap: its capped linked stack after each command of a script, a push of
// a value or a pop, and after the cells left are handed back. Without a script the walk is
// pilecap's own scenario: 2, 6, 1 and 9 pushed, then the pop that answers 9. The stack and the
// operations are pilecap's own: the walk passes a watcher to push, pop and releaseAll and
// records each step they report, a new cell linked to the old top and then made the top, a top
// cell unlinked and then released, a push that a full stack drops, a pop of the empty stack. The
// last step of each operation is its landmark; a pop's landmark carries the question a quiz
// asks, what pop answers.
#pragma once

#include "pilecap/pilecap.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

namespace pilecap_walk {

// The header whose operations the walk of pilecap cites.
inline const char* const header = "pilecap/pilecap.hpp";

// What the help says of the walk of pilecap, its capacity read from the program.
inline const std::string summary =
    "capped linked stack of " + std::to_string(pilecap::capacity) + ": VALUE pushes, pop pops";

// Returns "the cell holding V" for `cell`, or "null". Constant time.
inline std::string cellOrNull(const common::node* cell) {
  return cell == nullptr ? std::string("null") : "the cell holding " + std::to_string(cell->data);
}

// Returns what the old top was, as the words of push's step 2 name it: ", the cell holding V",
// or " (null: the stack is empty)". Constant time.
inline std::string oldTopWords(const common::node* oldTop) {
  return oldTop == nullptr ? std::string(" (null: the stack is empty)") : ", " + cellOrNull(oldTop);
}

// The most commands (values and "pop") a script takes: as many as a learner or a teacher could
// want, each one a few steps of a stack of at most 8 cells.
inline constexpr std::size_t mostCommands = 2000;

// The watcher the walk passes to pilecap's operations: after each step it records the stack
// `stk` as part 0 ("stack") and, while push or pop holds a cell off the stack, that cell as part
// 1 ("cell"), with the marks, the words and the citation of the step. It only reads the cells,
// and never one already released. Each call is linear in the size of the stack.
struct Watcher {
  const pilecap::stack* stk;
  std::vector<Step>* steps;
  std::int32_t unlinkedValue = 0; // what the cell pop unlinked last held, for its release

  // Returns a step of `step` holding the stack as it is now, without marks or words.
  Step taken(const common::StepOf& step) const {
    Step made;
    made.snapshot.parts.push_back(stackPart("stack", stk));
    made.citation = Citation{header, step.operation, step.number};
    return made;
  }

  // Records a step that touched `cell`: push's new cell, linked to the old top (step 2) and
  // then made the top (step 3), or the top cell that pop unlinked (step 2).
  void operator()(const common::StepOf& step, const common::node* cell) {
    Step made = taken(step);
    const std::string value = std::to_string(cell->data);
    const std::string count = std::to_string(stk->cnt);
    if (made.citation.operation == "push" && step.number == 2) {
      made.snapshot.parts.push_back(chainPart("cell", Shape::chain, cell, std::nullopt));
      made.marks.push_back(Mark{Touch::linked, 1, 0});
      made.words = "push " + value + ": a new cell holds " + value + " and links to the old top" +
                   oldTopWords(cell->next) + "; top does not name it yet.";
    } else if (made.citation.operation == "push") {
      made.marks.push_back(Mark{Touch::linked, 0, 0});
      made.words =
          "push " + value + ": top now names the new cell, and the count grows to " + count + ".";
    } else {
      unlinkedValue = cell->data;
      made.snapshot.parts.push_back(chainPart("cell", Shape::chain, cell, std::nullopt));
      made.marks.push_back(Mark{Touch::unlinked, 1, 0});
      made.words = "pop: top moves down to " + cellOrNull(stk->top) + ", which unlinks the cell " +
                   "holding " + value + "; the count drops to " + count + ".";
    }
    steps->push_back(made);
  }

  // Records a step that left no cell to read: a push dropped by a full stack (step 1), a pop
  // of an empty stack (step 1), or the release of the cell pop unlinked (step 3), drawn from
  // the value it held.
  void operator()(const common::StepOf& step) {
    Step made = taken(step);
    if (made.citation.operation == "push") {
      made.words = "push: the stack is full, so the value is dropped and nothing changes.";
    } else if (step.number == 1) {
      made.words = "pop: the stack is empty, so it answers " +
                   std::to_string(pilecap::emptySentinel) + " and nothing changes.";
    } else {
      Part released;
      released.name = "cell";
      released.cells.push_back(Cell{});
      released.cells.back().value = unlinkedValue;
      released.entry = 0;
      made.snapshot.parts.push_back(released);
      made.marks.push_back(Mark{Touch::released, 1, 0});
      const std::string value = std::to_string(unlinkedValue);
      made.words = "pop: the unlinked cell holding " + value +
                   " is handed back to the free store; pop answers " + value + ".";
    }
    steps->push_back(made);
  }
};

// Makes the last step recorded since the first `before` steps the landmark of the operation
// `operation` that made them, with the words `words`; when the operation reported no step, a
// landmark citing it is recorded from the stack as it is. Constant time, linear in the size of
// the stack when a step is added.
inline void endOperation(Walk& walk, const Watcher& watcher, std::size_t before,
                         const char* operation, const std::string& words) {
  if (walk.steps.size() == before) {
    walk.steps.push_back(watcher.taken(common::StepOf{operation, 0}));
  }
  walk.steps.back().landmark = true;
  walk.steps.back().words = words;
  closeOperation(walk);
}

// Opens the operation `operation` titled `title` on the stack as `watcher` finds it now, its
// heading saying `asked`. Linear in the size of the stack.
inline void beginOperation(Walk& walk, const Watcher& watcher, const char* operation,
                           const std::string& title, const std::string& asked) {
  openOperation(walk, title, asked, watcher.taken(common::StepOf{operation, 0}).snapshot, header,
                operation);
}

// Returns "holds no value", "holds 1 value" or "holds N values", as `S` holds them. Constant
// time.
inline std::string heldBy(const pilecap::stack* S) {
  return S->cnt == 0   ? "holds no value"
         : S->cnt == 1 ? "holds 1 value"
                       : "holds " + std::to_string(S->cnt) + " values";
}

// One command of a script of pilecap's walk: push a value, or pop.
struct StackCommand {
  bool pops = false;      // pop, rather than push
  std::int32_t value = 0; // the value a push pushes
};

// Returns pilecap's scenario as a script: a push of each value, then one pop, as its main does.
// Linear in the number of values.
inline std::vector<StackCommand> scenarioScript() {
  std::vector<StackCommand> script;
  for (const std::int32_t x : pilecap::scenario) {
    script.push_back(StackCommand{false, x});
  }
  script.push_back(StackCommand{true, 0});
  return script;
}

// Returns the question of what a pop answers, answered by `answer`, the value pilecap's pop
// returned, from the empty stack where `empty`. Constant time.
inline Question popQuestion(std::int32_t answer, bool empty) {
  Question question;
  question.ask = "What value does pop answer?";
  question.form = Question::Form::number;
  question.answer = std::to_string(answer);
  question.why = empty ? "The stack is empty, so pop answers " + question.answer + "."
                       : "pop answers the value on top, the last one pushed and not yet popped: " +
                             question.answer + ".";
  return question;
}

// Adds to `step`, the landmark of a push that a full stack dropped, the value `x` it dropped as
// part 1 ("value"), marked dropped: no cell was made for it. Constant time.
inline void noteDropped(Step& step, std::int32_t x) {
  Part dropped;
  dropped.name = "value";
  dropped.cells.push_back(Cell{});
  dropped.cells.back().value = x;
  dropped.entry = 0;
  step.snapshot.parts.push_back(dropped);
  step.marks.push_back(Mark{Touch::dropped, 1, 0});
}

// Records a push of `x` onto `S` through pilecap::push, its steps and then its landmark: a new
// cell on top, or, on the full stack, the value dropped. Linear in the size of the stack.
inline void recordPush(Walk& walk, Watcher& watcher, pilecap::stack* S, std::int32_t x) {
  const std::string value = std::to_string(x);
  beginOperation(walk, watcher, "push", "push " + value,
                 "push " + value + " onto the stack, which " + heldBy(S) + " of at most " +
                     std::to_string(pilecap::capacity) + ".");
  const std::size_t before = walk.steps.size();
  pilecap::push(x, S, watcher);
  if (walk.steps.size() > before && cites(walk.steps.back(), "push", 1)) {
    endOperation(walk, watcher, before, "push",
                 "push " + value + ": the stack is full, so " + value +
                     " is dropped and the stack stays as it was.");
    noteDropped(walk.steps.back(), x);
  } else {
    endOperation(walk, watcher, before, "push", "push " + value + ": a new cell on top.");
  }
}

// Records a pop of `S` through pilecap::pop, its steps and then its landmark, which asks what
// pop answers (what it returned): the value on top, or -1 from the empty stack. `scenario`
// tells the walk of the program's own scenario, whose pop the program writes. Linear in the
// size of the stack.
inline void recordPop(Walk& walk, Watcher& watcher, pilecap::stack* S, bool scenario) {
  beginOperation(walk, watcher, "pop", "pop", "pop the stack, which " + heldBy(S) + ".");
  const std::size_t before = walk.steps.size();
  const std::int32_t popped = pilecap::pop(S, watcher);
  const std::string answer = std::to_string(popped);
  const bool empty = walk.steps.size() > before && cites(walk.steps.back(), "pop", 1);
  if (empty) {
    endOperation(walk, watcher, before, "pop",
                 "pop: the stack is empty, so pop answers " + answer + " and nothing changes.");
  } else {
    endOperation(walk, watcher, before, "pop",
                 "pop answers " + answer + ", the value on top, and releases its cell" +
                     (scenario ? "; the program writes " + answer + "." : "."));
  }
  walk.steps.back().question = popQuestion(popped, empty);
}

// Records the release of the cells left on `S` through pilecap::releaseAll, its steps and then
// its landmark, which says how many were left. Linear in the size of the stack.
inline void recordRelease(Walk& walk, Watcher& watcher, pilecap::stack* S) {
  beginOperation(walk, watcher, "releaseAll", "Release",
                 "Before exit, releaseAll hands back the cells of the stack, which " + heldBy(S) +
                     ".");
  const std::size_t before = walk.steps.size();
  const std::int32_t cellsLeft = S->cnt;
  pilecap::releaseAll(S, watcher);
  endOperation(walk, watcher, before, "releaseAll",
               cellsLeft == 0   ? "Before exit no cell is left to release."
               : cellsLeft == 1 ? "Before exit the cell left is popped and released."
                                : "Before exit the cells left are popped, one by one, "
                                  "and released.");
}

// Records a script of pilecap's walk through the program's own operations: initialize, then each
// command in order, a push through pilecap::push or a pop through pilecap::pop, then the release
// of the cells left with pilecap::releaseAll; every cell and the header are handed back. A push
// onto the full stack is recorded as dropped, with the value it dropped; a pop of the empty
// stack answers -1. Each pop's landmark asks what pop answers (what it returned). `scenario`
// tells the walk of the program's own scenario, whose pop the program writes. Each step is
// linear in the size of the stack, at most 8 cells.
inline Walk recordScript(const std::vector<StackCommand>& script, bool scenario) {
  Walk walk;
  walk.opening.push_back("pilecap: a linked stack that holds at most " +
                         std::to_string(pilecap::capacity) +
                         " values; a push onto a full stack is dropped and a pop from an empty "
                         "one answers " +
                         std::to_string(pilecap::emptySentinel) + ".");

  pilecap::stack* S = new pilecap::stack{};
  Watcher watcher{S, &walk.steps};
  beginOperation(walk, watcher, "initialize", "initialize",
                 "initialize: the stack's header is made, and its stack set empty.");
  pilecap::initialize(S);
  endOperation(walk, watcher, walk.steps.size(), "initialize", "initialize: an empty stack.");
  for (const StackCommand& command : script) {
    if (command.pops) {
      recordPop(walk, watcher, S, scenario);
    } else {
      recordPush(walk, watcher, S, command.value);
    }
  }
  recordRelease(walk, watcher, S);
  delete S;
  return walk;
}

// Tells whether `script` is pilecap's own scenario, command for command. Linear in its length.
inline bool isScenario(const std::vector<StackCommand>& script) {
  const std::vector<StackCommand> scenario = scenarioScript();
  return std::equal(script.begin(), script.end(), scenario.begin(), scenario.end(),
                    [](const StackCommand& a, const StackCommand& b) {
                      return a.pops == b.pops && a.value == b.value;
                    });
}

// Reads the arguments of pilecap's walk, a script, and records it: each value pushes it and each
// "pop" pops; none walk pilecap's own scenario, 2 6 1 9 pushed and one pop, and so do those
// commands given one by one (the walk is the program's own, and says what it writes). Refuses an
// argument that is neither, and a script of more than mostCommands, before anything is recorded.
// Linear in the number of arguments, then as recordScript.
inline Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  if (args.empty()) {
    return Recorded{recordScript(scenarioScript(), true), ""};
  }
  if (args.size() > mostCommands) {
    return refused("pilecap takes at most " + std::to_string(mostCommands) +
                   " commands (values and \"pop\"), and " + std::to_string(args.size()) +
                   " were given");
  }
  std::vector<StackCommand> script;
  for (const std::string& argument : args) {
    if (argument == "pop") {
      script.push_back(StackCommand{true, 0});
      continue;
    }
    const std::optional<std::int32_t> value = wholeNumber(argument);
    if (!value) {
      return refused("pilecap: " + common::quoted(argument) +
                     " is neither a 32-bit decimal integer nor \"pop\"");
    }
    script.push_back(StackCommand{false, *value});
  }
  return Recorded{recordScript(script, isScenario(script)), ""};
}

} // namespace pilecap_walk

} // namespace walkthrough
