#include "walkthrough/walks/pileclone_walk.hpp"

#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough::pileclone_walk {

namespace {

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

// Hands back the cells of `clone` and then of `source` with pileclone::releaseAll, a step each,
// the last one a landmark; of empty stacks there is no cell to hand back. Linear in the size of
// the stacks.
void recordRelease(Walk& walk, common::stack* source, const common::stack* turning,
                   common::stack* clone) {
  openOperation(walk, "releaseAll",
                "Before exit, releaseAll hands back the cells of the copy, then of the source.",
                threeStacks(source, turning, clone), header, "releaseAll");
  const bool empty = pileclone::isEmpty(source);
  pileclone::releaseAll(clone);
  walk.steps.push_back(threeStackStep("releaseAll", 0,
                                      empty ? "releaseAll finds the copy empty: it has no cell to "
                                              "hand back."
                                            : "releaseAll pops every value off the copy, handing "
                                              "back its cells; the empty record stays copyStack's.",
                                      source, turning, clone));
  pileclone::releaseAll(source);
  walk.steps.push_back(threeStackStep("releaseAll", 0,
                                      empty ? "releaseAll has no cell to hand back: the copy and "
                                              "the source are empty."
                                            : "releaseAll hands back the cells of the copy and of "
                                              "the source.",
                                      source, turning, clone));
  walk.steps.back().landmark = true;
  closeOperation(walk);
}

} // namespace

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  const Arguments read = readValues(
      "pileclone", args, mostValues,
      std::vector<std::int32_t>(std::begin(pileclone::scenario), std::end(pileclone::scenario)));
  if (!read.refusal.empty()) {
    return refused(read.refusal);
  }
  const std::vector<std::int32_t>& values = read.numbers;
  Walk walk;
  walk.opening.push_back(
      "pileclone: a linked stack is copied in the same order through a turning stack.");
  if (values.empty()) {
    walk.opening.push_back("The source is empty: no value is pushed onto it.");
  }
  common::stack source{};
  recordSource(walk, &source, values);

  Watcher watcher{&walk.steps};
  openOperation(walk, "copyStack",
                "copyStack copies the source in the same order: each value is pushed onto a "
                "turning stack, then popped off it onto the copy.",
                threeStacks(&source, nullptr, nullptr), header, "copyStack");
  common::stack* clone = pileclone::copyStack(&source, watcher);
  walk.steps.push_back(threeStackStep("copyStack", 0,
                                      values.empty()
                                          ? "copyStack finds no value in the source to push onto "
                                            "the turning stack, nor any to pop off it, and "
                                            "returns the copy, its own stack s2, empty:"
                                          : "copyStack returns the copy, its own stack s2, in the "
                                            "same order as the source:",
                                      &source, watcher.turning, clone));
  walk.steps.back().landmark = true;
  closeOperation(walk);
  recordListing(walk, &source, watcher.turning, clone);
  recordRelease(walk, &source, watcher.turning, clone);
  return Recorded{walk, ""};
}

} // namespace walkthrough::pileclone_walk
