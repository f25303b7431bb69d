// The walkthrough of heapdrill: the array min-heap after each operation of a script, each
// insertion of a value and each removal of the smallest element, with the exchanges of each
// sift. Without a script the walk is heapdrill's worked example: 4 9 1 7 3 inserted, then one
// removal. The console's text of the recorded steps (the slots with their numbers and, up to 31
// elements, the tree those slots form) is console/heapdrill_text.hpp.
//
// The walk is recorded through heapdrill's own insert and remove: a Watcher passed to them makes
// a step of every store, every exchange of swim and sink and every comparison that stops a sift,
// with a snapshot of the slots just after it. The sentence that sums up each whole operation
// (its landmark) is composed from those steps alone, and so is the question a quiz asks before
// it: the slot an inserted value comes to rest in, the value a removal answers (what remove
// returned) and, on the step where sink stops, the slot the moved element comes to rest in.
#pragma once

#include "common/trace.hpp"
#include "heapdrill/heapdrill.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough::heapdrill_walk {

// The header whose operations the walk of heapdrill takes.
inline const char* const header = "heapdrill/heapdrill.hpp";

// A heap part: slots[i] is slot i, slot 0 the sentinel, slots 1 to n the elements.

// Returns the number of elements of a heap part: its slots but slot 0. Constant time.
inline std::int32_t elementsOf(const Part& part) {
  return static_cast<std::int32_t>(part.slots.size()) - 1;
}

// Returns the value of slot `slot` of a heap part. Constant time.
inline std::int32_t slotOf(const Part& part, std::int32_t slot) {
  return part.slots[static_cast<std::size_t>(slot)];
}

// ---- The watcher ----

// The watcher heapdrill's insert and remove are given by the walk: after each numbered step it
// appends to the walk a step with a snapshot of the heap, the marks of the slots the step
// compared or exchanged, its words and its citation. It only reads the heap. Each step costs a
// copy of the slots, linear in the number of elements.
struct Watcher {
  Walk* walk; // the walk the steps are appended to

  // Records the step `step`, which touched the slots `slots` (none, one or two). Linear in the
  // number of elements.
  template <typename... Slots> void operator()(const common::StepOf& step, Slots... slots) {
    recordStep(step, std::vector<std::int32_t>{static_cast<std::int32_t>(slots)...});
  }

  // Returns a step of `step` holding the heap as it is now, without marks or words: an
  // operation's heading, or its landmark. Linear in the number of elements.
  Step taken(const common::StepOf& step) const;

  // Returns the heap as the last step recorded left it, or null before the first step.
  // Constant time.
  const Part* lastHeap() const;

  // Records the step `step` of heapdrill, which touched the slots `touched`: an exchange or the
  // comparison that stops a sift marks both slots, a store the slot given its value. Linear in
  // the number of elements.
  void recordStep(const common::StepOf& step, const std::vector<std::int32_t>& touched);
};

// ---- Recording a script ----

// One command of a script of heapdrill's walk: insert a value, or remove the smallest element.
struct HeapCommand {
  bool removes = false;   // remove the smallest element, rather than insert
  std::int32_t value = 0; // the value an insertion inserts
};

// Records a script of heapdrill's walk: from an emptied heap, each command in order, an
// insertion through heapdrill::insert or a removal through heapdrill::remove, every step of
// both recorded by a Watcher and each whole operation followed by its landmark. The
// landmark of an insertion asks where the value comes to rest (in a heap of more than one
// element), that of a removal what remove answers: the sentinel on an empty heap. A script of
// more insertions than the heap holds at once walks insert's refusal. Each step copies the
// slots, so the walk takes time and room proportional to the number of steps (at most 11 for
// each command) times the number of elements.
Walk recordScript(const std::vector<HeapCommand>& script);

// Reads the arguments of heapdrill's walk, a script, and records it: each value inserts it and
// each "-" removes the smallest element; none walk the worked example. An insertion into a heap
// that already holds 999 values walks insert's refusal, as heapdrill's insert makes it, and the
// script goes on. Refuses an argument that is neither a value nor "-", and a script of more
// than script_walk::mostCommands, before anything is recorded. Linear in the number of arguments,
// then as recordScript.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace walkthrough::heapdrill_walk
