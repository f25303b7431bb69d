#include "walkthrough/walks/pileclone_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough::pileclone_walk {

namespace {

using pileclone::CopyStacks;

// Returns copyStack's two stacks, as the snapshots read them. Constant time.
const CopyStacks& heldStacks() {
  return pileclone::copyStacks();
}

// Returns the snapshot of the source, the turning stack and the copy. A stack not yet reached
// (null: copyStack has not reported its stacks yet) is taken as empty, which copyStack's two
// stacks are when it starts to push: s1 is empty between calls, and s2 is emptied first.
// Linear in the sizes of the stacks.
Snapshot threeStacks(const common::stack* source, const common::stack* turning,
                     const common::stack* copy) {
  const common::stack none{};
  Snapshot snapshot;
  snapshot.parts.push_back(stackPart("source", source));
  snapshot.parts.push_back(stackPart("turning", turning != nullptr ? turning : &none));
  snapshot.parts.push_back(stackPart("copy", copy != nullptr ? copy : &none));
  return snapshot;
}

// Returns a step of the operation `operation` (step `number`) with the three stacks as they are
// now, its words `words`, and no mark. Linear in the sizes of the stacks.
Step threeStackStep(const char* operation, int number, const std::string& words,
                    const common::stack* source, const common::stack* turning,
                    const common::stack* copy) {
  Step step;
  step.snapshot = threeStacks(source, turning, copy);
  step.words = words;
  step.citation = Citation{header, operation, number};
  return step;
}

} // namespace

void Watcher::operator()(const common::StepOf& step, const common::stack* source,
                         const common::stack* s1, const common::stack* s2) {
  turning = s1;
  const bool ontoTurning = step.number == 1;
  const common::stack* pushedOnto = ontoTurning ? s1 : s2;
  const std::string value = std::to_string(pushedOnto->top->data);
  Step made = threeStackStep(step.operation, step.number,
                             ontoTurning ? "push " + value +
                                               ", read from the source top down, onto the "
                                               "turning stack."
                                         : "pop " + value +
                                               " off the turning stack and push it onto the copy.",
                             source, s1, s2);
  made.marks.push_back(Mark{Touch::linked, ontoTurning ? turningPart : copyPart, 0});
  made.landmark = true;
  if (!ontoTurning) {
    const Part& copy = made.snapshot.parts.at(copyPart);
    const std::string answer = std::to_string(copy.cells.at(0).value);
    made.question = Question{"Which value does this pop off the turning stack answer?",
                             Question::Form::number,
                             {},
                             answer,
                             "pop answers the turning stack's top, the last value pushed "
                             "onto it and not yet popped: " +
                                 answer + "."};
  }
  steps->push_back(made);
}

