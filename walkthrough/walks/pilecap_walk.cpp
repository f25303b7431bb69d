#include "walkthrough/walks/pilecap_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The operations of pilecap's session.
const std::vector<OperationForm> stackOperations = {
    {"push", "VALUE", "push VALUE onto the stack, unless it is full"},
    {"pop", "", "pop the top value and release its cell"},
};

// Returns the stack command `command` asks for: a pop, or a push of its VALUE, which check()
// took. Linear in the argument's length.
StackCommand stackCommandOf(const walkthrough::Command& command) {
  if (command.name == "pop") {
    return StackCommand{true, 0};
  }
  return StackCommand{false, wholeNumber(command.argument).value_or(0)};
}

// Applies `command` to `S` through pilecap's own push or pop, unwatched. Constant time.
void runSilently(pilecap::stack* S, const StackCommand& command) {
  if (command.pops) {
    pilecap::pop(S);
  } else {
    pilecap::push(command.value, S);
  }
}

// Tells whether `script` is pilecap's own scenario, command for command. Linear in its length.
bool isScenario(const std::vector<StackCommand>& script) {
  return script_walk::sameScript(script, scenarioScript());
}

} // namespace

Session::Session(const std::vector<StackCommand>& start, bool scenario)
    : start_(start), stk_(new pilecap::stack{}), watcher_{stk_, &walk_.steps} {
  walk_.opening.push_back("pilecap: a linked stack that holds at most " +
                          std::to_string(pilecap::capacity) +
                          " values; a push onto a full stack is dropped and a pop from an empty "
                          "one answers " +
                          std::to_string(pilecap::emptySentinel) + ".");
  script_walk::beginOperation(walk_, watcher_, "initialize", "initialize",
                              "initialize: the stack's header is made, and its stack set empty.");
  pilecap::initialize(stk_);
  script_walk::endOperation(walk_, watcher_, walk_.steps.size(), "initialize",
                            "initialize: an empty stack.");
  for (const StackCommand& command : start_) {
    recordCommand(command, scenario);
  }
}

Session::~Session() {
  pilecap::releaseAll(stk_);
  delete stk_;
}

const std::vector<OperationForm>& Session::operations() const {
  return stackOperations;
}

std::string Session::check(const walkthrough::Command& command) const {
  if (command.name == "push" && !wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  return "";
}

void Session::record(const walkthrough::Command& command) {
  recordCommand(stackCommandOf(command), false);
}

void Session::recordEnding() {
  script_walk::recordRelease(walk_, watcher_, releaseWords, stk_->cnt,
                             [this] { pilecap::releaseAll(stk_, watcher_); });
}

void Session::rebuild(const std::vector<walkthrough::Command>& applied) {
  pilecap::releaseAll(stk_);
  for (const StackCommand& command : start_) {
    runSilently(stk_, command);
  }
  for (const walkthrough::Command& command : applied) {
    runSilently(stk_, stackCommandOf(command));
  }
}

void Session::recordCommand(const StackCommand& command, bool scenario) {
  if (command.pops) {
    recordPop(walk_, watcher_, stk_, scenario);
  } else {
    recordPush(walk_, watcher_, stk_, command.value);
  }
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  if (start.size() == 1 && start[0] == noValues) {
    return Opened{std::make_unique<Session>(std::vector<StackCommand>{}, false), ""};
  }
  const script_walk::Script<StackCommand> read =
      script_walk::readScript(scriptWords, start, scenarioScript());
  if (!read.refusal.empty()) {
    return Opened{nullptr, read.refusal};
  }
  return Opened{std::make_unique<Session>(read.commands, isScenario(read.commands)), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  // A lone "-" is an empty start only before thenWord: without it, it is refused as it always was.
  if (args.size() == 1 && args[0] == noValues) {
    return refused(script_walk::notACommand(scriptWords, args[0]));
  }
  return recordSequence(scriptWords.program, args, clockSeed, open,
                        script_walk::commandsLeft(args));
}

} // namespace walkthrough::pilecap_walk
