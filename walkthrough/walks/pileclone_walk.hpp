// The walkthrough of pileclone: the source stack, the turning stack and the copy at each step
// of the order-keeping copy: every value pushed from the source onto the turning stack (which
// reverses them), then popped from it onto the copy (which reverses them back). The stacks, the
// scenario and the operations are pileclone's own: the walk passes a watcher to copyStack,
// which reports each of its steps with the source and its own two stacks, s1 (the turning
// stack) and s2 (the copy it returns). The source holds pileclone's scenario, or the values the
// learner gives, pushed in their order.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"
#include "pileclone/pileclone.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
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

// The watcher the walk passes to copyStack: after each of its steps it records the source and
// copyStack's two stacks, marks the cell just pushed (the top of s1 at step 1, of s2 at step
// 2) as linked, and keeps the address of s1 for the snapshots after the copy. Every copyStack
// step is a landmark: the walk shows each one. A step 2 asks what the pop off s1 answered: the
// value it put on top of the copy, read from the step's snapshot. It only reads. Linear in the
// sizes per call.
struct Watcher {
  std::vector<Step>* steps;
  const common::stack* turning = nullptr; // copyStack's s1, once reported

  // Records step `step` of copyStack with the source and its two stacks, s1 and s2, as they are
  // now. Linear in their sizes.
  void operator()(const common::StepOf& step, const common::stack* source, const common::stack* s1,
                  const common::stack* s2);
};

// Records pileclone through the program's own operations: the source pushed from the values
// given (pileclone's scenario without any, nothing for a lone "-"), copyStack's steps, the copy
// it returns, its listing, and the release of the cells of the copy and of the source. Refuses
// an argument that is not a 32-bit decimal integer, more than mostValues of them, and a "-"
// among them. Linear in the size of the source per step.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace pileclone_walk

} // namespace walkthrough
