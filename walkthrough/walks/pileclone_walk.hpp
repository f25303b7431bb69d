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
#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// The header whose operations the walk of pileclone cites.
inline const char* const pilecloneHeader = "pileclone/pileclone.hpp";

// The numbers of the three parts of each snapshot of pileclone's walk.
inline constexpr int sourcePart = 0;
inline constexpr int turningPart = 1;
inline constexpr int copyPart = 2;

// The most values a learner's source takes. The walk records three steps a value, each with a
// snapshot of up to twice as many cells, so its size grows with the square of the count; 99
// values draw on a few lines a stack and record in well under a second.
inline constexpr std::size_t mostPilecloneValues = 99;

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
inline Step pilecloneStep(const char* operation, int number, const std::string& words,
                          const common::stack* source, const common::stack* turning,
                          const common::stack* copy) {
  Step step;
  step.snapshot = threeStacks(source, turning, copy);
  step.words = words;
  step.citation = Citation{pilecloneHeader, operation, number};
  return step;
}

// The watcher the walk passes to copyStack: after each of its steps it records the source and
// copyStack's two stacks, marks the cell just pushed (the top of s1 at step 1, of s2 at step
// 2) as linked, and keeps the address of s1 for the snapshots after the copy. Every copyStack
// step is a landmark: the walk shows each one. A step 2 asks what the pop off s1 answered: the
// value it put on top of the copy, read from the step's snapshot. It only reads. Linear in the
// sizes per call.
struct PilecloneWatcher {
  std::vector<Step>* steps;
  const common::stack* turning = nullptr; // copyStack's s1, once reported

  void operator()(const common::StepOf& step, const common::stack* source, const common::stack* s1,
                  const common::stack* s2) {
    turning = s1;
    const bool ontoTurning = step.number == 1;
    const common::stack* pushedOnto = ontoTurning ? s1 : s2;
    const std::string value = std::to_string(pushedOnto->top->data);
    Step made = pilecloneStep(step.operation, step.number,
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
      made.question = Question{"Which value, a whole number, does this pop off the turning "
                               "stack answer?",
                               Question::Form::number,
                               {},
                               std::to_string(copy.cells.at(0).value)};
    }
    steps->push_back(made);
  }
};

// Records pileclone through the program's own operations: the source pushed from the values
// given (pileclone's scenario without any), copyStack's steps, the copy it returns, its
// listing, and the release of the cells of the copy and of the source. Refuses an argument that
// is not a 32-bit decimal integer, and more than mostPilecloneValues of them. Linear in the size
// of the source per step.
inline Recorded recordPileclone(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  const Arguments read = readArguments("pileclone", args, false, mostPilecloneValues);
  if (!read.refusal.empty()) {
    return refused(read.refusal);
  }
  const std::vector<std::int32_t> values =
      args.empty() ? std::vector<std::int32_t>(std::begin(pileclone::scenario),
                                               std::end(pileclone::scenario))
                   : read.numbers;
  Walk walk;
  walk.opening.push_back(
      "pileclone: a linked stack is copied in the same order through a turning stack.");

  common::stack source{};
  for (const std::int32_t x : values) {
    pileclone::push(x, &source);
    walk.steps.push_back(pilecloneStep("push", 0, "push " + std::to_string(x) + " onto the source.",
                                       &source, nullptr, nullptr));
  }
  walk.steps.back().landmark = true;
  walk.steps.back().words =
      "The source after pushing " + listInWords(values) + "; the other two start empty.";

  PilecloneWatcher watcher{&walk.steps};
  common::stack* clone = pileclone::copyStack(&source, watcher);
  walk.steps.push_back(pilecloneStep("copyStack", 0,
                                     "copyStack returns the copy, its own stack s2, in the same "
                                     "order as the source:",
                                     &source, watcher.turning, clone));
  walk.steps.back().landmark = true;

  std::ostringstream listing;
  pileclone::printStack(clone, listing);
  std::string listed; // the lines printStack wrote, joined by spaces
  for (const std::string& line : wordsOf(listing.str())) {
    listed += (listed.empty() ? "" : " ") + line;
  }
  walk.steps.push_back(pilecloneStep(
      "printStack", 0, "printStack lists it top to bottom, as the program does: " + listing.str(),
      &source, watcher.turning, clone));
  walk.steps.back().landmark = true;

  pileclone::releaseAll(clone);
  walk.steps.push_back(pilecloneStep("releaseAll", 0,
                                     "releaseAll pops every value off the copy, handing back its "
                                     "cells; the empty record stays copyStack's.",
                                     &source, watcher.turning, clone));
  pileclone::releaseAll(&source);
  walk.steps.push_back(pilecloneStep("releaseAll", 0,
                                     "releaseAll hands back the cells of the copy and of the "
                                     "source.",
                                     &source, watcher.turning, clone));
  walk.steps.back().landmark = true;
  return Recorded{walk, ""};
}

// Draws the stack parts of `step` named by `parts`, one line each, its name in a column of its
// own ("  turning    top -> 5 -> null (cnt 1)"), touched cells noted after their values.
// Linear in their lengths.
inline void drawPilecloneParts(std::ostream& out, const Step& step, const std::vector<int>& parts,
                               bool withNotes) {
  for (const int i : parts) {
    const Part& part = step.snapshot.parts.at(static_cast<std::size_t>(i));
    std::string lead = "  " + part.name;
    lead.resize(std::max<std::size_t>(lead.size() + 1, 13), ' ');
    drawStackPart(out, part, lead, withNotes ? notesOf(step, i) : std::map<int, std::string>{});
  }
}

// Tells whether the landmarks of the group of `step` are drawn as the three stacks, and so
// set apart from what follows by an empty line: the source pushed, and each loop of copyStack.
inline bool drawsThreeStacks(const Step& step) {
  return step.citation.operation == "push" ||
         (step.citation.operation == "copyStack" && step.citation.step > 0);
}

// Writes the landmarks of a recorded walk of pileclone: the opening; the source with the other
// two stacks; copyStack's steps numbered from 1, each with the three stacks, its first loop
// and its second set apart; the copy it returns; its listing and its release. Linear in the
// size of the walk.
inline void writePilecloneLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  const Step* previous = nullptr;
  int copySteps = 0;
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    const Citation& cited = step.citation;
    if (previous != nullptr && drawsThreeStacks(*previous) &&
        (previous->citation.operation != cited.operation ||
         previous->citation.step != cited.step)) {
      out << std::endl;
    }
    previous = &step;
    if (cited.operation == "copyStack" && cited.step > 0) {
      say(out, "Step " + std::to_string(++copySteps) + ": " + step.words);
    } else {
      say(out, step.words);
    }
    if (drawsThreeStacks(step)) {
      drawPilecloneParts(out, step, {sourcePart, turningPart, copyPart}, false);
    } else if (cited.operation == "copyStack") {
      drawPilecloneParts(out, step, {copyPart}, false);
    }
  }
}

// Draws one recorded step of pileclone: the source, the turning stack and the copy, one line
// each, the cell just pushed noted "(linked)". Linear in their lengths.
inline void drawPilecloneStep(std::ostream& out, const Step& step) {
  std::vector<int> parts;
  for (std::size_t i = 0; i < step.snapshot.parts.size(); ++i) {
    parts.push_back(static_cast<int>(i));
  }
  drawPilecloneParts(out, step, parts, true);
}

} // namespace walkthrough
