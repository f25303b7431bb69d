#include "walkthrough/walks/pilecap_walk.hpp"

#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough::pilecap_walk {

namespace {

// Returns "the cell holding V" for `cell`, or "null". Constant time.
std::string cellOrNull(const common::node* cell) {
  return cell == nullptr ? std::string("null") : "the cell holding " + std::to_string(cell->data);
}

// Returns what the old top was, as the words of push's step 2 name it: ", the cell holding V",
// or " (null: the stack is empty)". Constant time.
std::string oldTopWords(const common::node* oldTop) {
  return oldTop == nullptr ? std::string(" (null: the stack is empty)") : ", " + cellOrNull(oldTop);
}

// Adds to `step` part 1, named `name`: one lone cell holding `value`, out of the stack, marked
// `touch` (a popped cell handed back, or a pushed value the full stack dropped). Constant time.
void addLoneCell(Step& step, const std::string& name, std::int32_t value, Touch touch) {
  Part lone;
  lone.name = name;
  lone.cells.push_back(Cell{});
  lone.cells.back().value = value;
  lone.entry = 0;
  step.snapshot.parts.push_back(lone);
  step.marks.push_back(Mark{touch, 1, 0});
}

} // namespace

Step Watcher::taken(const common::StepOf& step) const {
  Step made;
  made.snapshot.parts.push_back(stackPart("stack", stk));
  made.citation = Citation{header, step.operation, step.number};
  return made;
}

void Watcher::operator()(const common::StepOf& step, const common::node* cell) {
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

void Watcher::operator()(const common::StepOf& step) {
  Step made = taken(step);
  if (made.citation.operation == "push") {
    made.words = "push: the stack is full, so the value is dropped and nothing changes.";
  } else if (step.number == 1) {
    made.words = "pop: the stack is empty, so it answers " +
                 std::to_string(pilecap::emptySentinel) + " and nothing changes.";
  } else {
    addLoneCell(made, "cell", unlinkedValue, Touch::released);
    const std::string value = std::to_string(unlinkedValue);
    made.words = "pop: the unlinked cell holding " + value +
                 " is handed back to the free store; pop answers " + value + ".";
  }
  steps->push_back(made);
}

std::vector<StackCommand> scenarioScript() {
  std::vector<StackCommand> script;
  for (const std::int32_t x : pilecap::scenario) {
    script.push_back(StackCommand{false, x});
  }
  script.push_back(StackCommand{true, 0});
  return script;
}

namespace {

// How pilecap's walk reads its script: a value pushes it, "pop" pops.
const script_walk::ScriptWords scriptWords{"pilecap", "pop"};

// The words of the release of the stack's cells before exit, each one popped.
const script_walk::ReleaseWords releaseWords{"stack", "popped"};

// Returns the question of what a pop answers, answered by `answer`, the value pilecap's pop
// returned, from the empty stack where `empty`. Constant time.
Question popQuestion(std::int32_t answer, bool empty) {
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
void noteDropped(Step& step, std::int32_t x) {
  addLoneCell(step, "value", x, Touch::dropped);
}

// Records a push of `x` onto `S` through pilecap::push, its steps and then its landmark: a new
// cell on top, or, on the full stack, the value dropped. Linear in the size of the stack.
void recordPush(Walk& walk, Watcher& watcher, pilecap::stack* S, std::int32_t x) {
  const std::string value = std::to_string(x);
  script_walk::beginOperation(walk, watcher, "push", "push " + value,
                              "push " + value + " onto the stack, which " +
                                  script_walk::holding(S->cnt) + " of at most " +
                                  std::to_string(pilecap::capacity) + ".");
  const std::size_t before = walk.steps.size();
  pilecap::push(x, S, watcher);
  if (walk.steps.size() > before && cites(walk.steps.back(), "push", 1)) {
    script_walk::endOperation(walk, watcher, before, "push",
                              "push " + value + ": the stack is full, so " + value +
                                  " is dropped and the stack stays as it was.");
    noteDropped(walk.steps.back(), x);
  } else {
    script_walk::endOperation(walk, watcher, before, "push",
                              "push " + value + ": a new cell on top.");
  }
}

// Records a pop of `S` through pilecap::pop, its steps and then its landmark, which asks what
// pop answers (what it returned): the value on top, or -1 from the empty stack. `scenario`
// tells the walk of the program's own scenario, whose pop the program writes. Linear in the
// size of the stack.
void recordPop(Walk& walk, Watcher& watcher, pilecap::stack* S, bool scenario) {
  script_walk::beginOperation(walk, watcher, "pop", "pop",
                              "pop the stack, which " + script_walk::holding(S->cnt) + ".");
  const std::size_t before = walk.steps.size();
  const std::int32_t popped = pilecap::pop(S, watcher);
  const std::string answer = std::to_string(popped);
  const bool empty = walk.steps.size() > before && cites(walk.steps.back(), "pop", 1);
  if (empty) {
    script_walk::endOperation(walk, watcher, before, "pop",
                              "pop: the stack is empty, so pop answers " + answer +
                                  " and nothing changes.");
  } else {
    script_walk::endOperation(walk, watcher, before, "pop",
                              "pop answers " + answer +
                                  ", the value on top, and releases its cell" +
                                  (scenario ? "; the program writes " + answer + "." : "."));
  }
  walk.steps.back().question = popQuestion(popped, empty);
}

// Records a script of pilecap's walk through the program's own operations: initialize, then each
// command in order, a push through pilecap::push or a pop through pilecap::pop, then the release
// of the cells left with pilecap::releaseAll; every cell and the header are handed back. A push
// onto the full stack is recorded as dropped, with the value it dropped; a pop of the empty
// stack answers -1. Each pop's landmark asks what pop answers (what it returned). `scenario`
// tells the walk of the program's own scenario, whose pop the program writes. Each step is
// linear in the size of the stack, at most 8 cells.
Walk recordScript(const std::vector<StackCommand>& script, bool scenario) {
  Walk walk;
  walk.opening.push_back("pilecap: a linked stack that holds at most " +
                         std::to_string(pilecap::capacity) +
                         " values; a push onto a full stack is dropped and a pop from an empty "
                         "one answers " +
                         std::to_string(pilecap::emptySentinel) + ".");

  pilecap::stack* S = new pilecap::stack{};
  Watcher watcher{S, &walk.steps};
  script_walk::beginOperation(walk, watcher, "initialize", "initialize",
                              "initialize: the stack's header is made, and its stack set empty.");
  pilecap::initialize(S);
  script_walk::endOperation(walk, watcher, walk.steps.size(), "initialize",
                            "initialize: an empty stack.");
  for (const StackCommand& command : script) {
    if (command.pops) {
      recordPop(walk, watcher, S, scenario);
    } else {
      recordPush(walk, watcher, S, command.value);
    }
  }
  script_walk::recordRelease(walk, watcher, releaseWords, S->cnt,
                             [S, &watcher] { pilecap::releaseAll(S, watcher); });
  delete S;
  return walk;
}

// Tells whether `script` is pilecap's own scenario, command for command. Linear in its length.
bool isScenario(const std::vector<StackCommand>& script) {
  return script_walk::sameScript(script, scenarioScript());
}

} // namespace

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  const script_walk::Script<StackCommand> read =
      script_walk::readScript(scriptWords, args, scenarioScript());
  if (!read.refusal.empty()) {
    return refused(read.refusal);
  }
  return Recorded{recordScript(read.commands, isScenario(read.commands)), ""};
}

} // namespace walkthrough::pilecap_walk
