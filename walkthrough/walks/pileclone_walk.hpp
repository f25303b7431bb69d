// The walkthrough of pileclone: the source stack, the turning stack and the copy at each step
// of the order-keeping copy: every value pushed from the source onto the turning stack (which
// reverses them), then popped from it onto the copy (which reverses them back). The stacks, the
// scenario and the operations are pileclone's own: the walk passes a watcher to copyStack,
// which reports each of its steps with the source and its own two stacks, s1 (the turning
// stack) and s2 (the copy it returns). The source holds pileclone's scenario, or the values the
// learner gives, pushed in their order.
#pragma once

#include "pileclone/pileclone.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

namespace pileclone_walk {

// The header whose operations the walk of pileclone cites.
inline const char* const header = "pileclone/pileclone.hpp";

// The numbers of the three parts of each snapshot of pileclone's walk.
inline constexpr int sourcePart = 0;
inline constexpr int turningPart = 1;
inline constexpr int copyPart = 2;

// The most values a learner's source takes. The walk records three steps a value, each with a
// snapshot of up to twice as many cells, so its size grows with the square of the count; 99
// values draw on a few lines a stack and record in well under a second.
inline constexpr std::size_t mostValues = 99;

// Returns the snapshot of the source, the turning stack and the copy. A stack not yet reached
// (null: copyStack has not reported its stacks yet) is taken as empty, which copyStack's two
// stacks are when it starts to push: s1 is empty between calls, and s2 is emptied first.
// Linear in the sizes of the stacks.
inline Snapshot threeStacks(const common::stack* source, const common::stack* turning,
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
inline Step threeStackStep(const char* operation, int number, const std::string& words,
                           const common::stack* source, const common::stack* turning,
                           const common::stack* copy) {
  Step step;
  step.snapshot = threeStacks(source, turning, copy);
  step.words = words;
  step.citation = Citation{header, operation, number};
  return step;
}

// The watcher the walk passes to copyStack: after each of its steps it records the source and
// copyStack's two stacks, marks the cell just pushed (the top of s1 at step 1, of s2 at step
// 2) as linked, and keeps the address of s1 for the snapshots after the copy. Every copyStack
// step is a landmark: the walk shows each one. A step 2 asks what the pop off s1 answered: the
// value it put on top of the copy, read from the step's snapshot. It only reads. Linear in the
// sizes per call.
struct Watcher {
  std::vector<Step>* steps;
  const common::stack* turning = nullptr; // copyStack's s1, once reported

  void operator()(const common::StepOf& step, const common::stack* source, const common::stack* s1,
                  const common::stack* s2) {
    turning = s1;
    const bool ontoTurning = step.number == 1;
    const common::stack* pushedOnto = ontoTurning ? s1 : s2;
    const std::string value = std::to_string(pushedOnto->top->data);
    Step made = threeStackStep(
        step.operation, step.number,
        ontoTurning ? "push " + value +
                          ", read from the source top down, onto the "
                          "turning stack."
                    : "pop " + value + " off the turning stack and push it onto the copy.",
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
};

// Pushes `values` in their order onto `source` with pileclone::push, a step each, the last
// one the landmark that names them all; no value pushes nothing and records no step. Linear in
// the number of values per step.
inline void recordSource(Walk& walk, common::stack* source,
                         const std::vector<std::int32_t>& values) {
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
inline void recordListing(Walk& walk, const common::stack* source, const common::stack* turning,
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
inline void recordRelease(Walk& walk, common::stack* source, const common::stack* turning,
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

// Records pileclone through the program's own operations: the source pushed from the values
// given (pileclone's scenario without any, nothing for a lone "-"), copyStack's steps, the copy
// it returns, its listing, and the release of the cells of the copy and of the source. Refuses
// an argument that is not a 32-bit decimal integer, more than mostValues of them, and a "-"
// among them. Linear in the size of the source per step.
inline Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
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

} // namespace pileclone_walk

} // namespace walkthrough