namespace {

// Pushes `values` in their order onto `source` with pileclone::push, a step each, the last
// one the landmark that names them all; no value pushes nothing and records no step. Linear in
// the number of values per step.
void recordSource(Walk& walk, common::stack* source, const std::vector<std::int32_t>& values) {
  if (values.empty()) {
    return;
  }
  openOperation(walk, "Push the source",
                "push " + listInWords(values) + " onto the source, an empty stack.",
                threeStacks(source, nullptr, nullptr), header, "push");
  for (const std::int32_t x : values) {
    pileclone::push(x, source);
    walk.steps.push_back(threeStackStep(
        "push", 0, "push " + std::to_string(x) + " onto the source.", source, nullptr, nullptr));
  }
  walk.steps.back().landmark = true;
  walk.steps.back().words =
      "The source after pushing " + listInWords(values) + "; the other two start empty.";
  closeOperation(walk);
}

// Records the listing of `clone` that pileclone::printStack writes, as a landmark: nothing for
// an empty copy. Linear in the size of the stacks.
void recordListing(Walk& walk, const common::stack* source, const common::stack* turning,
                   const common::stack* clone) {
  openOperation(walk, "printStack", "printStack lists the copy from its top down.",
                threeStacks(source, turning, clone), header, "printStack");
  std::ostringstream listing;
  pileclone::printStack(clone, listing);
  walk.steps.push_back(threeStackStep(
      "printStack", 0,
      listing.str().empty()
          ? "printStack writes nothing: the copy is empty."
          : "printStack lists it top to bottom, as the program does: " + listing.str(),
      source, turning, clone));
  walk.steps.back().landmark = true;
  closeOperation(walk);
}

// Returns the words of the release's last step, after the cells of the copy and then of the
// source are handed back; `noCopy` and `noSource` tell which of them held none. Constant time.
std::string releasedWords(bool noCopy, bool noSource) {
  if (noCopy && noSource) {
    return "releaseAll has no cell to hand back: the copy and the source are empty.";
  }
  if (noCopy) {
    return "releaseAll hands back the cells of the source; the copy held none.";
  }
  if (noSource) {
    return "releaseAll hands back the cells of the copy; the source held none.";
  }
  return "releaseAll hands back the cells of the copy and of the source.";
}

// Hands back the cells of `clone` and then of `source` with pileclone::releaseAll, a step each,
// the last one a landmark; of empty stacks there is no cell to hand back. Linear in the size of
// the stacks.
void recordRelease(Walk& walk, common::stack* source, const common::stack* turning,
                   common::stack* clone) {
  openOperation(walk, "releaseAll",
                "Before exit, releaseAll hands back the cells of the copy, then of the source.",
                threeStacks(source, turning, clone), header, "releaseAll");
  const bool noCopy = pileclone::isEmpty(clone);
  const bool noSource = pileclone::isEmpty(source);
  pileclone::releaseAll(clone);
  walk.steps.push_back(threeStackStep("releaseAll", 0,
                                      noCopy
                                          ? "releaseAll finds the copy empty: it has no cell to "
                                            "hand back."
                                          : "releaseAll pops every value off the copy, handing "
                                            "back its cells; the empty record stays copyStack's.",
                                      source, turning, clone));
  pileclone::releaseAll(source);
  walk.steps.push_back(
      threeStackStep("releaseAll", 0, releasedWords(noCopy, noSource), source, turning, clone));
  walk.steps.back().landmark = true;
  closeOperation(walk);
}

// Records copyStack on `source` through pileclone::copyStack, each of its steps reported to a
// Watcher, then the copy it returns as the operation's landmark. Linear in the size of the
// source per step.
void recordCopy(Walk& walk, common::stack* source) {
  Watcher watcher{&walk.steps};
  const CopyStacks& held = heldStacks();
  openOperation(walk, "copyStack",
                "copyStack copies the source in the same order: each value is pushed onto a "
                "turning stack, then popped off it onto the copy.",
                threeStacks(source, &held.s1, &held.s2), header, "copyStack");
  common::stack* clone = pileclone::copyStack(source, watcher);
  walk.steps.push_back(threeStackStep("copyStack", 0,
                                      pileclone::isEmpty(source)
                                          ? "copyStack finds no value in the source to push onto "
                                            "the turning stack, nor any to pop off it, and "
                                            "returns the copy, its own stack s2, empty:"
                                          : "copyStack returns the copy, its own stack s2, in the "
                                            "same order as the source:",
                                      source, &held.s1, clone));
  walk.steps.back().landmark = true;
  closeOperation(walk);
}

// Records a push of `x` onto `source` through pileclone::push, its one step the landmark, with
// copyStack's two stacks as they stand. Linear in the size of the stacks.
void recordPush(Walk& walk, common::stack* source, std::int32_t x) {
  const CopyStacks& held = heldStacks();
  const std::string value = std::to_string(x);
  openOperation(walk, "push " + value,
                "push " + value + " onto the source, which " + script_walk::holding(source->cnt) +
                    ".",
                threeStacks(source, &held.s1, &held.s2), header, "push");
  pileclone::push(x, source);
  walk.steps.push_back(threeStackStep("push", 0,
                                      "push " + value + " onto the source: a new cell on top.",
                                      source, &held.s1, &held.s2));
  walk.steps.back().landmark = true;
  closeOperation(walk);
}

// The session whose walk copyStack's two stacks stand for, or null: the last one that recorded
// or rebuilt them and is not yet destroyed.
const Session* copyHolder = nullptr;

// The operations of pileclone's session.
const std::vector<OperationForm> cloneOperations = {
    {"push", "VALUE", "push VALUE onto the source stack"},
    {"copy", "", "copy the source in order through a third stack"},
    {"print", "", "list the copy from its top down"},
};

} // namespace

Session::Session(std::vector<std::int32_t> values) : values_(std::move(values)) {
  copyHolder = this;
  pileclone::releaseAll(&pileclone::copyStacks().s2);
  walk_.opening.push_back(
      "pileclone: a linked stack is copied in the same order through a turning stack.");
  if (values_.empty()) {
    walk_.opening.push_back("The source is empty: no value is pushed onto it.");
  }
  recordSource(walk_, &source_, values_);
  recordCopy(walk_, &source_);
  const CopyStacks& held = heldStacks();
  recordListing(walk_, &source_, &held.s1, &held.s2);
}

Session::~Session() {
  pileclone::releaseAll(&source_);
  if (copyHolder == this) {
    pileclone::releaseAll(&pileclone::copyStacks().s2);
    copyHolder = nullptr;
  }
}

const std::vector<OperationForm>& Session::operations() const {
  return cloneOperations;
}

std::string Session::check(const walkthrough::Command& command) const {
  if (command.name != "push") {
    return "";
  }
  if (!wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  if (static_cast<std::size_t>(source_.cnt) >= mostValues) {
    return "pileclone's walk holds at most " + std::to_string(mostValues) + " values in its source";
  }
  return "";
}

void Session::record(const walkthrough::Command& command) {
  // The command is the last one applied: the stacks stand as the ones before it left them.
  hold(commands().size() - 1);
  const CopyStacks& held = heldStacks();
  if (command.name == "push") {
    recordPush(walk_, &source_, wholeNumber(command.argument).value_or(0));
  } else if (command.name == "copy") {
    recordCopy(walk_, &source_);
  } else {
    recordListing(walk_, &source_, &held.s1, &held.s2);
  }
}

void Session::recordEnding() {
  hold(commands().size());
  CopyStacks& held = pileclone::copyStacks();
  recordRelease(walk_, &source_, &held.s1, &held.s2);
}

void Session::rebuild(const std::vector<walkthrough::Command>& applied) {
  replay(applied, applied.size());
}

void Session::hold(std::size_t count) {
  if (copyHolder != this) {
    replay(commands(), count);
  }
}

void Session::replay(const std::vector<walkthrough::Command>& applied, std::size_t count) {
  copyHolder = this;
  pileclone::releaseAll(&source_);
  for (const std::int32_t x : values_) {
    pileclone::push(x, &source_);
  }
  pileclone::copyStack(&source_);
  for (std::size_t k = 0; k < count; ++k) {
    if (applied[k].name == "push") {
      pileclone::push(wholeNumber(applied[k].argument).value_or(0), &source_);
    } else if (applied[k].name == "copy") {
      pileclone::copyStack(&source_);
    }
  }
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  Arguments read = readValues(
      "pileclone", start, mostValues,
      std::vector<std::int32_t>(std::begin(pileclone::scenario), std::end(pileclone::scenario)));
  if (!read.refusal.empty()) {
    return Opened{nullptr, read.refusal};
  }
  return Opened{std::make_unique<Session>(std::move(read.numbers)), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("pileclone", args, clockSeed, open, script_walk::mostCommands);
}

} // namespace walkthrough::pileclone_walk
